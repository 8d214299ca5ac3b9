/*
 * Subscribes a mini-game's handlers to the game flow and the interaction menu, and keeps the
 * subscriptions so that Disconnect can end them. The two are looked up separately, so if one is
 * absent the other is still connected.
 */
#include "games/MiniGameConnections.h"

#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"
#include "minigame/WenloMiniGame.h"

namespace wenlo {

void MiniGameConnections::Connect(WenloMiniGame* host, const std::string& customizationLabel,
                                  std::function<void()> onClose, std::function<void(int)> onCustomization) {
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->ClearCurrentInteraction();
        close_ = flow->OnCloseInteraction.Subscribe(std::move(onClose));
    }
    if (InteractionMenu* menu = InteractionMenu::Instance()) {
        menu->Clear();
        customization_ = menu->OnInteractionCustomization.Subscribe(std::move(onCustomization));
        tutorial_ = menu->OnInteractionTutorial.Subscribe([host] {
            // A null host is accepted and the button then does nothing; any other host has to
            // outlive the subscription.
            if (host) host->ShowTutorial();
        });
        menu->SetCustomization(0, customizationLabel);
    }
}

void MiniGameConnections::Disconnect() {
    close_.Cancel();
    customization_.Cancel();
    tutorial_.Cancel();
}

}  // namespace wenlo
