/*
 * Keeps one world per scene, in a map keyed by the scene, and turns overlaps into enter and exit
 * events. Registering a scene's first collider creates its world, which subscribes Step to the
 * scene's late frame. Step measures the colliders, finds the overlapping pairs and compares them
 * with contacts_, the pairs already reported. Pairs hold serial numbers, so a collider that a
 * handler has unregistered is simply no longer found. busy_ counts the raises under way and holds
 * off the world's release until they have returned.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"

namespace wenlo::engine {

namespace {
std::map<const Scene*, std::unique_ptr<PhysicsWorld2D>>& Worlds() {
    static std::map<const Scene*, std::unique_ptr<PhysicsWorld2D>> worlds;
    return worlds;
}
// Shared by all worlds and counted up from 1, so 0 can mean unregistered and a collider that
// registers again gets a new number.
uint64_t g_nextSerial = 1;

bool BoundsOverlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Scene& scene) : scene_(scene) {
    lateFrame_ = scene.onLateFrame.Subscribe([this] { Step(); });
}

// Defined here because stepShapes_ needs the complete ColliderShape2D, which the header only
// declares.
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D* PhysicsWorld2D::Of(const Scene& scene) {
    auto it = Worlds().find(&scene);
    return it == Worlds().end() ? nullptr : it->second.get();
}

Collider2D* PhysicsWorld2D::OverlapPoint(const Scene& scene, Vec2 canvasPoint) {
    PhysicsWorld2D* w = Of(scene);
    if (!w) return nullptr;
    for (auto it = w->colliders_.rbegin(); it != w->colliders_.rend(); ++it)
        if ((*it)->OverlapPoint(canvasPoint)) return *it;
    return nullptr;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(const Scene& scene, Vec2 canvasPoint) {
    std::vector<Collider2D*> out;
    if (PhysicsWorld2D* w = Of(scene))
        for (Collider2D* c : w->colliders_)
            if (c->OverlapPoint(canvasPoint)) out.push_back(c);
    return out;
}

// Serials 7 and 3 give {3, 7} in either order, so one pair has one entry in contacts_.
PhysicsWorld2D::Pair PhysicsWorld2D::MakePair(const Collider2D* a, const Collider2D* b) {
    return a->serial_ < b->serial_ ? Pair{a->serial_, b->serial_} : Pair{b->serial_, a->serial_};
}

Collider2D* PhysicsWorld2D::Find(uint64_t serial) const {
    auto it = bySerial_.find(serial);
    return it == bySerial_.end() ? nullptr : it->second;
}

bool PhysicsWorld2D::AreTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || !a->serial_ || !b->serial_) return false;
    return contacts_.count(MakePair(a, b)) > 0;
}

void PhysicsWorld2D::Register(Collider2D* c) {
    Scene* scene = c->Owner() ? c->Owner()->GetScene() : nullptr;
    if (!scene || c->serial_) return;
    auto& slot = Worlds()[scene];
    if (!slot) slot = std::make_unique<PhysicsWorld2D>(*scene);
    c->serial_ = g_nextSerial++;
    slot->colliders_.push_back(c);
    slot->bySerial_[c->serial_] = c;
}

void PhysicsWorld2D::Unregister(Collider2D* c) {
    if (!c->serial_) return;
    for (auto& [scene, world] : Worlds())
        if (world->bySerial_.count(c->serial_)) {
            PhysicsWorld2D* w = world.get();
            w->Remove(c);
            w->ReleaseIfIdle();
            // Leave the loop at once: the release may have erased the map entry it stands on.
            return;
        }
    c->serial_ = 0;
}

void PhysicsWorld2D::Remove(Collider2D* c) {
    uint64_t serial = c->serial_;
    // The collider leaves the lists and contacts_ before any exit is raised, so handlers that
    // query the world no longer find it there.
    std::erase(colliders_, c);
    bySerial_.erase(serial);
    std::vector<Collider2D*> others;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->first == serial || it->second == serial) {
            if (Collider2D* o = Find(it->first == serial ? it->second : it->first)) others.push_back(o);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    // A handler may unregister the last collider; its nested release then does nothing, and
    // Unregister releases the world after this call.
    ++busy_;
    for (Collider2D* o : others) {
        if (Find(o->serial_) != o) continue;
        o->RaiseExit(c);
        c->RaiseExit(o);
    }
    --busy_;
    c->serial_ = 0;
}

void PhysicsWorld2D::ReleaseIfIdle() {
    if (busy_ > 0 || !colliders_.empty()) return;
    // Destroys this world; nothing may touch it afterwards.
    Worlds().erase(&scene_);
}

void PhysicsWorld2D::Step() {
    ++busy_;
    std::vector<Collider2D*>& live = stepColliders_;
    // Works on a copy, whose index i also selects the shape and bounds.
    live = colliders_;
    if (stepShapes_.size() < live.size()) stepShapes_.resize(live.size());
    stepBounds_.resize(live.size());
    stepOrder_.clear();
    for (size_t i = 0; i < live.size(); ++i) {
        live[i]->FillWorldShape(stepShapes_[i]);
        stepBounds_[i] = stepShapes_[i].Bounds();
        // A shape that is not a number anywhere overlaps nothing, and must stay out of the sort.
        const Rect& r = stepBounds_[i];
        if (std::isfinite(r.x) && std::isfinite(r.width) && std::isfinite(r.y) && std::isfinite(r.height))
            stepOrder_.push_back(static_cast<uint32_t>(i));
    }
    // Sort and sweep along x: only colliders whose spans on x meet are tested, so the step
    // grows with the colliders rather than with their pairs.
    std::sort(stepOrder_.begin(), stepOrder_.end(),
              [&](uint32_t a, uint32_t b) { return stepBounds_[a].x < stepBounds_[b].x; });
    std::vector<Pair>& now = stepNow_;
    now.clear();
    for (size_t oi = 0; oi < stepOrder_.size(); ++oi) {
        uint32_t i = stepOrder_[oi];
        float right = stepBounds_[i].x + stepBounds_[i].width;
        for (size_t oj = oi + 1; oj < stepOrder_.size(); ++oj) {
            uint32_t j = stepOrder_[oj];
            // In order of left edge, nothing further on can reach back: with i spanning 0 to 10,
            // starts at 8 and 10 are tested and 12 ends the row.
            if (stepBounds_[j].x > right) break;
            if (!live[i]->isTrigger && !live[j]->isTrigger) continue;
            if (!BoundsOverlap(stepBounds_[i], stepBounds_[j])) continue;
            if (stepShapes_[i].Overlaps(stepShapes_[j])) now.push_back(MakePair(live[i], live[j]));
        }
    }
    // set_difference needs both ranges sorted, and contacts_ is already in this order; events then
    // follow the serials instead of positions on x.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair>& exits = stepExits_;
    std::vector<Pair>& enters = stepEnters_;
    exits.clear();
    enters.clear();
    // With contacts {1,2} and {1,3} and now {1,3} and {2,3}, {1,2} exits and {2,3} enters.
    std::set_difference(contacts_.begin(), contacts_.end(), now.begin(), now.end(), std::back_inserter(exits));
    std::set_difference(now.begin(), now.end(), contacts_.begin(), contacts_.end(), std::back_inserter(enters));

    // Handlers may switch colliders off as they run: each pair is checked again before its
    // event, and a pair joins the contacts only as its enter is raised, so every exit follows
    // an enter.
    for (const Pair& p : exits) contacts_.erase(p);
    // The ended pairs are already out of contacts_, so a collider unregistered by a handler here
    // raises no second exit for them through Remove.
    for (const Pair& p : exits) {
        Collider2D *a = Find(p.first), *b = Find(p.second);
        if (a && b) a->RaiseExit(b);
        // Looked up again, as a's handlers may have unregistered either collider.
        a = Find(p.first), b = Find(p.second);
        if (a && b) b->RaiseExit(a);
    }
    for (const Pair& p : enters) {
        Collider2D *a = Find(p.first), *b = Find(p.second);
        if (!a || !b) continue;
        contacts_.insert(p);
        a->RaiseEnter(b);
        a = Find(p.first), b = Find(p.second);
        if (a && b && contacts_.count(p)) b->RaiseEnter(a);
    }
    --busy_;
    // Must come last, since it may destroy this object.
    ReleaseIfIdle();
}

}  // namespace wenlo::engine
