/*
 * Ties a mini-game to the game flow and the interaction menu by holding three subscriptions, which
 * Disconnect cancels together.
 */
#include "flow/InteractionHookup.h"

#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"
#include "minigame/WenloMiniGame.h"

namespace wenlo {

void InteractionHookup::Connect(WenloMiniGame* host, std::function<void()> onClose,
                                std::function<void(int)> onCustomization, const std::vector<std::string>& labels) {
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->ClearCurrentInteraction();
        close_ = flow->OnCloseInteraction.Subscribe(std::move(onClose));
    }
    InteractionMenu* menu = InteractionMenu::Instance();
    if (!menu) return;
    // Must precede the subscriptions and labels below, or it would drop the new listeners and hide
    // the buttons just labelled.
    menu->Clear();
    customization_ = menu->OnInteractionCustomization.Subscribe(std::move(onCustomization));
    // Captures a bare pointer, so Disconnect has to run before the host is destroyed.
    tutorial_ = menu->OnInteractionTutorial.Subscribe([host] {
        if (host) host->ShowTutorial();
    });
    for (size_t i = 0; i < labels.size(); ++i) menu->SetCustomization(static_cast<int>(i), labels[i]);
}

void InteractionHookup::Disconnect() {
    close_.Cancel();
    customization_.Cancel();
    tutorial_.Cancel();
}

}  // namespace wenlo
