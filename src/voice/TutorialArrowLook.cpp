#include "voice/TutorialArrowLook.h"

#include <cmath>

#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void TutorialArrowLook::LateUpdate(float dt) {
    auto* image = Owner()->GetComponent<engine::Image>();
    if (!image) return;
    image->color = hue.WithAlpha(image->color.a);
    if (bobPeriod <= 0) return;
    phase_ = std::fmod(phase_ + dt / bobPeriod, 1.0f);
    // 0 at the tip, bobDistance away at the middle of the period: a soft nod towards the point.
    float away = bobDistance * 0.5f * (1 - std::cos(phase_ * 2 * 3.14159265f));
    float height = Transform().Size().y;
    engine::Vec2 pivot = tipPivot;
    if (height > 0) pivot.y -= away / height;
    Transform().pivot = pivot;
}

}  // namespace wenlo
