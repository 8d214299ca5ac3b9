/*
 * Reads the first touch, or the mouse where touch is not supported, and reports its position,
 * press state and movement. Nothing is kept between calls, so each answer holds for the current
 * frame. Without a current scene the answers are neutral: not touching, zero position, zero
 * velocity.
 */
#include "care/TouchUtil.h"

#include <cmath>

#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace wenlo {

using engine::Vec2;

namespace {

// The mouse's motion axes count a tenth of a unit per canvas unit moved.
constexpr float MOUSE_AXIS_SCALE = 0.1f;

// The input belongs to the current scene, so it is fetched anew for each call and not stored.
const engine::Input* CurrentInput() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? &scene->Input() : nullptr;
}

}  // namespace

bool TouchUtil::IsTouching(bool includeStationary) {
    const engine::Input* input = CurrentInput();
    if (!input) return false;
    if (!input->TouchSupported()) return true;
    if (input->TouchCount() == 0) return false;
    engine::TouchPhase phase = input->Touches()[0].phase;
    // A resting finger counts only on request, and every phase other than these two gives false.
    return phase == engine::TouchPhase::Moved || (phase == engine::TouchPhase::Stationary && includeStationary);
}

WenloTouchInfo TouchUtil::GetTouchInfo() {
    WenloTouchInfo info;
    const engine::Input* input = CurrentInput();
    if (!input) return info;
    if (input->TouchSupported()) {
        if (input->TouchCount() == 0) return info;
        const engine::Touch& t = input->Touches()[0];
        info.pos = t.position;
        info.pressed = t.phase == engine::TouchPhase::Began;
        // A touch in any other phase still reports its position, but as neither pressed nor held.
        info.held = t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Moved ||
                    t.phase == engine::TouchPhase::Stationary;
        return info;
    }
    info.pos = input->MousePosition();
    info.pressed = input->MouseDown();
    // Including the press itself keeps held true whenever pressed is true, as it is for a touch
    // that has just begun.
    info.held = input->MouseHeld() || input->MouseDown();
    return info;
}

Vec2 TouchUtil::CalcTouchVelocity() {
    const engine::Input* input = CurrentInput();
    if (!input) return {};
    if (!input->TouchSupported()) return input->MouseDelta() * MOUSE_AXIS_SCALE;
    float dt = engine::Time::DeltaTime();
    // IsTouching also ensures that there is a first touch to read below, and the time check
    // prevents a division by zero. A move of 10 units in 0.02 s gives 500 units per second.
    if (!IsTouching(false) || dt <= 0) return {};
    return input->Touches()[0].deltaPosition / dt;
}

Vec2 TouchUtil::CalcScreenPositionForObject(Vec2 screenPos, const engine::SceneObject*) { return screenPos; }

// With no touch this is the zero point, which looks the same as a touch there, so check for a
// touch first.
Vec2 TouchUtil::CalcTouchPositionForObject(const engine::SceneObject* obj) {
    const engine::Input* input = CurrentInput();
    Vec2 p = input && input->TouchCount() > 0 ? input->Touches()[0].position : Vec2{};
    return CalcScreenPositionForObject(p, obj);
}

Vec2 TouchUtil::CalcMousePositionForObject(const engine::SceneObject* obj) {
    const engine::Input* input = CurrentInput();
    return CalcScreenPositionForObject(input ? input->MousePosition() : Vec2{}, obj);
}

// Edges count as inside. For a 100 by 40 rectangle, the local point (-90, 35) is a hit and (101,
// 0) is not.
bool TouchUtil::OverlapRectTransform(const engine::RectTransform& rect, Vec2 point) {
    Vec2 local = rect.WorldToLocal().Apply(point);
    Vec2 size = rect.Size();
    return std::fabs(local.x) <= size.x && std::fabs(local.y) <= size.y;
}

}  // namespace wenlo
