/*
 * Drives a keyboard-held finger over the massager's shape. Each update decides whether keys count,
 * places the finger once, steers it by the held arrows within the brush's reach, then presses or
 * lifts to match the select key. The wiping itself is left to the game, whose receiver and brush
 * sizes are read here.
 */
#include "games/handson/massager/MassagerKeyboard.h"

#include <algorithm>

#include "games/handson/massager/MassagerGame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo {

engine::Vec2 MassagerKeyboard::NextPosition(engine::Vec2 from, engine::Vec2 held, float dt, engine::Rect area) {
    return engine::KeyboardPointer::Steer(from, held, BRUSH_SPEED, dt, area);
}

engine::Vec2 MassagerKeyboard::BrushSize() const {
    const engine::Vec2 size = game->touchReceiver->Transform().Size();
    // Brush sizes are in texture pixels, so they scale by shown size over texture size: a 40-pixel
    // brush on a 200-pixel texture shown 300 wide spans 60. The floor of 1 prevents division by
    // zero.
    const float width = static_cast<float>(std::max(game->receiverTexture.Width(), 1));
    const float height = static_cast<float>(std::max(game->receiverTexture.Height(), 1));
    return {static_cast<float>(game->brushWidth) * size.x / width,
            static_cast<float>(game->brushHeight) * size.y / height};
}

engine::Rect MassagerKeyboard::Reach() const {
    const engine::Rect shape = game->touchReceiver->Transform().WorldBounds();
    const engine::Vec2 half = BrushSize() * 0.5f;
    return {shape.x - half.x, shape.y - half.y, shape.width + 2 * half.x, shape.height + 2 * half.y};
}

void MassagerKeyboard::Update(float dt) {
    if (!game || !pointer || !game->touchReceiver) return;
    pointer->acceptsKeys = game->state == MassagerGame::State::Active && !(game->host && game->host->_pauseMiniGame);
    if (!pointer->Engaged()) return;
    // The first time, the finger starts in the middle of the shape; later rounds keep its place.
    if (!placed_) {
        pointer->JumpTo(game->touchReceiver->Transform().WorldCenter());
        placed_ = true;
    }
    const engine::Vec2 held = pointer->ArrowsHeld();
    const engine::Vec2 next = NextPosition(pointer->Position(), held, dt, Reach());
    if (next != pointer->Position()) pointer->JumpTo(next);
    // Pressing follows the move, so a new press starts where the finger now stands.
    if (pointer->HoldsSelect() && !pointer->IsDown())
        pointer->Press();
    else if (!pointer->HoldsSelect() && pointer->IsDown())
        pointer->Lift();
    const engine::Vec2 brush = BrushSize();
    pointer->SetCursor({next.x - brush.x / 2, next.y - brush.y / 2, brush.x, brush.y});
}

}  // namespace wenlo
