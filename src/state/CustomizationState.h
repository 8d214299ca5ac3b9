#pragma once
#include <functional>
#include <string>
#include <vector>

#include "state/CustomizationItemType.h"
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
    void ResetCustomization() { states.clear(); }

    template <class V>
    void Fields(V& v) {
        v("ver", ver);
        v("states", states);
    }
};

}  // namespace wenlo
