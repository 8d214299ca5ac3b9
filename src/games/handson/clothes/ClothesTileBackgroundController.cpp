/*
 * Runs one linear alpha fade and writes it to the canvas group, scaled by the image's own alpha.
 * SetTargetAlpha records the fade and Update carries it forward, while a time of 0 or less goes
 * straight through SetAlphaNow.
 */
#include "games/handson/clothes/ClothesTileBackgroundController.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

void ClothesTileBackgroundController::SetTargetAlpha(float alpha, float time) {
    startAlpha_ = alpha_;
    targetAlpha = alpha;
    fadeTime_ = std::max(0.0f, time);
    fadeTimeLeft = fadeTime_;
    if (fadeTime_ <= 0) SetAlphaNow(alpha);
}

float ClothesTileBackgroundController::Alpha() const { return alpha_; }

void ClothesTileBackgroundController::SetAlphaNow(float alpha) {
    alpha_ = alpha;
    fadeTimeLeft = 0;
    targetAlpha = alpha;
    if (group) group->alpha = alpha_ * (image ? image->color.a : 1);
}

void ClothesTileBackgroundController::TakeOver(const ClothesTileBackgroundController& other) {
    SetAlphaNow(other.alpha_);
    // SetAlphaNow has just ended any fade here, so the rest is set after it: 0.4 heading for 0
    // with 0.1 seconds left becomes a new 0.1 second fade from 0.4.
    startAlpha_ = other.alpha_;
    targetAlpha = other.targetAlpha;
    fadeTime_ = other.fadeTimeLeft;
    fadeTimeLeft = other.fadeTimeLeft;
    if (fadeTimeLeft <= 0) SetAlphaNow(other.targetAlpha);
}

void ClothesTileBackgroundController::Update(float dt) {
    if (fadeTimeLeft <= 0) return;
    fadeTimeLeft = std::max(0.0f, fadeTimeLeft - dt);
    const float t = fadeTime_ > 0 ? 1 - fadeTimeLeft / fadeTime_ : 1;
    alpha_ = startAlpha_ + (targetAlpha - startAlpha_) * t;
    if (group) group->alpha = alpha_ * (image ? image->color.a : 1);
}

}  // namespace wenlo
