/*
 * Fits the canvas into an output of a given size and converts points both ways, ToCanvas undoing
 * ToOutput with the same scale and margins.
 */
#include "platform/CanvasViewport.h"

#include <algorithm>

#include "platform/Scene.h"

namespace wenlo::engine {

CanvasViewport CanvasViewport::Fit(int outputWidth, int outputHeight) {
    CanvasViewport v;
    // At least one pixel, so an output of size 0 does not give a scale of 0, by which ToCanvas
    // would divide.
    v.outputWidth = std::max(outputWidth, 1);
    v.outputHeight = std::max(outputHeight, 1);
    v.scale = std::min(v.outputWidth / Scene::CANVAS_WIDTH, v.outputHeight / Scene::CANVAS_HEIGHT);
    v.left = (v.outputWidth - Scene::CANVAS_WIDTH * v.scale) * 0.5f;
    v.top = (v.outputHeight - Scene::CANVAS_HEIGHT * v.scale) * 0.5f;
    return v;
}

Vec2 CanvasViewport::ToOutput(Vec2 canvas) const {
    // Canvas y is flipped: y = 0 lands on the bottom edge of the area.
    return {left + canvas.x * scale, top + (Scene::CANVAS_HEIGHT - canvas.y) * scale};
}

Vec2 CanvasViewport::ToCanvas(Vec2 output) const {
    return {(output.x - left) / scale, Scene::CANVAS_HEIGHT - (output.y - top) / scale};
}

Rect CanvasViewport::OutputArea() const {
    return {left, top, Scene::CANVAS_WIDTH * scale, Scene::CANVAS_HEIGHT * scale};
}

}  // namespace wenlo::engine
