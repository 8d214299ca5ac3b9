/*
 * Runs a found-thing popup as a small state machine. Enabling it enters Active and fades its four
 * graphics in; an accepted tap enters Success and fades them out; when that countdown ends it
 * enters Wait and leaves the closing to the game flow.
 */
#include "flow/FoundThingController.h"

#include "audio/AudioManager.h"
#include "care/WenloManager.h"
#include "config/MoodText.h"
#include "flow/GameFlowManager.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "voice/TextTrim.h"

namespace wenlo {

void FoundThingController::SetFoundThing(const MoodText& foundMoodText, const engine::Sprite& image) {
    MoodLevel level = GameState::Instance().state.CalculateCurrentMoodLevel();
    if (foundThingText) foundThingText->text = TrimTrailingBlanks(WenloManager::ChooseText(foundMoodText.GetText(level)));
    if (foundThingImage) foundThingImage->sprite = image;
}

void FoundThingController::OnEnable() {
    state = State::Active;
    timer = 0;
    // Drops the graphics to almost nothing at once, so the fade to 1 below starts low even if they
    // were last left fully drawn.
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(backgroundImage), static_cast<engine::Graphic*>(foundThingBox),
                               static_cast<engine::Graphic*>(foundThingImage), static_cast<engine::Graphic*>(foundThingText)})
        if (g) g->SetCrossFadeAlpha(0.01f);
    CrossFadeAll(1, FADE_IN_TIME);
}

void FoundThingController::Update(float dt) {
    switch (state) {
        case State::Active: timer += dt; break;
        case State::Success:
            successTimer -= dt;
            if (successTimer <= 0) {
                // Leaving Success before the call means a later update cannot ask the flow to
                // close a second time.
                state = State::Wait;
                if (auto* flow = GameFlowManager::Instance()) flow->CloseFoundThing();
            }
            break;
        case State::Wait: break;
    }
}

void FoundThingController::TryCloseFoundThing() {
    // A tap after 0.2 seconds is ignored and one after 0.35 is taken; a second tap during the
    // fade-out fails the state test.
    if (state != State::Active || timer <= TIME_MIN) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayTutorialClick();
    state = State::Success;
    successTimer = SUCCESS_TIME;
    CrossFadeAll(0, SUCCESS_TIME);
    if (auto* flow = GameFlowManager::Instance()) flow->PreCloseVoice();
}

void FoundThingController::CrossFadeAll(float alpha, float duration) {
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(backgroundImage), static_cast<engine::Graphic*>(foundThingBox),
                               static_cast<engine::Graphic*>(foundThingImage), static_cast<engine::Graphic*>(foundThingText)})
        if (g) g->CrossFadeAlpha(alpha, duration);
}

}  // namespace wenlo
