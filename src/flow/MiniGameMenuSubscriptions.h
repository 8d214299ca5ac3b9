#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace wenlo {

class WenloMiniGame;

// What a running mini-game hears from the room: the close of the interaction, its own buttons
// in the interaction menu and the menu's "How does this work?", which shows the host's
// tutorial. Subscribing clears what the previous game left on the flow and the menu.
class MiniGameMenuSubscriptions {
public:
    // `customizationLabels` name the menu's customization buttons from index 0.
    void Subscribe(WenloMiniGame* host, std::function<void()> onClose, std::function<void(int)> onCustomization,
                   const std::vector<std::string>& customizationLabels);
    void Cancel();

private:
    engine::Subscription close_;
    engine::Subscription customization_;
    engine::Subscription tutorial_;
};

}  // namespace wenlo
