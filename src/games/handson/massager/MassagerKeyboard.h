#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class KeyboardPointer;
}

class MassagerGame;

// The shape rubbed with keys, through the keyboard's finger: the arrows move it at a steady
// speed and a held Space (or Return) keeps it down, so the brush wipes wherever it passes, as a
// finger held on the glass and moved. Held still it wipes nothing, as a still finger. The ring
// stands round the brush, and the finger keeps within reach of the shape.
class MassagerKeyboard : public engine::Component {
public:
    // Canvas units per second.
    static constexpr float BRUSH_SPEED = 320;

    MassagerGame* game = nullptr;
    engine::KeyboardPointer* pointer = nullptr;

    // Where the arrows held along each axis (-1, 0 or 1) take the finger from `from` in `dt`,
    // kept within `area`.
    static engine::Vec2 NextPosition(engine::Vec2 from, engine::Vec2 held, float dt, engine::Rect area);

protected:
    void Update(float dt) override;

private:
    // The shape's rectangle, grown by half the brush each way: every pixel stays in reach.
    engine::Rect Reach() const;
    engine::Vec2 BrushSize() const;

    bool placed_ = false;
};

}  // namespace wenlo
