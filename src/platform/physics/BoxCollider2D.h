#pragma once
#include "platform/physics/Collider2D.h"

namespace wenlo::engine {

// A rectangle centred on the offset; it turns and scales with its object.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{100, 100};
    // Matches the object's rectangle.
    void FitToRect();
    ColliderShape2D WorldShape() const override;
    void FillWorldShape(ColliderShape2D& out) const override;
};

}  // namespace wenlo::engine
