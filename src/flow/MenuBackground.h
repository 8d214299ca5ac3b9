#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
}

// The dimmer shared by the menus and the voice bubble stays switched on at alpha 0 between
// uses; it takes taps only while it can be seen, so an invisible dimmer never blocks the room.
class MenuBackground : public engine::Component {
public:
    engine::CanvasGroup* group = nullptr;
    // Below this alpha the dimmer lets taps through.
    static constexpr float VISIBLE_ALPHA = 0.01f;

protected:
    void LateUpdate(float dt) override;
};

}  // namespace wenlo
