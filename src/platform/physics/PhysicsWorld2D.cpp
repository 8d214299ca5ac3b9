#include "platform/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <map>

#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"

namespace wenlo::engine {

namespace {
std::map<const Scene*, std::unique_ptr<PhysicsWorld2D>>& Worlds() {
    static std::map<const Scene*, std::unique_ptr<PhysicsWorld2D>> worlds;
    return worlds;
}
uint64_t g_nextSerial = 1;

bool BoundsOverlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Scene& scene) : scene_(scene) {
    lateFrame_ = scene.onLateFrame.Subscribe([this] { Step(); });
}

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
            return;
        }
    c->serial_ = 0;
}

void PhysicsWorld2D::Remove(Collider2D* c) {
    uint64_t serial = c->serial_;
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
    std::vector<Collider2D*> live = colliders_;
    std::vector<ColliderShape2D> shapes;
    std::vector<Rect> bounds;
    shapes.reserve(live.size());
    bounds.reserve(live.size());
    for (Collider2D* c : live) {
        shapes.push_back(c->WorldShape());
        bounds.push_back(shapes.back().Bounds());
    }
    std::set<Pair> now;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (!live[i]->isTrigger && !live[j]->isTrigger) continue;
            if (!BoundsOverlap(bounds[i], bounds[j])) continue;
            if (shapes[i].Overlaps(shapes[j])) now.insert(MakePair(live[i], live[j]));
        }

    std::vector<Pair> exits, enters;
    std::set_difference(contacts_.begin(), contacts_.end(), now.begin(), now.end(), std::back_inserter(exits));
    std::set_difference(now.begin(), now.end(), contacts_.begin(), contacts_.end(), std::back_inserter(enters));

    // Handlers may switch colliders off as they run: each pair is checked again before its
    // event, and a pair joins the contacts only as its enter is raised, so every exit follows
    // an enter.
    for (const Pair& p : exits) contacts_.erase(p);
    for (const Pair& p : exits) {
        Collider2D *a = Find(p.first), *b = Find(p.second);
        if (a && b) a->RaiseExit(b);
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
    ReleaseIfIdle();
}

}  // namespace wenlo::engine
