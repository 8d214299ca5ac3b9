/*
 * Moves one tile between its slot and the empty neighbour, whether by finger, by keyboard or by
 * shuffle. BeginDrag picks the empty neighbour as dragSlot, DragTo turns the finger's point into a
 * target on the line between the two slots, and Update brings the tile nearer to that target at a
 * limited speed. EndDrag hands the tile to the nearer slot, which calls back OnDrop or OnDragFail.
 * The tile's currentSlot and the slot's currentTile point at one another, so a move has to change
 * both.
 */
#include "games/handson/painting/PaintingTileController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "care/WenloUtil.h"
#include "debug/DebugUI.h"
#include "games/handson/painting/PaintingGame.h"
#include "games/handson/painting/PaintingSlotController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace wenlo {

namespace {

// Slots of one row share their y exactly; a little slack covers rounding.
constexpr float SAME_LINE = 0.5f;

engine::Vec2 SlotPosition(const PaintingSlotController* slot) { return slot->Transform().WorldPosition(); }

}  // namespace

const char* PaintingTileController::ToString(State state) {
    switch (state) {
        case State::Idle: return "Idle";
        case State::Drag: return "Drag";
        case State::Success: return "Success";
        case State::WaitToDissolve: return "WaitToDissolve";
        case State::Dissolve: return "Dissolve";
    }
    return "Idle";
}

engine::Vec2 PaintingTileController::Position() const { return Transform().WorldPosition(); }

void PaintingTileController::SetPosition(engine::Vec2 p) { Transform().SetWorldPosition(p); }

bool PaintingTileController::CanDrag() const { return currentSlot && currentSlot->FirstEmptySister(); }

// Does not empty the slot the tile was on; a caller moving a tile that already lies somewhere
// clears that slot first, as SimulateDrag does.
void PaintingTileController::PlaceOn(PaintingSlotController* slot) {
    currentSlot = slot;
    if (!slot) return;
    slot->currentTile = this;
    SetPosition(SlotPosition(slot));
    targetPosition = Position();
}

void PaintingTileController::SimulateDrag() {
    PaintingSlotController* next = currentSlot ? currentSlot->FirstEmptySister() : nullptr;
    if (!next) return;
    // Has to come before PlaceOn, which overwrites currentSlot; after it, the old slot could no
    // longer be reached from here and would still count as occupied.
    currentSlot->currentTile = nullptr;
    currentSlot->Owner()->SetAsFirstSibling();
    PlaceOn(next);
    state = next == targetSlot ? State::Success : State::Idle;
}

bool PaintingTileController::BeginDrag() {
    if (!DebugUI::Assert(state == State::Idle || state == State::Success,
                         std::string("PaintingTileController.OnBeginDrag state is ") + ToString(state) +
                             ". Should be Idle or Success."))
        return false;
    if (paintingGame && !paintingGame->AcceptsDrags()) return false;
    // Chosen once and kept for the whole drag, so the track does not change under the finger. With
    // several empty neighbours the first in sisterSlots wins.
    dragSlot = currentSlot ? currentSlot->FirstEmptySister() : nullptr;
    if (!dragSlot) return false;
    dragSlot->Owner()->SetAsLastSibling();
    currentSlot->Owner()->SetAsLastSibling();
    targetPosition = Position();
    speed = 0;
    // The finger's drop belongs to the slots, not to the tile under it.
    if (image) image->raycastTarget = false;
    state = State::Drag;
    return true;
}

// Example: slots at (100, 200) and (300, 200) share a row, so a point at (350, 260) becomes (300,
// 200). The min and max are needed because the empty slot may lie on either side, and std::clamp
// requires its bounds in order. Without a drag slot, or with slots on no common line, the point is
// returned unchanged.
engine::Vec2 PaintingTileController::ClampToTrack(engine::Vec2 p) const {
    if (!currentSlot || !dragSlot) return p;
    const engine::Vec2 a = SlotPosition(currentSlot), b = SlotPosition(dragSlot);
    if (std::fabs(a.y - b.y) < SAME_LINE) return {std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)), a.y};
    if (std::fabs(a.x - b.x) < SAME_LINE) return {a.x, std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y))};
    return p;
}

void PaintingTileController::DragTo(engine::Vec2 canvasPoint) {
    // The message is only built when it is needed: this runs every frame of a drag.
    if (state != State::Drag) {
        DebugUI::Assert(false,
                        std::string("PaintingTileController.OnDrag state is ") + ToString(state) + ". Should be Drag.");
        return;
    }
    targetPosition = ClampToTrack(WenloUtil::CalcScreenPositionForObject(canvasPoint, Owner()));
}

void PaintingTileController::UpdateDrag(float dt) {
    if (state != State::Drag) {
        DebugUI::Assert(
            false, std::string("PaintingTileController.UpdateDrag state is ") + ToString(state) + ". Should be Drag.");
        return;
    }
    const engine::Vec2 d = targetPosition - Position();
    const float distance = d.Length() / CANVAS_UNITS_PER_WORLD_UNIT;
    if (distance > 0 && dt > 0) {
        // The speed grows by 1 per frame, not per second, up to 10. The distance / dt bound keeps
        // the last step from overshooting: with 0.1 world units left and dt = 0.02 the speed is at
        // most 5, which covers exactly 0.1.
        speed = std::min(speed + MAX_ACCELERATION, std::min(distance / dt, MAX_SPEED));
        const engine::Vec2 step = d * (1 / d.Length()) * (speed * dt * CANVAS_UNITS_PER_WORLD_UNIT);
        SetPosition(ClampToTrack(Position() + step));
    }
}

void PaintingTileController::EndDrag() {
    if (!DebugUI::Assert(state == State::Drag, std::string("PaintingTileController.OnEndDrag state is ") +
                                                   ToString(state) + ". Should be Drag."))
        return;
    // Local copies, because a successful drop changes currentSlot before the two slots are used
    // again below.
    PaintingSlotController* from = currentSlot;
    PaintingSlotController* to = dragSlot;
    if (from && to) {
        // One rule for the drop: the nearer of the two places, and back home on a tie.
        const float toDrag = (Position() - SlotPosition(to)).Length();
        const float toHome = (Position() - SlotPosition(from)).Length();
        (toDrag < toHome ? to : from)->OnDrop(this);
        from->Owner()->SetAsFirstSibling();
        to->Owner()->SetAsFirstSibling();
    }
    if (image) image->raycastTarget = true;
    dragSlot = nullptr;
    // Set after the drop, since the tile's own OnDrop insists on the Drag state.
    state = currentSlot && currentSlot == targetSlot ? State::Success : State::Idle;
    speed = 0;
}

void PaintingTileController::OnDragFail() {
    if (currentSlot) SetPosition(SlotPosition(currentSlot));
    speed = 0;
}

void PaintingTileController::OnDrop(PaintingSlotController* slot) {
    if (!DebugUI::Assert(state == State::Drag, std::string("PaintingTileController.OnDrop state is ") +
                                                   ToString(state) + ". Should be Drag."))
        return;
    // The slot left behind is emptied here, while currentSlot still names it; the new slot has
    // already recorded the tile.
    if (currentSlot && currentSlot != slot) currentSlot->currentTile = nullptr;
    SetPosition(SlotPosition(slot));
    currentSlot = slot;
}

void PaintingTileController::OnBeginDrag(engine::PointerEventData& data) {
    if (!BeginDrag()) data.pointerDrag = nullptr;
}

void PaintingTileController::OnDrag(engine::PointerEventData& data) {
    if (state == State::Drag) DragTo(data.position);
}

void PaintingTileController::OnEndDrag(engine::PointerEventData&) {
    if (state == State::Drag) EndDrag();
}

void PaintingTileController::Update(float dt) {
    if (state == State::Drag) UpdateDrag(dt);
}

void PaintingTileController::OnDisable() {
    // The slot's currentTile is not touched here; a slot clears it in its own OnDisable.
    currentSlot = nullptr;
    dragSlot = nullptr;
    targetPosition = Position();
    if (image) image->raycastTarget = true;
    state = State::Idle;
    speed = 0;
}

}  // namespace wenlo
