#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace wenlo {

class WenloMiniGame;

// What a mini-game hears from the game flow while it is switched on: the player closing the
// interaction, and the interaction menu's customization buttons and "How does this work?".
class InteractionHookup {
public:
    // Clears the flow's current interaction and the menu, then listens; the menu's customization
    // buttons get `labels` in order, and its tutorial button shows the host's tutorial.
    void Connect(WenloMiniGame* host, std::function<void()> onClose, std::function<void(int)> onCustomization,
                 const std::vector<std::string>& labels);
    void Disconnect();

private:
    engine::Subscription close_;
    engine::Subscription customization_;
    engine::Subscription tutorial_;
};

}  // namespace wenlo
