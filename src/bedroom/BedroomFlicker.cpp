#include "bedroom/BedroomFlicker.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void BedroomFlicker::Awake() {
    image_ = Owner()->GetComponent<engine::Image>();
    baseSize_ = Transform().sizeDelta;
    time_ = phase;
}

void BedroomFlicker::Update(float dt) {
    if (!image_) return;
    time_ += dt * speed;
    // Two slow waves out of step never quite repeat, so the flame never looks mechanical.
    float waver = 0.6f * std::sin(time_ * 2.3f) + 0.4f * std::sin(time_ * 5.1f + 1.7f);
    image_->color.a = engine::Clamp01(baseAlpha * (1 + alphaWaver * waver));
    Transform().sizeDelta = baseSize_ * (1 + sizeWaver * waver);
}

}  // namespace wenlo
