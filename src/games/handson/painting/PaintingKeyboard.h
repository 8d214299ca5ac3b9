#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class KeyboardPointer;
}

class PaintingGame;
class PaintingTileController;

// The puzzle played with keys, through the keyboard's finger: the focus ring stands on one
// place of the grid and the arrows move it a place at a time; Return or Space puts the finger
// down on the piece there, pulls it steadily to the empty place beside it and lifts it once the
// piece has arrived, so the drag, its speed limit, the drop and the sound are a finger's.
class PaintingKeyboard : public engine::Component {
public:
    // Canvas units per second of the finger pulling a piece.
    static constexpr float SLIDE_SPEED = 600;

    PaintingGame* game = nullptr;
    engine::KeyboardPointer* pointer = nullptr;

    int Row() const { return row_; }
    int Column() const { return column_; }
    // One place over, rows counted downwards; false at the grid's edge.
    bool MoveCursor(int rows, int columns);
    // Starts pulling the piece under the ring; false when it cannot go (no empty place beside
    // it, a piece already on its way, the round not being played).
    bool Slide();
    bool Sliding() const { return sliding_ != nullptr; }

protected:
    void Update(float dt) override;
    void OnDisable() override;

private:
    void StartRound();
    void FollowSlide();
    PaintingTileController* TileAtCursor() const;
    engine::Rect CellBounds() const;

    PaintingTileController* sliding_ = nullptr;
    engine::Vec2 slideTo_;
    int row_ = 0, column_ = 0;
    int round_ = -1;
};

}  // namespace wenlo
