/*
 * Answers point and overlap questions about canvas outlines and passes trigger events on to
 * listeners. A collider builds fresh shapes for a query, rejects distant pairs by their bounding
 * rectangles and leaves the exact test to the shapes, which choose between circle against circle,
 * circle against paths and paths against paths. Touching counts as overlapping in the circle and
 * edge tests. Enabling a collider registers it with the physics world, which then calls RaiseEnter
 * and RaiseExit on it; disabling takes it out again.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace wenlo::engine {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Only a box check, so p must already be known to lie on the line through a and b.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // Each segment's ends lie strictly on opposite sides of the other. For (0,0)-(4,0) and
    // (2,-1)-(2,1) the products are -4, 4, 4 and -4, so they cross.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    if (d1 == 0 && OnSegment(a, b, c)) return true;
    if (d2 == 0 && OnSegment(a, b, d)) return true;
    if (d3 == 0 && OnSegment(c, d, a)) return true;
    if (d4 == 0 && OnSegment(c, d, b)) return true;
    return false;
}

float SegmentDistanceSquared(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.SqrLength();
    // A segment of no length would divide by zero; t stays 0 and the distance is to a.
    float t = len2 > 0 ? Clamp01(Vec2::Dot(p - a, ab) / len2) : 0;
    return (a + ab * t - p).SqrLength();
}

// Includes the edge from the last point back to the first. When fn returns true the walk ends for
// the remaining paths too.
template <class Fn>
void ForEachEdge(const ColliderShape2D& s, Fn fn) {
    for (auto& path : s.paths) {
        size_t n = path.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i)
            if (fn(path[i], path[(i + 1) % n])) return;
    }
}

bool CircleOverlapsPaths(const ColliderShape2D& circle, const ColliderShape2D& poly) {
    if (poly.ContainsPoint(circle.center)) return true;
    bool hit = false;
    float r2 = circle.radius * circle.radius;
    ForEachEdge(poly, [&](Vec2 a, Vec2 b) { return hit = SegmentDistanceSquared(circle.center, a, b) <= r2; });
    return hit;
}

bool PathsOverlap(const ColliderShape2D& a, const ColliderShape2D& b) {
    bool hit = false;
    ForEachEdge(a, [&](Vec2 p, Vec2 q) {
        ForEachEdge(b, [&](Vec2 r, Vec2 s) { return hit = SegmentsIntersect(p, q, r, s); });
        return hit;
    });
    if (hit) return true;
    // No edges cross: one lies wholly inside the other, or they are apart.
    for (auto& path : a.paths)
        if (!path.empty() && b.ContainsPoint(path[0])) return true;
    for (auto& path : b.paths)
        if (!path.empty() && a.ContainsPoint(path[0])) return true;
    return false;
}

}  // namespace

void ColliderShape2D::ResetToPaths(size_t count) {
    isCircle = false;
    center = {};
    radius = 0;
    paths.resize(count);
}

bool ColliderShape2D::ContainsPoint(Vec2 p) const {
    if (isCircle) return (p - center).SqrLength() <= radius * radius;
    bool inside = false;
    for (auto& path : paths) {
        size_t n = path.size();
        if (n < 3) continue;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            Vec2 a = path[i], b = path[j];
            // Counts crossings to the right of p. The first test leaves out horizontal edges, so
            // the division is never by zero. In a square from 0 to 10 with a square path from 4 to
            // 6 inside it, (5,5) crosses at 6 and 10 and is outside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}

bool ColliderShape2D::Overlaps(const ColliderShape2D& other) const {
    if (isCircle && other.isCircle) {
        float r = radius + other.radius;
        return (center - other.center).SqrLength() <= r * r;
    }
    if (isCircle) return CircleOverlapsPaths(*this, other);
    if (other.isCircle) return CircleOverlapsPaths(other, *this);
    return PathsOverlap(*this, other);
}

Rect ColliderShape2D::Bounds() const {
    if (isCircle) return {center.x - radius, center.y - radius, radius * 2, radius * 2};
    bool any = false;
    Vec2 lo, hi;
    for (auto& path : paths)
        for (Vec2 p : path) {
            // The first point seeds both corners, so the origin isn't drawn into the bounds of a
            // shape far from it.
            if (!any) lo = hi = p;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            any = true;
        }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::OverlapPoint(Vec2 canvasPoint) const { return Owner() && WorldShape().ContainsPoint(canvasPoint); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (!Owner() || !other.Owner()) return false;
    ColliderShape2D a = WorldShape(), b = other.WorldShape();
    Rect ra = a.Bounds(), rb = b.Bounds();
    if (ra.x > rb.x + rb.width || rb.x > ra.x + ra.width || ra.y > rb.y + rb.height || rb.y > ra.y + ra.height)
        return false;
    return a.Overlaps(b);
}

void Collider2D::OnEnable() { PhysicsWorld2D::Register(this); }

void Collider2D::OnDisable() { PhysicsWorld2D::Unregister(this); }

void Collider2D::RaiseEnter(Collider2D* other) {
    onTriggerEnter.Raise(other);
    if (!Owner()) return;
    // ITriggerHandler2D is no Component, so a cast across finds the component whose state decides.
    // The check comes just before each call, so a handler switched off by an earlier one is passed
    // over.
    for (auto* h : Owner()->GetComponents<ITriggerHandler2D>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->IsActiveAndEnabled()) h->OnTriggerEnter2D(other);
}

void Collider2D::RaiseExit(Collider2D* other) {
    onTriggerExit.Raise(other);
    if (!Owner()) return;
    for (auto* h : Owner()->GetComponents<ITriggerHandler2D>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->IsActiveAndEnabled()) h->OnTriggerExit2D(other);
}

}  // namespace wenlo::engine
