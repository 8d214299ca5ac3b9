/*
 * Runs the credits page from fade-in through scrolling to fade-out, with `fadeTimer` timing both
 * fades. OnEnable starts the opening and Update ends it through FinishOpening. OnCloseButton moves
 * the state to Success, after which Update stops scrolling, counts the fade down and then asks the
 * flow manager to close.
 */
#include "flow/AboutMenu.h"

#include "care/WenloUtil.h"
#include "flow/GameFlowManager.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Fades.h"
#include "platform/ui/Image.h"

namespace wenlo {

void AboutMenu::OnEnable() {
    if (scrollCredits) scrollCredits->Transform().anchoredPosition.y = startPosition;
    fadeTimer = FADE_TIME;
    SetBarAlpha(0);
    if (credits) WenloUtil::FadeCanvas(*this, credits, 0, 1, FADE_TIME, false);
    if (aboutMenuGroup) {
        WenloUtil::FadeCanvas(*this, aboutMenuGroup, 0, 1, FADE_TIME, false);
        aboutMenuGroup->interactable = true;
    }
    state = State::Active;
}

void AboutMenu::OnDisable() {
    if (credits) credits->alpha = 0;
}

void AboutMenu::SetBarAlpha(float alpha) {
    if (socialMediaBar) socialMediaBar->color.a = alpha;
}

void AboutMenu::FinishOpening() {
    if (credits) credits->alpha = 1;
    SetBarAlpha(1);
    if (auto* flow = GameFlowManager::Instance()) flow->PostStartCredits();
}

void AboutMenu::Update(float dt) {
    if (state == State::Success) {
        // A spent timer means CloseCredits has had its call, so later frames must not repeat it.
        if (fadeTimer <= 0) return;
        fadeTimer -= dt;
        if (fadeTimer <= 0)
            if (auto* flow = GameFlowManager::Instance()) flow->CloseCredits();
        return;
    }
    if (fadeTimer > 0) {
        fadeTimer -= dt;
        if (fadeTimer <= 0) FinishOpening();
    }
    Scroll(dt);
}

void AboutMenu::Scroll(float dt) {
    if (!scrollCredits) return;
    float& y = scrollCredits->Transform().anchoredPosition.y;
    if (y > repeatAtPosition) {
        y = repeatPosition;
        return;
    }
    engine::Scene* scene = Owner()->GetScene();
    const engine::Touch* touch = scene && scene->Input().TouchCount() > 0 ? &scene->Input().Touches()[0] : nullptr;
    // A finger that rests without moving does not pause the credits; they keep their own speed.
    if (!touch || touch->phase != engine::TouchPhase::Moved) {
        y += speed * dt;
        return;
    }
    // The finger moves in canvas units; the credits move in their parent's units.
    float scale = 1;
    if (engine::SceneObject* parent = scrollCredits->Parent()) scale = parent->Transform().WorldScale().y;
    // Under a parent scaled to 0.5, a finger move of 10 shifts the credits by 20, so they stay
    // under the finger. A zero scale skips the division.
    y += scale != 0 ? touch->deltaPosition.y / scale : touch->deltaPosition.y;
    if (y < repeatPosition) y = repeatPosition;
}

void AboutMenu::OnCloseButton() {
    if (state != State::Active) return;
    // Closing during the fade-in still finishes the opening first, so PostStartCredits comes
    // before PreCloseCredits. It sets the alphas to 1, which is why they are cleared after it.
    if (fadeTimer > 0) FinishOpening();
    fadeTimer = FADE_TIME;
    if (credits) {
        engine::Fades::StopFor(credits);
        credits->alpha = 0;
    }
    SetBarAlpha(0);
    if (aboutMenuGroup) {
        WenloUtil::FadeCanvas(*this, aboutMenuGroup, 1, 0, FADE_TIME, false);
        aboutMenuGroup->interactable = false;
    }
    if (auto* flow = GameFlowManager::Instance()) flow->PreCloseCredits();
    state = State::Success;
}

}  // namespace wenlo
