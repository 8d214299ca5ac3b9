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
    if (!Owner()) return s;
    Affine2 m = Transform().LocalToWorld();
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    s.paths.push_back({m.Apply(offset + Vec2{-h.x, -h.y}), m.Apply(offset + Vec2{-h.x, h.y}),
                       m.Apply(offset + Vec2{h.x, h.y}), m.Apply(offset + Vec2{h.x, -h.y})});
    return s;
}

}  // namespace wenlo::engine
