/*
 * Holds paths in the object's own space and writes them, shifted by the offset and transformed, to
 * the canvas outline.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>

#include "platform/RectTransform.h"

namespace wenlo::engine {

void PolygonCollider2D::SetPathCount(int count) { paths_.resize(static_cast<size_t>(std::max(0, count))); }

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vec2> none;
    return index >= 0 && index < PathCount() ? paths_[index] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) return;
    // Setting index 3 on a polygon with one path leaves empty paths at 1 and 2, which the shape
    // tests skip.
    if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[index] = std::move(points);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    paths_.clear();
    paths_.push_back(std::move(points));
}

ColliderShape2D PolygonCollider2D::WorldShape() const {
    ColliderShape2D s;
    FillWorldShape(s);
    return s;
}

void PolygonCollider2D::FillWorldShape(ColliderShape2D& s) const {
    s.ResetToPaths(Owner() ? paths_.size() : 0);
    if (!Owner()) return;
    Affine2 m = Transform().LocalToWorld();
    for (size_t i = 0; i < paths_.size(); ++i) {
        std::vector<Vec2>& world = s.paths[i];
        // ResetToPaths keeps the old points of paths that remain, so without this they would pile
        // up from frame to frame.
        world.clear();
        for (Vec2 p : paths_[i]) world.push_back(m.Apply(p + offset));
    }
}

}  // namespace wenlo::engine
