/*
 * Runs two independent fades, the group's alpha and the images' colour, each from a start captured
 * in FadeTo towards its target in Update. StartGlow fades up and holds the Glow state for
 * glowTime; when that timer ends, Update itself starts the fade back to baseAlpha and white. A new
 * call replaces the running fades and carries on from wherever they stand.
 */
#include "games/calm/crystals/CrystalBackgroundController.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

void CrystalBackgroundController::Awake() {
    group_ = Owner()->GetComponent<engine::CanvasGroup>();
    colorFrom_.resize(glowImages.size());
}

void CrystalBackgroundController::OnEnable() {
    if (group_) group_->alpha = baseAlpha;
    alphaTimer_ = alphaTime_ = colorTimer_ = colorTime_ = 0;
    state = State::Idle;
}

void CrystalBackgroundController::StartGlow(float glowTime, engine::Color glowColor, float glowAlpha_,
                                            float baseAlpha_) {
    glowAlpha = glowAlpha_;
    baseAlpha = baseAlpha_;
    FadeTo(glowAlpha, glowTime, glowColor, glowTime);
    glowTimer = glowTime;
    state = State::Glow;
}

void CrystalBackgroundController::FadeTo(float alpha, float alphaTime, engine::Color color, float colorTime) {
    alphaFrom_ = group_ ? group_->alpha : 0;
    alphaTo_ = alpha;
    alphaTime_ = alphaTime;
    alphaTimer_ = 0;
    // Sized again here because glowImages is public and may have changed since Awake; Update
    // indexes both lists together.
    colorFrom_.resize(glowImages.size());
    for (size_t i = 0; i < glowImages.size(); ++i) colorFrom_[i] = glowImages[i] ? glowImages[i]->color : color;
    colorTo_ = color;
    colorTime_ = colorTime;
    colorTimer_ = 0;
    // A fade of no length lands at once.
    if (alphaTime_ <= 0 && group_) group_->alpha = alpha;
    if (colorTime_ <= 0)
        for (engine::Image* image : glowImages)
            if (image) image->color = {color.r, color.g, color.b, image->color.a};
}

void CrystalBackgroundController::Update(float dt) {
    if (alphaTimer_ < alphaTime_) {
        alphaTimer_ += dt;
        if (group_) group_->alpha = engine::Lerp(alphaFrom_, alphaTo_, std::min(1.0f, alphaTimer_ / alphaTime_));
    }
    if (colorTimer_ < colorTime_) {
        colorTimer_ += dt;
        const float t = std::min(1.0f, colorTimer_ / colorTime_);
        for (size_t i = 0; i < glowImages.size(); ++i) {
            if (!glowImages[i]) continue;
            engine::Color c = engine::Color::Lerp(colorFrom_[i], colorTo_, t);
            // The colour fade leaves each image's own alpha alone; brightness goes through the
            // group.
            c.a = colorFrom_[i].a;
            glowImages[i]->color = c;
        }
    }
    // Checked after the fades, since the settling fade runs with the state already Idle.
    if (state != State::Glow) return;
    glowTimer -= dt;
    if (glowTimer <= 0) {
        // Alpha settles in 0.5 s but colour takes 2 s, so the tint is only a quarter of the way to
        // white when the alpha lands.
        FadeTo(baseAlpha, FADE_OUT_TIME, engine::Color::White(), 4 * FADE_OUT_TIME);
        state = State::Idle;
    }
}

}  // namespace wenlo
