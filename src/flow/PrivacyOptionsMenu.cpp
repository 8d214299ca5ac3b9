/*
 * Runs the privacy page's fades and reports their stages to the game flow. OnEnable starts the
 * fade in, and Update reports the page as started when the timer runs out. Close starts the fade
 * out and announces it, and Update then reports the page as closed. One timer serves both fades,
 * and the state tells which is running.
 */
#include "flow/PrivacyOptionsMenu.h"

#include "analytics/Privacy.h"
#include "flow/GameFlowManager.h"
#include "flow/Menu.h"
#include "flow/PrivacyView.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace wenlo {

void PrivacyOptionsMenu::Awake() {
    if (!canvasGroup) canvasGroup = Owner()->GetComponent<engine::CanvasGroup>();
    if (canvasGroup) canvasGroup->interactable = false;
    privacyview::WireLinks(Owner(), policyButton, termsButton, optOutButton, optOutButtonLabel, optOutText);
    closeButton = Menu::GetChildButton(Owner(), "Close Button");
    heartButton = Menu::GetChildButton(Owner(), "Heart Info Button");
    heartUnderline = Menu::GetChildButton(Owner(), "Heart Underline");
    heartInfo = Menu::GetChildButton(Owner(), "Heart Info Text");
    heartButtonLabel = heartButton ? Menu::GetChildText(heartButton->Owner(), "Text") : nullptr;
    Menu::SetButtonListener(closeButton, [this] { Close(); });
    for (engine::Button* b : {heartButton, heartUnderline, heartInfo})
        Menu::SetButtonListener(b, [this] { OnHeartInfoToggle(); });
    SetHeartInfoEnabled(false);
}

void PrivacyOptionsMenu::OnEnable() {
    fadeTimer = Menu::FadeIn(*this, canvasGroup);
    // The shown flag outlives a closed page, so it is reset here and each opening begins with the
    // explanation folded away.
    SetHeartInfoEnabled(false);
    state = State::Active;
}

void PrivacyOptionsMenu::Update(float dt) {
    Privacy::Update(dt);
    privacyview::Apply(Privacy::GetUi(), optOutButton, optOutButtonLabel, optOutText);
    GameFlowManager* flow = GameFlowManager::Instance();
    // Fires only in the frame where the timer crosses zero: 0.01 left with a dt of 0.016 passes,
    // and the next frame fails because the timer is already negative.
    if (flow && state == State::Active && fadeTimer > 0 && fadeTimer - dt <= 0) flow->PostStartPrivacyOptions();
    else if (flow && state == State::Closing && fadeTimer > 0 && fadeTimer - dt <= 0) flow->ClosePrivacyOptions();
    fadeTimer -= dt;
}

void PrivacyOptionsMenu::Close() {
    if (state != State::Active) return;
    GameFlowManager* flow = GameFlowManager::Instance();
    // Closing during the fade in means Update will no longer report the start, since the state
    // leaves Active. Reporting it here keeps the order the flow sees: started, about to close,
    // closed.
    if (flow && fadeTimer > 0) flow->PostStartPrivacyOptions();
    fadeTimer = Menu::FadeOut(*this, canvasGroup);
    if (flow) flow->PreClosePrivacyOptions();
    state = State::Closing;
}

void PrivacyOptionsMenu::SetHeartInfoEnabled(bool enabled) {
    heartInfoShown_ = enabled;
    if (heartUnderline) heartUnderline->Owner()->SetActive(enabled);
    if (heartInfo) heartInfo->Owner()->SetActive(enabled);
    if (heartButtonLabel) heartButtonLabel->text = enabled ? HEART_INFO_SHOWN : HEART_INFO_HIDDEN;
}

void PrivacyOptionsMenu::OnHeartInfoToggle() { SetHeartInfoEnabled(!heartInfoShown_); }

}  // namespace wenlo
