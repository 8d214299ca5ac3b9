#include "games/MiniGameMenuLink.h"

#include <utility>

#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"
#include "minigame/WenloMiniGame.h"

namespace wenlo {

void MiniGameMenuLink::Register(WenloMiniGame* host, const std::vector<std::string>& labels,
                                std::function<void(int index)> onCustomization, std::function<void()> onClose) {
    Cancel();
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->ClearCurrentInteraction();
        close_ = flow->OnCloseInteraction.Subscribe(std::move(onClose));
    }
    InteractionMenu* menu = InteractionMenu::Instance();
    if (!menu) return;
    menu->Clear();
    customization_ = menu->OnInteractionCustomization.Subscribe(std::move(onCustomization));
    if (host) tutorial_ = menu->OnInteractionTutorial.Subscribe([host] { host->ShowTutorial(); });
    for (size_t i = 0; i < labels.size(); ++i) menu->SetCustomization(static_cast<int>(i), labels[i]);
}

void MiniGameMenuLink::Cancel() {
    close_.Cancel();
    customization_.Cancel();
    tutorial_.Cancel();
}

}  // namespace wenlo
