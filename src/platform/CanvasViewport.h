#pragma once
#include "platform/Math.h"

namespace wenlo::engine {

// Where the reference canvas sits in the output: scaled to fit, centred, letterboxed.
// The one place that converts between output pixels (origin top-left, y down) and canvas
// units (origin lower-left, y up); drawing and input both go through it.
struct CanvasViewport {
    // Output pixels per canvas unit.
    float scale = 1;
    // Output pixel of the canvas's top-left corner.
    float left = 0, top = 0;
    int outputWidth = 0, outputHeight = 0;

    static CanvasViewport Fit(int outputWidth, int outputHeight);

    Vec2 ToOutput(Vec2 canvas) const;
    Vec2 ToCanvas(Vec2 output) const;
    // The canvas area in output pixels: x, y of the top-left corner, width, height.
    Rect OutputArea() const;
};

}  // namespace wenlo::engine
