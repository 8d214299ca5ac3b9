/*
 * Carries the first-start consent from question to stored answer. Open grants consent at once when
 * the stored answer is 1, and otherwise switches the object on. Accept records the answer and
 * starts a fade, which Update counts down before switching the object off.
 */
#include "flow/PrivacyDialog.h"

#include "analytics/Privacy.h"
#include "analytics/WenloAnalytics.h"
#include "flow/Menu.h"
#include "flow/PrivacyView.h"
#include "platform/Analytics.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"

namespace wenlo {

namespace {

void GiveConsent() {
    if (auto* analytics = engine::Services::Current().analytics) analytics->SetConsent(true);
}

}  // namespace

bool PrivacyDialog::Accepted() {
    // Without a settings store the answer counts as not given, so the question is asked rather
    // than consent assumed.
    auto* settings = engine::Services::Current().settings;
    return settings && settings->GetInt(ACCEPTED_PREF_KEY, 0) == 1;
}

void PrivacyDialog::Awake() {
    if (!canvasGroup) canvasGroup = Owner()->GetComponent<engine::CanvasGroup>();
    privacyview::WireLinks(Owner(), policyButton, termsButton, optOutButton, optOutButtonLabel, optOutText);
    acceptButton = Menu::GetChildButton(Owner(), "Accept Button");
    Menu::SetButtonListener(acceptButton, [this] { Accept(); });
}

void PrivacyDialog::Open() {
    if (Accepted()) {
        GiveConsent();
        return;
    }
    Owner()->SetActive(true);
}

bool PrivacyDialog::IsOpen() const { return Owner()->ActiveSelf(); }

void PrivacyDialog::OnEnable() {
    fadeTimer = 0;
    if (canvasGroup) {
        canvasGroup->interactable = true;
        canvasGroup->alpha = 1;
    }
    state = State::Active;
}

void PrivacyDialog::Accept() {
    // The first tap moves the state to Closing, so further taps during the fade cannot restart it.
    if (state != State::Active) return;
    if (!Accepted()) {
        // Consent first, so the acceptance itself is the first event recorded.
        GiveConsent();
        WenloAnalytics::PrivacyAccept();
    }
    // The store writes through at once: a crash right after still remembers the answer.
    if (auto* settings = engine::Services::Current().settings) settings->SetInt(ACCEPTED_PREF_KEY, 1);
    fadeTimer = Menu::FadeOut(*this, canvasGroup);
    state = State::Closing;
}

void PrivacyDialog::Update(float dt) {
    Privacy::Update(dt);
    privacyview::Apply(Privacy::GetUi(), optOutButton, optOutButtonLabel, optOutText);
    // Tests the value the timer is about to take: with 0.02 left and a dt of 0.03 the result is
    // -0.01, so the object goes off in this frame.
    if (state == State::Closing && fadeTimer - dt <= 0) Owner()->SetActive(false);
    fadeTimer -= dt;
}

}  // namespace wenlo
