#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Text;
}

// The "Reduced motion" switch of the comfort settings: it shows the current save's setting
// whenever it appears, and a tap flips it, applies it to engine::Motion at once and saves.
class ReducedMotionToggle : public engine::Component {
public:
    engine::Text* label = nullptr;

    void OnToggle();

protected:
    void OnEnable() override;

private:
    void ShowLabel();
};

}  // namespace wenlo
