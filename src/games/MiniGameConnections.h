#pragma once
#include <functional>
#include <string>

#include "platform/Event.h"

namespace wenlo {

class WenloMiniGame;

// What a mini-game hooks up each time it is switched on: the game flow's close of the
// interaction, and the interaction menu's customization button (labelled here) and its
// "How does this work?" button, which shows the host's tutorial.
class MiniGameConnections {
public:
    void Connect(WenloMiniGame* host, const std::string& customizationLabel, std::function<void()> onClose,
                 std::function<void(int)> onCustomization);
    void Disconnect();

private:
    engine::Subscription close_;
    engine::Subscription customization_;
    engine::Subscription tutorial_;
};

}  // namespace wenlo
