/*
 * Places a circle on the canvas from a local offset and radius.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/RectTransform.h"

namespace wenlo::engine {

ColliderShape2D CircleCollider2D::WorldShape() const {
    ColliderShape2D s;
    s.isCircle = true;
    if (!Owner()) return s;
    Affine2 m = Transform().LocalToWorld();
    // Lengths of the matrix's two axes: scales of 2 and 1 turn radius 50 into 100.
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    s.center = m.Apply(offset);
    s.radius = std::fabs(radius) * std::max(sx, sy);
    return s;
}

}  // namespace wenlo::engine
