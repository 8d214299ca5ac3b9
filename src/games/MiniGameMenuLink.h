#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace wenlo {

class WenloMiniGame;

// What a mini-game takes over when it is switched on: the game flow's close-interaction event
// and the interaction menu's customization and tutorial buttons. The links end with this object
// or at Cancel, so a game switched off never hears a later interaction's buttons.
class MiniGameMenuLink {
public:
    // `labels` name the customization buttons 0, 1, ...; they show only where the game flow has
    // a customization list to open.
    void Register(WenloMiniGame* host, const std::vector<std::string>& labels,
                  std::function<void(int index)> onCustomization, std::function<void()> onClose);
    void Cancel();

private:
    engine::Subscription close_;
    engine::Subscription customization_;
    engine::Subscription tutorial_;
};

}  // namespace wenlo
