#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace wenlo::engine {

// One or more closed paths; where paths overlap the inner part is a hole (even-odd).
class PolygonCollider2D : public Collider2D {
public:
    int PathCount() const { return static_cast<int>(paths_.size()); }
    // Paths added are empty; removed ones are dropped.
    void SetPathCount(int count);
    const std::vector<Vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);
    // Makes the collider this single path.
    void SetPoints(std::vector<Vec2> points);
    ColliderShape2D WorldShape() const override;
    void FillWorldShape(ColliderShape2D& out) const override;

private:
    std::vector<std::vector<Vec2>> paths_;
};

}  // namespace wenlo::engine
