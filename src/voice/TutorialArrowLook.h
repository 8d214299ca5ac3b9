#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

// The look of one tutorial arrow. The bubble shows and hides an arrow through its image colour,
// and the text fader hands it the text colour; this keeps the arrow's own drawn colours and
// takes only the alpha. It also lets the arrow bob gently away from the point it touches.
class TutorialArrowLook : public engine::Component {
public:
    // Multiplies the picture; white keeps it as drawn. Its alpha is not used.
    engine::Color hue = engine::Color::White();
    // Canvas units and seconds of one bob.
    float bobDistance = 14;
    float bobPeriod = 1.4f;
    // The pivot of the resting arrow (its tip); the bob moves the picture off it.
    engine::Vec2 tipPivot{0.5f, 0};

protected:
    void LateUpdate(float dt) override;

private:
    float phase_ = 0;
};

}  // namespace wenlo
