/*
 * Lets the keyboard play the sliding puzzle by steering a simulated finger. Arrows move a cursor
 * over the cells, and select presses the finger on the piece there and glides it to the empty
 * neighbour, so the tile moves through its ordinary drag. While a slide is under way the arrows
 * wait, and the finger lifts once the piece has arrived. A new round number resets the cursor and
 * forgets the old tile.
 */
#include "games/handson/painting/PaintingKeyboard.h"

#include <algorithm>

#include "games/handson/painting/PaintingGame.h"
#include "games/handson/painting/PaintingSlotController.h"
#include "games/handson/painting/PaintingTileController.h"
#include "platform/SceneObject.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo {

namespace {

// Canvas units: the piece has come to the empty place, and the finger lifts there.
constexpr float ARRIVED = 0.5f;

}  // namespace

bool PaintingKeyboard::MoveCursor(int rows, int columns) {
    // Without a game, or before a grid exists, the limit is 0, which keeps the clamp range valid.
    const int last = std::max(game ? game->gridSize - 1 : 0, 0);
    const int row = std::clamp(row_ + rows, 0, last);
    const int column = std::clamp(column_ + columns, 0, last);
    if (row == row_ && column == column_) return false;
    row_ = row;
    column_ = column;
    return true;
}

PaintingTileController* PaintingKeyboard::TileAtCursor() const {
    if (!game) return nullptr;
    // Slots are row-major: row 1, column 2 on a grid of 3 is slot 5. The empty slot yields no
    // tile.
    const size_t k = static_cast<size_t>(row_ * game->gridSize + column_);
    return k < game->slots.size() ? game->slots[k]->currentTile : nullptr;
}

engine::Rect PaintingKeyboard::CellBounds() const {
    const size_t k = game ? static_cast<size_t>(row_ * game->gridSize + column_) : 0;
    if (!game || k >= game->slots.size()) return {};
    return game->slots[k]->Transform().WorldBounds();
}

bool PaintingKeyboard::Slide() {
    if (!game || !pointer || sliding_ || pointer->IsDown() || !game->AcceptsDrags()) return false;
    // A finger already has a piece on its way.
    if (std::any_of(game->tiles.begin(), game->tiles.end(),
                    [](const PaintingTileController* t) { return t->state == PaintingTileController::State::Drag; }))
        return false;
    // Nothing slides from the empty cell, nor from a piece with no empty neighbour.
    PaintingTileController* tile = TileAtCursor();
    PaintingSlotController* hole = tile && tile->currentSlot ? tile->currentSlot->FirstEmptySister() : nullptr;
    if (!hole) return false;
    sliding_ = tile;
    slideTo_ = hole->Transform().WorldPosition();
    // The finger jumps before it presses, so the press lands on the chosen tile, and glides only
    // afterwards, so the motion counts as a drag.
    pointer->JumpTo(tile->Position());
    pointer->Press();
    pointer->GlideTo(slideTo_, SLIDE_SPEED);
    return true;
}

void PaintingKeyboard::FollowSlide() {
    if (!sliding_) return;
    // Lifted once the piece is there; a drag that ended some other way lifts at once.
    const bool dragging = sliding_->state == PaintingTileController::State::Drag;
    const bool arrived = (sliding_->Position() - slideTo_).Length() < ARRIVED;
    // The finger stays down while it glides, and after that while a dragged piece is still half a
    // unit or more from its goal.
    if (pointer->Gliding() || (dragging && !arrived)) {
        pointer->SetCursor(sliding_->Transform().WorldBounds());
        return;
    }
    pointer->Lift();
    sliding_ = nullptr;
}

void PaintingKeyboard::StartRound() {
    round_ = game->round;
    sliding_ = nullptr;
    row_ = column_ = 0;
    // On a piece that can go, so the first Return does something.
    for (size_t k = 0; k + 1 < game->slots.size(); ++k) {
        const PaintingTileController* tile = game->slots[k]->currentTile;
        if (tile && tile->CanDrag()) {
            // Turns the index back into a cell: 5 on a grid of 3 is row 1, column 2. If no piece
            // can go, the cursor stays top-left.
            row_ = static_cast<int>(k) / game->gridSize;
            column_ = static_cast<int>(k) % game->gridSize;
            break;
        }
    }
}

void PaintingKeyboard::Update(float) {
    if (!game || !pointer) return;
    pointer->acceptsKeys = game->AcceptsDrags();
    // Checked before engagement, so a new round drops the pointer to a destroyed tile even when
    // the keyboard is idle.
    if (game->state == PaintingGame::State::Active && game->round != round_) StartRound();
    if (!pointer->Engaged()) {
        // The keyboard let go (Tab, a touch): its finger was taken away with it.
        sliding_ = nullptr;
        return;
    }
    if (sliding_) {
        FollowSlide();
        if (sliding_) return;
    }
    const engine::Vec2 step = pointer->ArrowStep();
    // Up is positive y but rows count downwards, hence the flipped sign.
    if (step.x != 0 || step.y != 0)
        MoveCursor(step.y > 0 ? -1 : step.y < 0 ? 1 : 0, step.x > 0 ? 1 : step.x < 0 ? -1 : 0);
    if (pointer->PressedSelect()) Slide();
    if (!sliding_) pointer->SetCursor(CellBounds());
}

void PaintingKeyboard::OnDisable() { sliding_ = nullptr; }

}  // namespace wenlo
