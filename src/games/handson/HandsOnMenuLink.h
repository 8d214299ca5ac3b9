#pragma once
#include <functional>
#include <string>

#include "platform/Event.h"

namespace wenlo {

class WenloMiniGame;

// What a hands-on game hears from the game flow and the interaction menu while it is on: the
// close button, its customization button (index 0, labelled `customizationTitle`) and "How does
// this work?", which shows the game's own tutorial through its host.
class HandsOnMenuLink {
public:
    void Connect(WenloMiniGame* host, const std::string& customizationTitle, std::function<void()> onClose,
                 std::function<void(int)> onCustomization);
    void Disconnect();

private:
    engine::Subscription close_;
    engine::Subscription customization_;
    engine::Subscription tutorial_;
};

}  // namespace wenlo
