#pragma once
#include "platform/Math.h"

namespace wenlo::engine {

// A component on the same scene object as a graphic can implement this to make only part of
// the graphic's rectangle tappable. The point is in canvas units.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 canvasPoint) = 0;
};

}  // namespace wenlo::engine
