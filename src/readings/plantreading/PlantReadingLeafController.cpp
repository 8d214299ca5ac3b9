/*
 * Drives one leaf from bud to open, with its answer shown only while the game counts it as the
 * active leaf. StartUnfurling starts a timer that Update runs down; when it ends, the leaf names
 * itself the active one. The leaf that held that place is not told: its own Update compares the
 * game's active leaf with itself and clears its text. Initialize has to come first, since it
 * supplies the pitch, lean and answer the later steps use.
 */
#include "readings/plantreading/PlantReadingLeafController.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "readings/plantreading/PlantReadingGame.h"

namespace wenlo {

const char* PlantReadingLeafController::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::Idle: return "Idle";
        case State::Bud: return "Bud";
        case State::Unfurling: return "Unfurling";
        case State::UnfurledActive: return "UnfurledActive";
        case State::Unfurled: return "Unfurled";
    }
    return "Initialize";
}

void PlantReadingLeafController::OnEnable() { ApplyMirror(); }

void PlantReadingLeafController::Initialize(float pitch_, float rotation_, const std::string& answer_) {
    pitch = pitch_;
    rotation = rotation_;
    answer = answer_;
    Owner()->Transform().rotation = rotation;
    // The answer stays level however the leaf leans.
    if (text) text->Owner()->Transform().rotation = -rotation;
    ApplyMirror();
    ShowAnswer(false);
    state = State::Idle;
}

void PlantReadingLeafController::ApplyMirror() {
    // Set, never toggled: enabling the leaf twice must not undo the mirror.
    if (!picture) return;
    // The sign comes from rotation and the size from the absolute value, so a scale of 1.2 becomes
    // -1.2 at -30 degrees and stays -1.2 on the next call.
    engine::Vec2& scale = picture->Owner()->Transform().localScale;
    scale.x = rotation < 0 ? -std::abs(scale.x) : std::abs(scale.x);
}

void PlantReadingLeafController::ShowAnswer(bool show) {
    if (!text) return;
    if (show)
        text->text = answer;
    else
        text->text.clear();
}

void PlantReadingLeafController::StartBud() {
    if (animator) animator->Play("Bud");
    ShowAnswer(false);
    state = State::Bud;
}

void PlantReadingLeafController::StartUnfurling() {
    if (animator) animator->Play("Unfurl");
    ShowAnswer(false);
    timer = UNFURL_TIME;
    if (plantGame)
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayInteractionSoundsA(plantGame->GetSuccessClip(), plantGame->GetSuccessVolume(), pitch);
    state = State::Unfurling;
}

// Opens the leaf with no timer or sound. It only reads the active leaf, so the game must have
// chosen one before this call for the answer to appear.
void PlantReadingLeafController::StartUnfurled() {
    if (animator) animator->Play("Unfurled");
    const bool active = plantGame && plantGame->GetActiveLeaf() == this;
    ShowAnswer(active);
    state = active ? State::UnfurledActive : State::Unfurled;
}

void PlantReadingLeafController::Update(float dt) {
    if (plantGame && plantGame->IsPaused()) return;
    if (state == State::Unfurling) {
        // The pause check above holds the countdown where it was, so a pause never shortens the
        // unfurling.
        timer -= dt;
        if (timer > 0) return;
        if (animator) animator->Play("Unfurled");
        ShowAnswer(true);
        if (plantGame) plantGame->SetActiveLeaf(this);
        state = State::UnfurledActive;
    } else if (state == State::UnfurledActive) {
        if (plantGame && plantGame->GetActiveLeaf() != this) {
            ShowAnswer(false);
            state = State::Unfurled;
        }
    }
}

}  // namespace wenlo
