#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace wenlo::engine {

class Collider2D;

// A component beside a collider may implement this to hear of other colliders entering and
// leaving it. Only active and enabled handlers are called.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

// A collider's outline in canvas coordinates: a circle, or closed paths (even-odd filled).
struct ColliderShape2D {
    bool isCircle = false;
    Vec2 center;
    float radius = 0;
    std::vector<std::vector<Vec2>> paths;

    bool ContainsPoint(Vec2 p) const;
    // Makes this an outline of `count` paths, keeping the paths' storage; empty for none.
    void ResetToPaths(size_t count);
    bool Overlaps(const ColliderShape2D& other) const;
    Rect Bounds() const;
};

// A 2D area in the object's own space (origin at its pivot, canvas units), placed on the canvas
// by its RectTransform. Once per frame, after LateUpdate, the scene reports which pairs of
// colliders began or stopped overlapping, when at least one of the two is a trigger. A collider
// that is disabled, switched off or destroyed leaves its contacts at once.
class Collider2D : public Component {
public:
    // The engine has no solid bodies; a non-trigger collider only answers point and overlap
    // queries, and still raises events against a trigger.
    bool isTrigger = true;
    Vec2 offset;

    // The other collider, when it enters or leaves this one.
    Event<Collider2D*> onTriggerEnter;
    Event<Collider2D*> onTriggerExit;

    bool OverlapPoint(Vec2 canvasPoint) const;
    bool Overlaps(const Collider2D& other) const;
    Rect WorldBounds() const { return WorldShape().Bounds(); }
    virtual ColliderShape2D WorldShape() const = 0;
    // The same outline into `out`, reusing its storage: the physics step calls this for every
    // collider every frame.
    virtual void FillWorldShape(ColliderShape2D& out) const { out = WorldShape(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void RaiseEnter(Collider2D* other);
    void RaiseExit(Collider2D* other);
    // Set while registered with its scene's physics world.
    uint64_t serial_ = 0;
};

}  // namespace wenlo::engine
