/*
 * Scales the moon's disc and phase picture together, switches its taps, and animates the glow from
 * three looping timers of different lengths. SetMoonScale stores its factor and UpdateGlow
 * combines it with fullScale, so both have to be set first for the glow to fit the disc.
 */
#include "readings/moon/MoonController.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "readings/moon/MoonEasing.h"

namespace wenlo {

namespace {

constexpr float TWO_PI = 6.2831853f;

void ScaleTo(engine::Component* part, engine::Vec2 scale) {
    if (part) part->Owner()->Transform().localScale = scale;
}

}  // namespace

void MoonController::SetMoonScale(float factor) {
    discScale_ = factor;
    const engine::Vec2 scale{fullScale.x * factor, fullScale.y * factor};
    ScaleTo(moon, scale);
    ScaleTo(overlay, scale);
}

void MoonController::SetMoonInput(bool takesInput, bool clickable) {
    if (!moon) return;
    if (moon->targetGraphic) moon->targetGraphic->raycastTarget = takesInput;
    moon->interactable = clickable;
}

void MoonController::UpdateGlow(float moonProgress, float dt) {
    using mooneasing::Lerp;
    // The timers are read before they step, so a call with dt 0 redraws the present pose; Step
    // still draws a length when none is chosen yet.
    const float a = glowRotationTimer.GetT();
    const float b = glowSizeTimer.GetT();
    const float c = glowAlphaTimer.GetT();
    const float size = Lerp(1, 1.8f, 0.5f * std::sin(TWO_PI * (b + 0.37f)) + 0.5f);
    // Falls from 1 at progress 0 to 0.5 at 0.3 and reaches 0 at 0.6, where max holds it.
    const float fade = std::max(0.0f, 1 - GLOW_FADE_OUT_POINT_RECIPROCAL * moonProgress);
    const float pulse = Lerp(0.2f, 0.6f, 0.5f * std::sin(TWO_PI * (c + 0.71f)) + 0.5f);
    // The glow is round, so it keeps the disc's size but not its mirroring.
    const float disc = std::abs(fullScale.y * discScale_);
    if (glow) {
        engine::RectTransform& t = glow->Owner()->Transform();
        t.localScale = {disc * size, disc * size};
        t.rotation = a * 360;
        glow->color = engine::Color(1, 1, 1, fade * pulse);
    }
    if (bloom) {
        bloom->Owner()->Transform().localScale = {disc, disc};
        bloom->color.a = fade;
    }
    glowRotationTimer.Step(20, 24, dt);
    glowSizeTimer.Step(3.5f, 5, dt);
    glowAlphaTimer.Step(5, 7, dt);
}

}  // namespace wenlo
