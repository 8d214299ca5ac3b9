/*
 * Runs one letter block from drag to dissolve. Pointer events set a target position and change the
 * state, while Update moves the letter or advances its effect. During a drag the gap reports
 * through OnDrop or OnDragFail, which set or clear currentSlot; OnEndDrag then reads it to decide
 * between Idle, Success and Failure, so the report has to come first. Dissolve starts the closing
 * effect, and OnDisable makes the letter ready for another phrase.
 */
#include "games/handson/books/LetterController.h"

#include <algorithm>

#include "care/WenloUtil.h"
#include "debug/DebugUI.h"
#include "games/handson/books/BooksGame.h"
#include "games/handson/books/LetterSlotController.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;
// A gap that can take the dragged letter grows to show it.
constexpr float TARGET_SCALE = 2;

}  // namespace

const char* LetterController::ToString(State state) {
    switch (state) {
        case State::Idle: return "Idle";
        case State::Drag: return "Drag";
        case State::Failure: return "Failure";
        case State::Success: return "Success";
        case State::WaitToDissolve: return "WaitToDissolve";
        case State::Dissolve: return "Dissolve";
    }
    return "Unknown";
}

// Undoes what a finished phrase leaves behind: a placed letter ignores the pointer and a dissolved
// one has its block and glyph hidden. The target gaps are not cleared here.
void LetterController::OnDisable() {
    currentSlot = nullptr;
    CatchPointerEvents(true);
    ShowWhole();
    state = State::Idle;
}

void LetterController::CatchPointerEvents(bool catchThem) {
    if (!block) return;
    if (auto* image = block->GetComponent<engine::Image>()) image->raycastTarget = catchThem;
}

void LetterController::SetColor(engine::Color color) {
    if (letter) letter->color = color;
}

void LetterController::ShowWhole() {
    if (block) block->SetActive(true);
    if (letter) letter->Owner()->SetActive(true);
    if (dissolveEffect) dissolveEffect->Owner()->SetActive(false);
}

void LetterController::OnBeginDrag(engine::PointerEventData& data) {
    if (!DebugUI::Assert(state == State::Idle || state == State::Failure,
                         std::string("LetterController.OnBeginDrag: a letter in ") + ToString(state) +
                             " cannot be dragged.")) {
        data.pointerDrag = nullptr;
        return;
    }
    // A letter in a wrong gap gives it up before the loop below, which skips filled gaps;
    // otherwise its old gap would not grow as a target.
    if (currentSlot) {
        currentSlot->ClearDroppedLetter();
        currentSlot = nullptr;
    }
    if (game) game->SetActiveLetter(this);
    targetPosition = Owner()->Transform().WorldPosition();
    speed = 0;
    // The gap under the finger must receive the drop, not the letter itself.
    CatchPointerEvents(false);
    // One saved scale serves all the target gaps, so they must share the same scale when a drag
    // begins.
    for (LetterSlotController* slot : targetSlots) {
        if (slot->HasDroppedLetter()) continue;
        engine::RectTransform& t = slot->Owner()->Transform();
        scaleToRestore = t.localScale;
        t.localScale = t.localScale * TARGET_SCALE;
        // At twice its 50 units, with neighbours 56 away, a grown gap overlaps them and has to be
        // drawn last in its row.
        slot->Owner()->SetAsLastSibling();
    }
    Owner()->SetAsLastSibling();
    SetColor(WAITING_COLOR);
    state = State::Drag;
}

// Only the target moves here; UpdateDrag lets the letter catch up at limited speed.
void LetterController::OnDrag(engine::PointerEventData& data) {
    if (state != State::Drag) return;
    targetPosition = WenloUtil::CalcScreenPositionForObject(data.position, Owner());
}

void LetterController::OnEndDrag(engine::PointerEventData&) {
    if (state != State::Drag) return;
    if (game) game->ClearActiveLetter();
    for (LetterSlotController* slot : targetSlots) {
        slot->Owner()->Transform().localScale = scaleToRestore;
        slot->Owner()->SetAsLastSibling();
    }
    if (game) game->ReorderOnDrop();
    // Let go outside a free gap, the letter stays where it is and can be picked up again.
    if (!currentSlot) {
        CatchPointerEvents(true);
        state = State::Idle;
    } else if (currentSlot->Accepts(this)) {
        // A placed letter stops catching the pointer, so it can't be dragged out of its gap again.
        SetColor(PLACED_COLOR);
        CatchPointerEvents(false);
        state = State::Success;
    } else {
        // A wrong letter stays in its gap and keeps currentSlot, so that the next drag can free
        // the gap.
        SetColor(WAITING_COLOR);
        CatchPointerEvents(true);
        state = State::Failure;
    }
}

// The state is still Drag at this point; whether the letter fits is judged in OnEndDrag.
void LetterController::OnDrop(LetterSlotController* slot) {
    Owner()->Transform().SetWorldPosition(slot->Owner()->Transform().WorldPosition());
    currentSlot = slot;
    speed = 0;
}

void LetterController::OnDragFail() {
    speed = 0;
    currentSlot = nullptr;
}

// The random wait makes the letters go one after another rather than all at once. Without a random
// source the wait is 0 and the effect starts at the next update.
void LetterController::Dissolve() {
    engine::Random* random = engine::Services::Current().random;
    dissolveTimer = random ? random->Range(0.0f, WAIT_TO_DISSOLVE_TIME) : 0.0f;
    state = State::WaitToDissolve;
}

void LetterController::Update(float dt) {
    switch (state) {
        case State::Drag: UpdateDrag(dt); break;
        case State::WaitToDissolve: UpdateWaitToDissolve(dt); break;
        case State::Dissolve: UpdateDissolve(dt); break;
        default: break;
    }
}

// Speed grows by 1 per frame whatever dt is, so the top speed of 10 takes at least ten frames.
// From rest with dt 0.02, the first step is 1 * 0.02 * 100 = 2 canvas units. The distance / dt
// limit prevents overshoot: 10 units away is 0.1 world units, which caps the speed at 5 and lands
// exactly on the target. The early returns keep both divisions away from zero.
void LetterController::UpdateDrag(float dt) {
    if (dt <= 0) return;
    engine::RectTransform& t = Owner()->Transform();
    const engine::Vec2 d = (targetPosition - t.WorldPosition()) / CANVAS_UNITS_PER_WORLD_UNIT;
    const float distance = d.Length();
    if (distance <= 0) return;
    speed = std::min({speed + MAX_ACCELERATION, distance / dt, MAX_SPEED});
    t.SetWorldPosition(t.WorldPosition() + d / distance * (speed * dt * CANVAS_UNITS_PER_WORLD_UNIT));
}

void LetterController::UpdateWaitToDissolve(float dt) {
    dissolveTimer -= dt;
    if (dissolveTimer > 0) return;
    if (block) block->SetActive(false);
    if (letter) letter->Owner()->SetActive(false);
    if (dissolveEffect) {
        dissolveEffect->Owner()->SetActive(true);
        dissolveEffect->Owner()->Transform().localScale = {1, 1};
        WenloUtil::SetAlpha(dissolveEffect, 1);
    }
    // The timer counted down the wait; from here it counts up through the effect.
    dissolveTimer = 0;
    state = State::Dissolve;
}

// Halfway, at 0.4 s, alpha is 0.5. The clamp makes the timer end at exactly DISSOLVE_TIME, with
// alpha 0, after which this returns at once. The state remains Dissolve until OnDisable resets it.
void LetterController::UpdateDissolve(float dt) {
    if (!dissolveEffect || dissolveTimer >= DISSOLVE_TIME) return;
    dissolveTimer = std::min(dissolveTimer + dt, DISSOLVE_TIME);
    const float t = dissolveTimer / DISSOLVE_TIME;
    // The block breaks into a glow that swells and fades.
    const float scale = 1 + 0.8f * WenloUtil::Smooth0to1(t, SmoothType::easeOut);
    dissolveEffect->Owner()->Transform().localScale = {scale, scale};
    WenloUtil::SetAlpha(dissolveEffect, 1 - t);
}

}  // namespace wenlo
