#include "debug/Collider2DRaycastFilter.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider2D.h"

namespace wenlo {

bool Collider2DRaycastFilter::IsRaycastLocationValid(engine::Vec2 canvasPoint) {
    // The point must land on the rectangle's plane: a rectangle squashed flat (scale 0) has none.
    engine::Affine2 m = Transform().LocalToWorld();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    auto* collider = Owner()->GetComponent<engine::Collider2D>();
    if (!collider || !collider->Enabled()) {
        if (!warned_) engine::LogWarning("Collider2DRaycastFilter on \"" + Owner()->Path() + "\" has no 2D collider");
        warned_ = true;
        return false;
    }
    return collider->OverlapPoint(canvasPoint);
}

}  // namespace wenlo
