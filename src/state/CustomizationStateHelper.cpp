/*
 * Owns the customization change event and filters what is raised on it, so choosing the same item
 * again stays silent.
 */
#include "state/CustomizationStateHelper.h"

namespace wenlo {

CustomizationStateHelper::CustomizationChangeEvent& CustomizationStateHelper::OnCustomizationChange() {
    // Created on first use, so subscribing works however early it happens.
    static CustomizationChangeEvent event;
    return event;
}

engine::Subscription CustomizationStateHelper::Subscribe(Handler handler) {
    return OnCustomizationChange().Subscribe(std::move(handler));
}

void CustomizationStateHelper::TryOnCustomizationChange(CustomizationItemType type, const std::string& oldItemID,
                                                        const std::string& itemID) {
    if (oldItemID != itemID) OnCustomizationChange().Raise(type, oldItemID, itemID);
}

}  // namespace wenlo
