#pragma once
#include <functional>
#include <string>

#include "platform/Event.h"
#include "config/CustomizationItemType.h"

namespace wenlo {

// The one customization change event: the lists that show the chosen item listen to it.
class CustomizationStateHelper {
public:
    // type, old item ID, new item ID; both IDs in lower case.
    using CustomizationChangeEvent = engine::Event<CustomizationItemType, std::string, std::string>;
    using Handler = std::function<void(CustomizationItemType type, std::string oldItemID, std::string itemID)>;

    static CustomizationChangeEvent& OnCustomizationChange();
    // The listener stays until the subscription ends (it is cancelled when it goes).
    [[nodiscard]] static engine::Subscription Subscribe(Handler handler);
    // Raised only when the IDs differ as texts.
    static void TryOnCustomizationChange(CustomizationItemType type, const std::string& oldItemID,
                                         const std::string& itemID);
};

}  // namespace wenlo
