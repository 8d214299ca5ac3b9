/*
 * Links a mini-game to the game flow's close event and the interaction menu's buttons, and holds
 * the subscriptions until Cancel. Either side may be absent.
 */
#include "games/MiniGameMenuLink.h"

#include <utility>

#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"
#include "minigame/WenloMiniGame.h"

namespace wenlo {

void MiniGameMenuLink::Register(WenloMiniGame* host, const std::vector<std::string>& labels,
                                std::function<void(int index)> onCustomization, std::function<void()> onClose) {
    // Drops the links of an earlier Register first, even those that are not made anew below.
    Cancel();
    GameFlowManager* flow = GameFlowManager::Instance();
    if (flow) {
        flow->ClearCurrentInteraction();
        close_ = flow->OnCloseInteraction.Subscribe(std::move(onClose));
    }
    InteractionMenu* menu = InteractionMenu::Instance();
    if (!menu) return;
    menu->Clear();
    customization_ = menu->OnInteractionCustomization.Subscribe(std::move(onCustomization));
    if (host) tutorial_ = menu->OnInteractionTutorial.Subscribe([host] { host->ShowTutorial(); });
    // A button whose list cannot open would leave the game paused behind a closed menu.
    if (!flow || !flow->interactionCustomizationOptionsCanvas) return;
    // Reached last, so without a list to open the tutorial and close links still stand, and only
    // the labels are left out.
    for (size_t i = 0; i < labels.size(); ++i) menu->SetCustomization(static_cast<int>(i), labels[i]);
}

void MiniGameMenuLink::Cancel() {
    close_.Cancel();
    customization_.Cancel();
    tutorial_.Cancel();
}

}  // namespace wenlo
