/*
 * Ties a mini-game to the flow's close event and to the interaction menu's events, holding the
 * subscriptions until Cancel drops them.
 */
#include "flow/MiniGameMenuSubscriptions.h"

#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"
#include "minigame/WenloMiniGame.h"

namespace wenlo {

void MiniGameMenuSubscriptions::Subscribe(WenloMiniGame* host, std::function<void()> onClose,
                                          std::function<void(int)> onCustomization,
                                          const std::vector<std::string>& customizationLabels) {
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->ClearCurrentInteraction();
        close_ = flow->OnCloseInteraction.Subscribe(std::move(onClose));
    }
    if (InteractionMenu* menu = InteractionMenu::Instance()) {
        // Clearing comes first, or it would take the new game's labels with it.
        menu->Clear();
        customization_ = menu->OnInteractionCustomization.Subscribe(std::move(onCustomization));
        // The host is held as a raw pointer and the check only covers null, so Cancel must be
        // called before the host is destroyed.
        tutorial_ = menu->OnInteractionTutorial.Subscribe([host] {
            if (host) host->ShowTutorial();
        });
        for (size_t i = 0; i < customizationLabels.size(); ++i)
            menu->SetCustomization(static_cast<int>(i), customizationLabels[i]);
    }
}

void MiniGameMenuSubscriptions::Cancel() {
    close_.Cancel();
    customization_.Cancel();
    tutorial_.Cancel();
}

}  // namespace wenlo
