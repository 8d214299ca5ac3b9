/*
 * Moves a tarot card after the finger. The drag handlers record a target position and a state;
 * Update does the moving, one limited step a frame, and then holds the card inside the table's
 * bounds. The game is asked before a drag starts and again on each frame of it, and it supplies
 * the limits for speed and area. A tap is handed to the game while the button flag is on.
 */
#include "readings/tarot/TarotCardController.h"

#include <algorithm>
#include <cmath>

#include "care/WenloUtil.h"
#include "platform/SceneObject.h"
#include "platform/ui/PointerEventData.h"
#include "readings/tarot/TarotGame.h"

namespace wenlo {

namespace {

// The drag's distances and speeds are in world units of 100 canvas units each.
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;
// A card this close to the finger (world units) stays put.
constexpr float ARRIVED_DISTANCE = 0.1f;
// Seconds: how slowly a dragged card turns towards its resting angle.
constexpr float TURN_TIME = 1.5f;

}  // namespace

void TarotCardController::OnPointerClick(engine::PointerEventData&) {
    if (buttonEnabled && tarotGame) tarotGame->OnClickCard(this);
}

void TarotCardController::OnBeginDrag(engine::PointerEventData& data) {
    if (!tarotGame || !tarotGame->CanDragCard()) return;
    tarotGame->SetActiveCard(this);
    startPosition = targetPosition = WenloUtil::CalcScreenPositionForObject(data.position, Owner());
    speed = 0;
    // The lift after a drag must not count as a tap.
    buttonEnabled = false;
    Owner()->SetAsLastSibling();
    state = State::Dragging;
    tarotGame->OnCardPickedUp();
}

void TarotCardController::OnDrag(engine::PointerEventData& data) {
    if (state != State::Dragging) return;
    targetPosition = WenloUtil::CalcScreenPositionForObject(data.position, Owner());
}

void TarotCardController::OnEndDrag(engine::PointerEventData&) {
    // The game sets the other cards to Idle when one is chosen, so a drag cut off that way stops
    // here and leaves buttonEnabled false.
    if (state != State::Dragging) return;
    if (tarotGame) tarotGame->ClearActiveCard();
    buttonEnabled = true;
    state = State::Idle;
}

float TarotCardController::CurrentAngle() const {
    float angle = std::fmod(Owner()->Transform().rotation, 360.0f);
    // fmod keeps the sign, so -30 stays -30 and is lifted to 330 here.
    return angle < 0 ? angle + 360 : angle;
}

void TarotCardController::Update(float dt) {
    if (!tarotGame) return;
    if (state == State::Dragging && tarotGame->CanDragCard() && !tarotGame->IsPaused()) UpdateDragging(dt);
    ClampPosition();
}

void TarotCardController::UpdateDragging(float dt) {
    if (dt <= 0) return;
    engine::RectTransform& transform = Owner()->Transform();
    const engine::Vec2 d = (targetPosition - transform.WorldPosition()) * (1 / CANVAS_UNITS_PER_WORLD_UNIT);
    const float distance = d.Length();
    if (distance <= ARRIVED_DISTANCE) return;
    const float accelerated = speed + tarotGame->maxAcceleration;
    // The smallest of three speeds wins. distance / dt is the speed that lands exactly on the
    // finger, so a step cannot overshoot: 2 units away with a frame of 0.02 s, it allows at most
    // 100.
    const float limit = std::min({accelerated * accelerated, (distance / dt) * (distance / dt),
                                  (tarotGame->maxSpeed * dt) * (tarotGame->maxSpeed * dt)});
    speed = std::sqrt(limit);
    const engine::Vec2 step = d * (speed * dt / distance) * CANVAS_UNITS_PER_WORLD_UNIT;
    transform.SetWorldPosition(transform.WorldPosition() + step);

    float target = 0;
    bool upsideDown = false;
    TarotGame::CalculateTargetRotation(*this, true, target, upsideDown);
    const float current = CurrentAngle();
    // The max keeps the turned share at 1 or less. From 300 towards 360, a frame of 0.03 s turns
    // the card by 60 / 1.5 * 0.03 = 1.2 degrees.
    transform.rotation = current + (target - current) / std::max(TURN_TIME, dt) * dt;
}

void TarotCardController::ClampPosition() {
    engine::Vec2& p = Owner()->Transform().anchoredPosition;
    p.x = std::clamp(p.x, -tarotGame->maxX, tarotGame->maxX);
    p.y = std::clamp(p.y, -tarotGame->maxYMove, tarotGame->maxYMove);
}

}  // namespace wenlo
