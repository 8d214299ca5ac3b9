/*
 * Holds a game's close and customization subscriptions between Connect and Disconnect; a manager
 * that does not exist is skipped.
 */
#include "games/handson/HandsOnMenuLink.h"

#include <utility>

#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"

namespace wenlo {

void HandsOnMenuLink::Connect(const std::string& customizationTitle, std::function<void()> onClose,
                              std::function<void(int)> onCustomization) {
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->ClearCurrentInteraction();
        // Kept in a member because Disconnect ends the callback through it.
        close_ = flow->OnCloseInteraction.Subscribe(std::move(onClose));
    }
    // The host has cleared the menu and answers "How does this work?" itself.
    if (InteractionMenu* menu = InteractionMenu::Instance()) {
        customization_ = menu->OnInteractionCustomization.Subscribe(std::move(onCustomization));
        menu->SetCustomization(0, customizationTitle);
    }
}

// Both are cancelled even if Connect found no manager and left a subscription unfilled.
void HandsOnMenuLink::Disconnect() {
    close_.Cancel();
    customization_.Cancel();
}

}  // namespace wenlo
