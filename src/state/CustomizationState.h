#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config/CustomizationItemType.h"
#include "state/WenloVersionedData.h"

namespace wenlo {

struct CustomizationItemState {
    CustomizationItemType type = CustomizationItemType::Undefined;
    std::string itemID;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("itemID", itemID);
    }
};

// The chosen look of the room and of each mini-game: at most one item per type.
class CustomizationState : public WenloVersionedData {
public:
    // Set by the customization code, which knows the catalogue: reapplies the stored choices
    // when the bedroom starts. Unset, it does nothing.
    static inline std::function<void(CustomizationState&)> onStart;

    std::vector<CustomizationItemState> states;

    uint32_t GetCurrentVersion() const override { return 1; }

    void OnStart() {
        if (onStart) onStart(*this);
    }
    // Stores the item under its type (an ID that names no catalogue item is stored all the
    // same, and does nothing else), runs the item's actions and tells the lists when the
    // choice changed. IDs are matched in any letter case.
    void OnSelect(CustomizationItemType type, const std::string& itemID);
    // The stored ID in lower case, or empty.
    std::string GetCustomization(CustomizationItemType type) const;
    // The catalogue name of the stored item, or `defaultName` when nothing (or nothing in the
    // catalogue) is stored.
    std::string GetItemDisplayName(CustomizationItemType itemType, const std::string& defaultName) const;
    std::string GetBedroomDuvetName() const;
    std::string GetBedroomRugName() const;
    // The list cannot be missing in memory; kept for the load order.
    void EnforceIntegrity() {}
    void ResetCustomization() { states.clear(); }

    template <class V>
    void Fields(V& v) {
        v("ver", ver);
        v("states", states);
    }
};

}  // namespace wenlo
