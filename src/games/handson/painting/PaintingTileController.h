#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class Image;
}

class PaintingGame;
class PaintingSlotController;

// One piece of the picture. It slides, speed-limited, along the line between its place and the
// empty neighbouring place while the finger drags it, and lands on whichever of the two is
// nearer when the finger lifts.
class PaintingTileController : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    // The game sets only the first three.
    enum class State : int32_t { Idle = 0, Drag = 1, Success = 2, WaitToDissolve = 3, Dissolve = 4 };
    static const char* ToString(State state);

    // World units (a hundred canvas units) per second, and added to the speed each frame.
    static constexpr float MAX_SPEED = 10;
    static constexpr float MAX_ACCELERATION = 1;
    static constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;

    PaintingGame* paintingGame = nullptr;
    State state = State::Idle;
    // Canvas units, where the finger would have the tile.
    engine::Vec2 targetPosition;
    PaintingSlotController* currentSlot = nullptr;
    PaintingSlotController* targetSlot = nullptr;
    PaintingSlotController* dragSlot = nullptr;
    engine::Image* image = nullptr;
    // World units per second.
    float speed = 0;

    // A neighbour of its place is empty.
    bool CanDrag() const;
    // One legal slide at once, as the shuffle makes them.
    void SimulateDrag();
    // Back to its own place.
    void OnDragFail();
    // Lands on `slot`, which has taken it.
    void OnDrop(PaintingSlotController* slot);
    // Puts the tile on the slot without asking (the round's set-up).
    void PlaceOn(PaintingSlotController* slot);

    // The finger's part, also callable from tests with canvas points. Begin returns false when
    // the drag is refused (no empty neighbour, or the game is not being played).
    bool BeginDrag();
    void DragTo(engine::Vec2 canvasPoint);
    void EndDrag();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::Vec2 Position() const;

protected:
    void Update(float dt) override;
    void OnDisable() override;

private:
    void UpdateDrag(float dt);
    // Onto the segment between the current and the drag slot, when they share a row or column.
    engine::Vec2 ClampToTrack(engine::Vec2 p) const;
    void SetPosition(engine::Vec2 p);
};

}  // namespace wenlo
