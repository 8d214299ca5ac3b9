#pragma once
#include <array>

#include "platform/Math.h"

namespace wenlo::engine {

class SceneObject;

// Placement of a scene object inside its parent's rectangle, in canvas units (y grows upwards).
// The size is the parent's size times (anchorMax - anchorMin) plus sizeDelta; the pivot sits at
// anchoredPosition from the anchor point. A root object is placed at anchoredPosition directly.
class RectTransform {
public:
    explicit RectTransform(SceneObject* owner) : owner_(owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 localScale{1, 1};
    // Degrees about z, counter-clockwise.
    float rotation = 0;

    void SetSize(Vec2 size) { sizeDelta = size; }
    // Fills the parent, with margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    Vec2 Size() const;
    // The rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const;
    Affine2 LocalToParent() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vec2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
    void SetWorldPosition(Vec2 world);
    // Rotation in the world, accumulated over the parents.
    float WorldRotation() const;
    Vec2 WorldScale() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldBounds() const;
    Vec2 WorldCenter() const;
    bool ContainsWorldPoint(Vec2 world) const;

private:
    Vec2 ParentSize() const;
    Vec2 ParentRectMin() const;
    SceneObject* owner_;
};

}  // namespace wenlo::engine
