#pragma once
#include "platform/physics/Collider2D.h"

namespace wenlo::engine {

// A disc; a non-uniform scale keeps it round, sized by the larger axis.
class CircleCollider2D : public Collider2D {
public:
    float radius = 50;
    ColliderShape2D WorldShape() const override;
};

}  // namespace wenlo::engine
