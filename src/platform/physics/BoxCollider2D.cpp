/*
 * Turns a size and offset in the object's own space into one four-cornered path on the canvas, or
 * no path without an owner.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/RectTransform.h"

namespace wenlo::engine {

void BoxCollider2D::FitToRect() {
    if (!Owner()) return;
    Rect r = Transform().LocalRect();
    size = r.Size();
    offset = r.Center();
}

ColliderShape2D BoxCollider2D::WorldShape() const {
    ColliderShape2D s;
    FillWorldShape(s);
    return s;
}

void BoxCollider2D::FillWorldShape(ColliderShape2D& s) const {
    s.ResetToPaths(Owner() ? 1 : 0);
    if (!Owner()) return;
    Affine2 m = Transform().LocalToWorld();
    // A negative size gives the same box: -100 by 50 yields half extents of 50 and 25.
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    s.paths[0].assign({m.Apply(offset + Vec2{-h.x, -h.y}), m.Apply(offset + Vec2{-h.x, h.y}),
                       m.Apply(offset + Vec2{h.x, h.y}), m.Apply(offset + Vec2{h.x, -h.y})});
}

}  // namespace wenlo::engine
