/*
 * Turns anchors, pivot, offsets, scale and rotation into sizes, matrices and world-space shapes.
 * Nothing is cached: Size asks the parent for its size, which asks its own parent in turn, and
 * LocalToWorld multiplies the matrices up to the root. Corners, bounds, centre and the hit test
 * build on these, so a changed field shows in the next call.
 */
#include "platform/RectTransform.h"

#include "platform/SceneObject.h"

namespace wenlo::engine {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a parent 200 wide, margins of 10 left and 30 right give a width of 160 centred 10 left of
    // the middle, so it spans 10 to 170.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Vec2 RectTransform::ParentSize() const {
    SceneObject* p = owner_ ? owner_->Parent() : nullptr;
    return p ? p->Transform().Size() : Vec2{};
}

Vec2 RectTransform::ParentRectMin() const {
    SceneObject* p = owner_ ? owner_->Parent() : nullptr;
    return p ? p->Transform().LocalRect().Min() : Vec2{};
}

Vec2 RectTransform::Size() const {
    Vec2 ps = ParentSize();
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::LocalRect() const {
    Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Affine2 RectTransform::LocalToParent() const {
    Vec2 position = anchoredPosition;
    if (owner_ && owner_->Parent()) {
        Vec2 ps = ParentSize();
        Vec2 anchor{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
        // Parent space has its origin at the parent's pivot, so the anchor, a fraction of the
        // parent's size, is counted from the parent's lower-left corner.
        position = ParentRectMin() + Vec2::Scale(ps, anchor) + anchoredPosition;
    }
    return Affine2::Translate(position) * Affine2::Rotate(rotation) * Affine2::Scale(localScale);
}

Affine2 RectTransform::LocalToWorld() const {
    Affine2 m = LocalToParent();
    for (SceneObject* p = owner_ ? owner_->Parent() : nullptr; p; p = p->Parent())
        m = p->Transform().LocalToParent() * m;
    return m;
}

void RectTransform::SetWorldPosition(Vec2 world) {
    Vec2 current = WorldPosition();
    // Taking out this object's own matrix leaves that of its ancestors. The move is then converted
    // as a vector, so the ancestors' translation does not enter into it.
    Affine2 parentToWorld = LocalToWorld() * LocalToParent().Inverse();
    Vec2 delta = parentToWorld.Inverse().ApplyVector(world - current);
    anchoredPosition += delta;
}

float RectTransform::WorldRotation() const {
    float r = rotation;
    for (SceneObject* p = owner_ ? owner_->Parent() : nullptr; p; p = p->Parent()) r += p->Transform().rotation;
    return r;
}

Vec2 RectTransform::WorldScale() const {
    Vec2 s = localScale;
    for (SceneObject* p = owner_ ? owner_->Parent() : nullptr; p; p = p->Parent())
        s = Vec2::Scale(s, p->Transform().localScale);
    return s;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    Affine2 m = LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::WorldBounds() const {
    auto c = WorldCorners();
    Vec2 lo = c[0], hi = c[0];
    // Under rotation the box grows: a 100 × 100 square turned by 45 degrees has bounds about 141
    // on a side.
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::WorldCenter() const { return LocalToWorld().Apply(LocalRect().Center()); }

// Testing in local space keeps the test exact for a rotated rectangle, where WorldBounds would
// also take in the empty corners.
bool RectTransform::ContainsWorldPoint(Vec2 world) const { return LocalRect().Contains(WorldToLocal().Apply(world)); }

}  // namespace wenlo::engine
