/*
 * Checks which points and shapes 2D colliders count as overlapping, and which enter and exit
 * events their contacts raise. A test places colliders in a fresh scene, moves or switches them
 * and steps the scene, which is when new contacts are found. Listeners on both sides append to one
 * shared list, which the test then drains and compares, order included. Shape queries need no
 * step, because they follow the transforms as they stand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/PolygonCollider2D.h"

using namespace wenlo::engine;

namespace {

constexpr float FRAME = 1.0f / 60;

// Outlives the scene of a single test, so the fixture empties it before each one.
std::vector<std::string> g_events;

// Records what a trigger hears, as "Owner+Other" and "Owner-Other".
class Listener : public Component, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D* other) override { g_events.push_back(Owner()->Name() + "+" + other->Owner()->Name()); }
    void OnTriggerExit2D(Collider2D* other) override { g_events.push_back(Owner()->Name() + "-" + other->Owner()->Name()); }
};

// Destroys whatever touches it.
class Eraser : public Component, public ITriggerHandler2D {
public:
    // Runs inside the step that found the contact, so the world loses a collider while it is still
    // raising events.
    void OnTriggerEnter2D(Collider2D* other) override { other->Owner()->Destroy(); }
};

struct Triggers : ::testing::Test {
    Scene scene;
    void SetUp() override { g_events.clear(); }

    template <class C>
    C* Make(const std::string& name, Vec2 at) {
        SceneObject* o = scene.Root().CreateChild(name);
        // Anchoring both corners to the parent's lower left makes the given point the object's
        // canvas position, so tests can compare it directly with the points they probe.
        o->Transform().anchorMin = o->Transform().anchorMax = {0, 0};
        o->Transform().anchoredPosition = at;
        o->AddComponent<Listener>();
        return o->AddComponent<C>();
    }
    // Hands over what was heard since the last call and leaves the list empty, so a check sees
    // only its own step.
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(Triggers, PointsInsideEachShapeInCanvasCoordinates) {
    auto* circle = Make<CircleCollider2D>("Circle", {100, 100});
    circle->radius = 20;
    // The offset puts the centre at (110, 100). With radius 20, x 128 is 18 away and inside, while
    // x 88 is 22 away and outside.
    circle->offset = {10, 0};
    auto* box = Make<BoxCollider2D>("Box", {300, 300});
    box->size = {40, 20};
    // The probe at (338, 300) depends on this turn: scaled but not rotated, the box would reach x
    // 340 and contain it.
    box->Owner()->Transform().rotation = 90;
    box->Owner()->Transform().localScale = {2, 1};
    // A "U": concave, with a notch from the top.
    auto* poly = Make<PolygonCollider2D>("U", {500, 500});
    // Relative to the object, (500, 510) is (0, 10), in the notch between x -10 and 10 above y
    // -10. (520, 525) is (20, 25), inside the right arm.
    poly->SetPoints({{-30, -30}, {30, -30}, {30, 30}, {10, 30}, {10, -10}, {-10, -10}, {-10, 30}, {-30, 30}});

    struct Case {
        Collider2D* c;
        Vec2 p;
        bool inside;
    };
    for (Case c : {Case{circle, {128, 100}, true}, Case{circle, {88, 100}, false}, Case{circle, {110, 119}, true},
                   // Scaled x2 along its own x, then turned upright: 80 tall, 20 wide.
                   Case{box, {300, 338}, true}, Case{box, {311, 300}, false}, Case{box, {338, 300}, false},
                   Case{poly, {480, 480}, true}, Case{poly, {500, 510}, false}, Case{poly, {520, 525}, true},
                   Case{poly, {535, 500}, false}}) {
        EXPECT_EQ(c.c->OverlapPoint(c.p), c.inside) << c.c->Owner()->Name() << " " << c.p.x << "," << c.p.y;
    }
    EXPECT_EQ(PhysicsWorld2D::OverlapPoint(scene, {480, 480}), poly);
    EXPECT_EQ(PhysicsWorld2D::OverlapPoint(scene, {700, 700}), nullptr);
}

TEST_F(Triggers, PolygonPathsOverlappingMakeAHole) {
    auto* ring = Make<PolygonCollider2D>("Ring", {200, 200});
    ring->SetPath(0, {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    // Both paths wind the same way, so the hole comes from the overlap and not from the direction.
    // The centre lies in two paths and is outside; (240, 200) lies only in the outer one and is
    // inside.
    ring->SetPath(1, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    EXPECT_EQ(ring->PathCount(), 2);
    EXPECT_TRUE(ring->OverlapPoint({240, 200}));
    EXPECT_FALSE(ring->OverlapPoint({200, 200}));
}

TEST_F(Triggers, EnterAndExitAreRaisedOnceOnBothSidesAsObjectsMove) {
    auto* finger = Make<CircleCollider2D>("Finger", {0, 0});
    finger->radius = 10;
    auto* cat = Make<BoxCollider2D>("Cat", {200, 200});
    cat->size = {100, 100};
    int eventEnters = 0;
    auto sub = cat->onTriggerEnter.Subscribe([&](Collider2D*) { ++eventEnters; });

    scene.Step(FRAME);
    EXPECT_EQ(Take(), Events{});
    // The finger now reaches x 155 and the cat's left edge is at 150, so they overlap by 5.
    finger->Owner()->Transform().anchoredPosition = {145, 200};
    scene.Step(FRAME);
    EXPECT_EQ(Take(), (Events{"Finger+Cat", "Cat+Finger"}));
    // Still inside the cat, so the contact goes on and no second enter is raised.
    finger->Owner()->Transform().anchoredPosition = {200, 220};
    scene.Step(FRAME);
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(eventEnters, 1);
    EXPECT_TRUE(PhysicsWorld2D::Of(scene)->AreTouching(finger, cat));
    finger->Owner()->Transform().anchoredPosition = {400, 400};
    scene.Step(FRAME);
    EXPECT_EQ(Take(), (Events{"Finger-Cat", "Cat-Finger"}));
}

TEST_F(Triggers, SwitchingAColliderOffLeavesItsContactsAtOnce) {
    auto* finger = Make<CircleCollider2D>("Finger", {100, 100});
    auto* whisker = Make<CircleCollider2D>("Whisker", {120, 100});
    scene.Step(FRAME);
    Take();
    finger->Owner()->SetActive(false);
    // The exit arrives without a step, and only at Whisker: the object that was made inactive
    // hears nothing.
    EXPECT_EQ(Take(), (Events{"Whisker-Finger"}));
    scene.Step(FRAME);
    EXPECT_EQ(Take(), Events{});
    finger->Owner()->SetActive(true);
    scene.Step(FRAME);
    // Finger now comes second although it was created first, so the order of events depends on
    // when a collider was last switched on.
    EXPECT_EQ(Take(), (Events{"Whisker+Finger", "Finger+Whisker"}));
    // Only the collider goes off here. Its object stays active, so unlike above both sides hear
    // the exit.
    whisker->SetEnabled(false);
    EXPECT_EQ(Take(), (Events{"Finger-Whisker", "Whisker-Finger"}));
}

TEST_F(Triggers, TwoSolidCollidersRaiseNothingAgainstEachOther) {
    auto* a = Make<CircleCollider2D>("A", {100, 100});
    auto* b = Make<CircleCollider2D>("B", {110, 100});
    a->isTrigger = b->isTrigger = false;
    scene.Step(FRAME);
    EXPECT_EQ(Take(), Events{});
    // The shapes do overlap; it is the lack of a trigger that keeps the step silent. One trigger
    // in the pair is enough for both sides to be told.
    EXPECT_TRUE(a->Overlaps(*b));
    b->isTrigger = true;
    scene.Step(FRAME);
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(Triggers, AHandlerMayDestroyWhatTouchesIt) {
    auto* bin = Make<CircleCollider2D>("Bin", {100, 100});
    bin->Owner()->AddComponent<Eraser>();
    // Petal and Leaf each lie 30 from Bin and no radius is set, so the contacts rely on a default
    // radius of at least 15.
    Make<CircleCollider2D>("Petal", {130, 100});
    Make<CircleCollider2D>("Leaf", {70, 100});
    scene.Step(FRAME);
    scene.Step(FRAME);
    EXPECT_EQ(scene.FindObject("Petal"), nullptr);
    EXPECT_EQ(scene.FindObject("Leaf"), nullptr);
    EXPECT_NE(scene.FindObject("Bin"), nullptr);
    // The world must also have dropped the destroyed colliders from its own list, leaving Bin's
    // alone.
    EXPECT_EQ(PhysicsWorld2D::Of(scene)->Colliders().size(), 1u);
}

TEST_F(Triggers, CirclesAndPolygonsTouchAtTheirEdges) {
    auto* circle = Make<CircleCollider2D>("C", {100, 100});
    circle->radius = 10;
    auto* box = Make<BoxCollider2D>("B", {125, 100});
    box->size = {20, 20};
    EXPECT_FALSE(circle->Overlaps(*box));
    // The box's left edge moves from 115 to 109, past the circle's right edge at 110.
    box->Owner()->Transform().anchoredPosition = {119, 100};
    EXPECT_TRUE(circle->Overlaps(*box));
    // A small box wholly inside a big polygon still overlaps it.
    auto* big = Make<PolygonCollider2D>("P", {300, 300});
    big->SetPoints({{-100, -100}, {100, -100}, {0, 100}});
    auto* small = Make<BoxCollider2D>("S", {300, 280});
    small->size = {5, 5};
    // No edges cross here, so comparing edges alone would miss the overlap. Asking from both sides
    // checks that the answer doesn't depend on which shape is the caller.
    EXPECT_TRUE(big->Overlaps(*small));
    EXPECT_TRUE(small->Overlaps(*big));
}

TEST_F(Triggers, TheWorldGoesWithTheLastCollider) {
    auto* a = Make<CircleCollider2D>("A", {100, 100});
    // The world exists as soon as a collider does, before any step. Once the last one is gone the
    // lookup gives null, so a pointer to the world must not be kept across that point.
    EXPECT_NE(PhysicsWorld2D::Of(scene), nullptr);
    a->Owner()->Destroy();
    scene.Step(FRAME);
    EXPECT_EQ(PhysicsWorld2D::Of(scene), nullptr);
}
