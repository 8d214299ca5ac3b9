#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"

namespace wenlo::engine {

class Collider2D;
struct ColliderShape2D;
class Scene;

// The live colliders of one scene and the pairs of them that overlap. It exists while the
// scene has an active collider and checks for contacts once per frame, on the scene's
// onLateFrame (after LateUpdate, before drawing).
class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(Scene& scene);
    ~PhysicsWorld2D();

    // Null while the scene has no active collider.
    static PhysicsWorld2D* Of(const Scene& scene);
    // The last registered active collider containing the point, or null.
    static Collider2D* OverlapPoint(const Scene& scene, Vec2 canvasPoint);
    static std::vector<Collider2D*> OverlapPointAll(const Scene& scene, Vec2 canvasPoint);

    // Raises enter and exit events for pairs that began or stopped overlapping.
    void Step();
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }
    bool AreTouching(const Collider2D* a, const Collider2D* b) const;
    size_t ContactCount() const { return contacts_.size(); }

private:
    friend class Collider2D;
    // Serial numbers in registration order, the lower first, so events come in a fixed order.
    using Pair = std::pair<uint64_t, uint64_t>;
    static Pair MakePair(const Collider2D* a, const Collider2D* b);
    static void Register(Collider2D* c);
    static void Unregister(Collider2D* c);
    Collider2D* Find(uint64_t serial) const;
    void Remove(Collider2D* c);
    // Frees the world once it has no colliders and no raise of its events is under way.
    void ReleaseIfIdle();

    Scene& scene_;
    std::vector<Collider2D*> colliders_;
    std::map<uint64_t, Collider2D*> bySerial_;
    std::set<Pair> contacts_;
    Subscription lateFrame_;
    // The step's working lists, kept between frames so a steady step allocates nothing.
    std::vector<Collider2D*> stepColliders_;
    std::vector<ColliderShape2D> stepShapes_;
    std::vector<Rect> stepBounds_;
    std::vector<uint32_t> stepOrder_;
    std::vector<Pair> stepNow_, stepExits_, stepEnters_;
    // Depth of event raising; the world must outlive every raise it is inside.
    int busy_ = 0;
};

}  // namespace wenlo::engine
