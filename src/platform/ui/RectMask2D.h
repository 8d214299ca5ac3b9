#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo::engine {

// Clips the drawing and the taps of everything below it to its rectangle (its axis-aligned
// bounds on the canvas), as a scroll view's viewport does.
class RectMask2D : public Component {
public:
    Rect ClipRect() const;
};

}  // namespace wenlo::engine
