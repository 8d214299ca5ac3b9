/*
 * Runs the voice bubble through one showing, from enabling to the player's tap. Enabling it starts
 * the fades and enters Active, where Update counts down to the post-start call and to the hint. An
 * accepted tap enters Success, which fades everything out, and when that time is up Update enters
 * Wait and asks the flow manager to close the voice. The flow manager thus gets post-start,
 * pre-close and close in that order, and each step is skipped quietly when there is no manager.
 */
#include "voice/VoiceController.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "voice/TextFader.h"
#include "voice/TextTrim.h"

namespace wenlo {

void VoiceController::SetVoice(const std::string& text) {
    if (!voiceText) return;
    voiceText->text = TrimTrailingBlanks(text);
}

void VoiceController::OnEnable() { StartActive(); }

void VoiceController::StartActive() {
    // Counts down to PostStartVoice, which comes after 0.33 s while the 0.67 s fade-in is still
    // running. StartSuccess reuses the same timer for the fade-out.
    fadeTimer = FADE_TIME;
    // The background outlives the bubble's canvas, so its fade runs on the flow manager.
    if (menuBackground) {
        auto* flow = GameFlowManager::Instance();
        engine::Component& runner = flow ? static_cast<engine::Component&>(*flow) : *this;
        WenloUtil::FadeCanvas(runner, menuBackground, menuBackground->alpha, 1, FADE_IN_TIME, false);
    }
    if (voiceGroup) {
        WenloUtil::FadeCanvas(*this, voiceGroup, voiceGroup->alpha, 1, FADE_IN_TIME, false);
        voiceGroup->interactable = true;
    }
    timer = 0;
    endTextTimer = TIME_MIN;
    // Removes the hint of an earlier showing; the new one starts once endTextTimer runs out.
    if (endFader) endFader->ClearText();
    state = State::Active;
    PointTail();
}

void VoiceController::PointTail() {
    engine::SceneObject* bubble = tail ? tail->Parent() : nullptr;
    if (!bubble || !speaker) return;
    // Over a mini-game the room, and the companion in it, is hidden: the tail points down.
    const auto* flow = GameFlowManager::Instance();
    const bool inRoom = !flow || flow->state == GameFlowState::Room;
    const float x =
        inRoom ? bubble->Transform().WorldToLocal().Apply(speaker->Transform().WorldCenter()).x : 0.0f;
    // Half the bubble's width less the margin, never negative, because std::clamp needs its lower
    // bound not above its upper. A 620 wide bubble with margin 100 gives 310 - 100 = 210, so with
    // an offset of 18 the tail's centre stays between -192 and 228.
    const float reach = std::max(0.0f, bubble->Transform().Size().x / 2 - tailMargin);
    tail->Transform().anchoredPosition.x = std::clamp(x, -reach, reach) + tailTipOffset;
}

void VoiceController::Update(float dt) {
    switch (state) {
        case State::Active:
            if (fadeTimer > 0) {
                fadeTimer -= dt;
                if (fadeTimer <= 0)
                    if (auto* flow = GameFlowManager::Instance()) flow->PostStartVoice();
            }
            timer += dt;
            // The room may still be gliding to rest after a drag.
            PointTail();
            if (endTextTimer > 0) {
                endTextTimer -= dt;
                if (endTextTimer <= 0) StartHint();
            }
            break;
        case State::Success:
            fadeTimer -= dt;
            if (fadeTimer <= 0) {
                // Leaves Success before the call, so a showing started from within CloseVoice
                // keeps its Active state.
                state = State::Wait;
                if (auto* flow = GameFlowManager::Instance()) flow->CloseVoice();
            }
            break;
        case State::Wait: break;
    }
}

void VoiceController::TryCloseVoice() {
    // Taps in the first 0.3 s are ignored, as are further taps once the bubble is closing.
    if (state != State::Active || timer <= TIME_MIN) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayTutorialClick();
    StartSuccess();
}

void VoiceController::StartSuccess() {
    auto* flow = GameFlowManager::Instance();
    // Post-start always runs before pre-close, even for a tap during the fade-in.
    if (fadeTimer > 0) {
        // A tap at 0.31 s, for instance, still finds about 0.02 s on the timer. Zeroing it marks
        // post-start as done before the call is made.
        fadeTimer = 0;
        if (flow) flow->PostStartVoice();
    }
    fadeTimer = FADE_TIME;
    if (menuBackground) {
        engine::Component& runner = flow ? static_cast<engine::Component&>(*flow) : *this;
        WenloUtil::FadeCanvas(runner, menuBackground, 1, 0, FADE_TIME, false);
    }
    if (voiceGroup) {
        WenloUtil::FadeCanvas(*this, voiceGroup, 1, 0, FADE_TIME, false);
        voiceGroup->interactable = false;
    }
    state = State::Success;
    if (flow) flow->PreCloseVoice();
}

void VoiceController::StartHint() {
    if (endFader) endFader->StartText(endTextText, hintColor);
}

void VoiceController::OnTextFaderEnd(engine::SceneObject* fader) {
    if (!endFader || fader != endFader->Owner()) return;
    // Restarting the fade each time it ends makes the hint pulse; an empty text ends the cycle.
    if (!endFader->textToFadeIn.empty()) StartHint();
}

}  // namespace wenlo
