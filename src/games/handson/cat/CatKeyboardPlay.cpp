/*
 * Each frame turns held keys into a simulated finger on the pointer. Keys count only while the
 * game is in one of its two active states and not paused. The hand is placed once and moved by the
 * arrows, then the finger presses, sweeps around it or lifts.
 */
#include "games/handson/cat/CatKeyboardPlay.h"

#include "games/handson/cat/CatGame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo {

using engine::Vec2;

void CatKeyboardPlay::Update(float dt) {
    if (!game || !pointer) return;
    const bool paused = game->host && game->host->_pauseMiniGame;
    const bool playing = game->state == CatGame::State::Active || game->state == CatGame::State::ActiveWait;
    pointer->acceptsKeys = playing && !paused;
    if (!pointer->Engaged()) {
        stroke_ = 0;
        return;
    }
    if (!placed_ && game->catHead) {
        hand_ = game->catHead->Transform().WorldCenter() + Vec2{0, FOREHEAD_HEIGHT};
        placed_ = true;
    }
    // The zero check keeps Normalized from getting an empty vector; normalizing makes diagonals no
    // faster than straight moves.
    if (const Vec2 held = pointer->ArrowsHeld(); held != Vec2{}) {
        hand_ += held.Normalized() * (HAND_SPEED * dt);
        if (reach) {
            const engine::Rect r = reach->Transform().WorldBounds();
            hand_ = {engine::Clamp(hand_.x, r.x, r.x + r.width), engine::Clamp(hand_.y, r.y, r.y + r.height)};
        }
    }
    if (pointer->HoldsSelect()) {
        if (!pointer->IsDown()) {
            stroke_ = 0;
            // The jump comes before the press so that the touch begins at the hand, not where the
            // finger last was.
            pointer->JumpTo(hand_);
            pointer->Press();
        } else {
            // To and fro along the fur.
            stroke_ += strokeDirection_ * STROKE_SPEED * dt;
            // A sweep from -70 to 70 at 200 units per second takes 0.7 seconds. Without the clamp,
            // an overshoot to 75 followed by a shorter step back to 72 would flip the direction
            // again and hold the finger at the edge.
            if (stroke_ > STROKE_REACH || stroke_ < -STROKE_REACH) {
                stroke_ = engine::Clamp(stroke_, -STROKE_REACH, STROKE_REACH);
                strokeDirection_ = -strokeDirection_;
            }
            pointer->JumpTo(hand_ + Vec2{stroke_, 0});
        }
    } else {
        pointer->Lift();
        pointer->JumpTo(hand_);
    }
    pointer->CursorAtFinger();
}

}  // namespace wenlo
