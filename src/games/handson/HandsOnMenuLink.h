#pragma once
#include <functional>
#include <string>

#include "platform/Event.h"

namespace wenlo {

// What a hands-on game hears from the game flow and the interaction menu while it is on: the
// close button and its customization button (index 0, labelled `customizationTitle`). The host
// answers "How does this work?" itself.
class HandsOnMenuLink {
public:
    void Connect(const std::string& customizationTitle, std::function<void()> onClose,
                 std::function<void(int)> onCustomization);
    void Disconnect();

private:
    engine::Subscription close_;
    engine::Subscription customization_;
};

}  // namespace wenlo
