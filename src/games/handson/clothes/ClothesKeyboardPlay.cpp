#include "games/handson/clothes/ClothesKeyboardPlay.h"

#include <algorithm>

#include "games/handson/clothes/ClothesGame.h"
#include "games/handson/clothes/ClothesTileController.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo {

using engine::Rect;
using engine::Vec2;

Vec2 ClothesKeyboardPlay::Home(const ClothesTileController& tile) {
    const auto& t = tile.Transform();
    return t.WorldCenter() + (tile.condensePosition - t.anchoredPosition);
}

Rect ClothesKeyboardPlay::HomeBounds(const ClothesTileController& tile) {
    const Rect now = tile.Transform().WorldBounds();
    const Vec2 home = Home(tile);
    return {home.x - now.width / 2, home.y - now.height / 2, now.width, now.height};
}

void ClothesKeyboardPlay::Update(float) {
    if (!game || !pointer) return;
    const bool paused = game->host && game->host->_pauseMiniGame;
    pointer->acceptsKeys = game->state == ClothesGame::State::Active && !paused;
    const auto& tiles = game->clothesTiles;
    if (!pointer->Engaged() || tiles.empty()) {
        steps_.clear();
        liftWhenThere_ = pressWhenSettled_ = false;
        return;
    }
    // A new board starts the ring on its top left piece.
    if (std::find(tiles.begin(), tiles.end(), cursor_) == tiles.end()) cursor_ = tiles.front();
    // A piece folded away leaves a hole once the pile has settled: the ring goes to the nearest piece left.
    if (cursor_->state == ClothesTileState::Collected && game->activeState == ClothesGame::ActiveState::Idle &&
        !pointer->IsDown())
        MoveToNearestPiece();

    // Pressed arrows wait their turn; a held one steps only as fast as the finger goes.
    const bool room =
        pointer->StepRepeats() ? steps_.empty() && !pointer->Gliding() : steps_.size() < MAX_WAITING_STEPS;
    if (const Vec2 step = pointer->ArrowStep(); step != Vec2{} && room) steps_.push_back(step);
    // One piece at a time, and none while the pile settles.
    if (!pointer->Gliding() && !steps_.empty() && game->activeState != ClothesGame::ActiveState::Condensing) {
        TakeStep(steps_.front());
        steps_.pop_front();
    }
    if (pointer->PressedSelect()) {
        if (pointer->IsDown())
            liftWhenThere_ = true;
        else
            pressWhenSettled_ = true;
    }
    // A press while the pile still falls waits for it to settle.
    if (pressWhenSettled_ && !pointer->IsDown() && !pointer->Gliding() && steps_.empty() &&
        game->activeState == ClothesGame::ActiveState::Idle) {
        pointer->JumpTo(Home(*cursor_));
        pointer->Press();
        pressWhenSettled_ = false;
    }
    if (liftWhenThere_ && !pointer->Gliding() && steps_.empty()) {
        pointer->Lift();
        liftWhenThere_ = false;
    }
    pointer->SetCursor(HomeBounds(*cursor_));
}

void ClothesKeyboardPlay::CollectPieces() {
    homes_.clear();
    pieces_.clear();
    for (ClothesTileController* tile : game->clothesTiles) {
        if (tile->state == ClothesTileState::Collected) continue;
        pieces_.push_back(tile);
        homes_.push_back(Home(*tile));
    }
}

void ClothesKeyboardPlay::MoveToNearestPiece() {
    CollectPieces();
    if (pieces_.empty()) return;
    const Vec2 from = Home(*cursor_);
    auto distance = [&](size_t i) { return (homes_[i] - from).Length(); };
    size_t best = 0;
    for (size_t i = 1; i < pieces_.size(); ++i)
        if (distance(i) < distance(best)) best = i;
    cursor_ = pieces_[best];
    pointer->JumpTo(homes_[best]);
}

void ClothesKeyboardPlay::TakeStep(Vec2 direction) {
    // Holes left by folded pieces are passed over.
    CollectPieces();
    const int next = engine::KeyboardPointer::Nearest(Home(*cursor_), direction, homes_);
    if (next < 0) return;
    cursor_ = pieces_[static_cast<size_t>(next)];
    if (pointer->IsDown())
        pointer->GlideTo(Home(*cursor_), GLIDE_SPEED);
    else
        pointer->JumpTo(Home(*cursor_));
}

}  // namespace wenlo
