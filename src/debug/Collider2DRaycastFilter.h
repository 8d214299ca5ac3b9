#pragma once
#include "platform/Component.h"
#include "platform/ui/RaycastFilter.h"

namespace wenlo {

// Only taps inside the object's 2D collider reach it, so a bedroom object reacts to its
// drawn shape and not its whole rectangle.
class Collider2DRaycastFilter : public engine::Component, public engine::RaycastFilter {
public:
    bool IsRaycastLocationValid(engine::Vec2 canvasPoint) override;

private:
    bool warned_ = false;
};

}  // namespace wenlo
