/*
 * Tests the flocking forces and the kaleidoscope's geometry without playing the game. The flock
 * cases build a small live scene, switch on one force or a few, run the three update passes by
 * hand and compare the summed forces of one individual with a worked value. The kaleidoscope cases
 * call its static functions with plain numbers and need no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "games/handson/bubbles/FlockingAlgorithm.h"
#include "games/handson/bubbles/FlockingInfluencer.h"
#include "games/handson/bubbles/Kaleidoscope.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"

using namespace wenlo;
using engine::Vec2;

namespace {

// Every force off and no randomness, so a case switches on only the rule it is about.
FlockingParameters Silent() {
    FlockingParameters p;
    p.randomness = 0;
    p.rotationForce = p.gravityForce = p.repulsorForce = p.screenForce = 0;
    p.alignmentForce = p.cohesionForce = p.separationForce = 0;
    p.attractorAlignmentForce = p.attractorCohesionForce = p.attractorSeparationForce = 0;
    return p;
}

// One flock in a live scene, with a centre, a repulsor and an attractor that a case may place.
struct Flock {
    // Declared before the scene, so it is constructed first and destroyed after it.
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* root = nullptr;
    FlockingAlgorithm* flock = nullptr;
    FlockingInfluencer* repulsor = nullptr;
    FlockingInfluencer* attractor = nullptr;

    Flock() {
        auto owner = std::make_unique<engine::SceneObject>("Flock");
        flock = owner->AddComponent<FlockingAlgorithm>();
        // The scene takes ownership here; root and flock stay usable as plain pointers because the
        // object itself does not move.
        root = scene.Add(std::move(owner));
    }
    void AddCentre(Vec2 at) {
        engine::SceneObject* c = root->CreateChild("Centre");
        c->Transform().anchoredPosition = at;
        flock->rotationCentres.push_back(c);
    }
    FlockingInfluencer* AddInfluencer(Vec2 at, float force) {
        engine::SceneObject* o = root->CreateChild("Influencer");
        o->Transform().anchoredPosition = at;
        auto* influencer = o->AddComponent<FlockingInfluencer>();
        influencer->force = force;
        return influencer;
    }
    // The forces of individual 0 after one frame, summed.
    Vec2 Sum(size_t i = 0) {
        // The passes run in order over the whole flock: pass 2 finishes for each individual before
        // pass 3 touches one, so no individual reacts to a neighbour that has already been
        // advanced in the same frame. The forces are still readable after pass 3, which is what
        // the sum relies on. Every call plays one more frame of 1/60 s.
        flock->UpdatePass1();
        for (size_t k = 0; k < flock->Count(); ++k) {
            FlockingIndividual& each = flock->GetIndividual(k);
            flock->UpdatePass2(each, each.localPosition, each.position, each.velocity);
        }
        for (size_t k = 0; k < flock->Count(); ++k) flock->UpdatePass3(flock->GetIndividual(k), 1.0f / 60);
        Vec2 sum;
        for (Vec2 f : flock->GetIndividual(i).GetForces()) sum += f;
        return sum;
    }
};

// Screen position (350, 600): well inside the border unless a case moves it.
constexpr Vec2 MIDDLE{350, 600};

}  // namespace

TEST(FlockingRules, EachRuleAloneGivesItsOwnForce) {
    struct Case {
        const char* rule;
        void (*setUp)(Flock&);
        Vec2 expected;
    };
    // The falloff at 100 units with a reach of 700: 1 - 10000 / 490000, about 0.98. Gravity of 75
    // therefore gives about 73.5, and the swirl of 125 about 122.4.
    const float near = 1 - 100.0f * 100 / (700 * 700);
    const Case cases[] = {
        {"gravity pulls towards a centre, less the farther it is",
         [](Flock& f) {
             f.flock->parameters.gravityForce = 75;
             f.AddCentre({100, 0});
         },
         Vec2{near * 75, 0}},
        {"the swirl runs across the pull",
         [](Flock& f) {
             f.flock->parameters.rotationForce = 125;
             f.AddCentre({100, 0});
         },
         Vec2{0, near * 125}},
        {"a repulsor pushes along its own position from the origin",
         [](Flock& f) {
             f.flock->parameters.repulsorForce = 100;
             f.AddInfluencer({100, 0}, 2);
             // No centre is added in this case, so the influencer is the root's first child.
             f.flock->repulsors.push_back(f.root->Child(0)->GetComponent<FlockingInfluencer>());
         },
         Vec2{100 * near * 2 * 100, 0}},
        {"repulsors switched off by a zero reach",
         [](Flock& f) {
             f.flock->parameters.repulsorForce = 100;
             f.flock->parameters.repulsorDistance = 0;
             // The same repulsor as in the case before; the zero reach alone has to silence it,
             // without a division by zero leaking into the sum.
             f.flock->repulsors.push_back(f.AddInfluencer({100, 0}, 2));
         },
         Vec2{}},
        {"the border pushes in and along",
         [](Flock& f) {
             f.flock->parameters.screenForce = 150;
             // Only the screen position moves; the local position stays at the origin. At x = 50
             // the expected weight is 0.75, which gives 112.5 on both axes: inwards along x and
             // along the border in y.
             f.flock->GetIndividual(0).position = {50, 600};
         },
         Vec2{0.75f * 150, 0.75f * 150}},
        {"the border switched off by a zero width",
         [](Flock& f) {
             f.flock->parameters.screenForce = 150;
             f.flock->parameters.screenDistance = 0;
             f.flock->GetIndividual(0).position = {50, 600};
         },
         Vec2{}},
        {"alignment matches a neighbour's heading",
         [](Flock& f) {
             f.flock->parameters.alignmentForce = 15;
             // The neighbour moves at 40 but the expected force is 15, so its heading counts and
             // its speed does not.
             f.flock->CreateIndividual({200, 0}, MIDDLE, {0, 40});
         },
         Vec2{0, 15}},
        {"a still neighbour gives no heading: a zero vector normalizes to zero",
         [](Flock& f) {
             f.flock->parameters.alignmentForce = 15;
             f.flock->CreateIndividual({200, 0}, MIDDLE, {0, 0});
         },
         Vec2{}},
        {"cohesion moves towards neighbours",
         [](Flock& f) {
             f.flock->parameters.cohesionForce = 15;
             // The distance of 300 does not scale the pull: the expected force is the full 15
             // along the direction to the neighbour.
             f.flock->CreateIndividual({0, 300}, MIDDLE, {0, 0});
         },
         Vec2{0, 15}},
        {"separation moves away from a close one",
         [](Flock& f) {
             f.flock->parameters.separationForce = 67;
             f.flock->CreateIndividual({60, 0}, MIDDLE, {0, 0});
         },
         Vec2{-67, 0}},
        {"the finger's attractor is followed and kept off",
         [](Flock& f) {
             f.flock->parameters.attractorAlignmentForce = 15;
             f.flock->parameters.attractorSeparationForce = 67;
             f.attractor = f.AddInfluencer({60, 0}, 1);
             // The attractor's velocity is set by hand because nothing drags it here. Alignment
             // follows its heading for +15 in y, while separation pushes away from x = 60 for -67
             // in x.
             f.attractor->SetFlockingVelocity({0, 5});
             f.flock->attractors.push_back(f.attractor);
         },
         Vec2{-67, 15}},
        {"an attractor without force is ignored",
         [](Flock& f) {
             f.flock->parameters.attractorCohesionForce = 15;
             f.flock->attractors.push_back(f.AddInfluencer({0, 300}, 0));
         },
         Vec2{}},
    };
    for (const Case& c : cases) {
        Flock f;
        f.flock->parameters = Silent();
        // Individual 0 has to exist before the set-up runs, since the border cases move it and the
        // neighbour cases add individual 1 beside it.
        f.flock->CreateIndividual({0, 0}, MIDDLE, {0, 0});
        c.setUp(f);
        const Vec2 sum = f.Sum();
        EXPECT_NEAR(sum.x, c.expected.x, 1e-2f) << c.rule;
        EXPECT_NEAR(sum.y, c.expected.y, 1e-2f) << c.rule;
    }
}

TEST(FlockingRules, TwoIndividualsAtTheSamePointArePushedApart) {
    Flock f;
    f.flock->parameters = Silent();
    f.flock->parameters.separationForce = 67;
    f.flock->CreateIndividual({10, 10}, MIDDLE, {0, 0});
    f.flock->CreateIndividual({10, 10}, MIDDLE, {0, 0});
    // Each call runs another frame, so a and b come from consecutive frames, not from the same
    // one.
    const Vec2 a = f.Sum(0), b = f.Sum(1);
    // With no distance between them there is no direction to normalize, yet both must still get
    // the full push of 67 instead of zero.
    EXPECT_NEAR(a.Length(), 67, 1e-3f);
    EXPECT_NEAR(b.Length(), 67, 1e-3f);
    // A frame of those pushes leaves them at different points.
    EXPECT_GT(((Vec2{10, 10} + a) - (Vec2{10, 10} + b)).Length(), 1.0f);
}

TEST(FlockingRules, ANewIndividualGetsItsPushAtOnce) {
    Flock f;
    f.flock->parameters = Silent();
    f.flock->parameters.initialDirection = {0, 2};
    const FlockingIndividual& individual = f.flock->CreateIndividual({0, 0}, MIDDLE, {0, 0});
    // Read before any update pass has run, so the push must have been stored by the creation
    // itself.
    ASSERT_FALSE(individual.GetForces().empty());
    EXPECT_NEAR(individual.GetForces()[0].x, 0, 1e-4f);
    EXPECT_NEAR(individual.GetForces()[0].y, 750, 1e-3f);
}

TEST(FlockingRules, ACycleOfIndividualsReusesItsRoomWithoutGrowing) {
    Flock f;
    f.AddCentre({100, 0});
    f.flock->Reserve(8);
    // Taken after the reservation and before the first individual, so growth in any of the three
    // cycles would show at the end.
    const size_t capacity = f.flock->individuals.capacity();
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Starts each cycle from an empty flock; without it the count would climb to 16 and 24
        // instead of staying at 8.
        f.flock->Initialize();
        for (int i = 0; i < 8; ++i) f.flock->CreateIndividual({static_cast<float>(i), 0}, MIDDLE, {});
        f.Sum();
        EXPECT_EQ(f.flock->Count(), 8u);
    }
    EXPECT_EQ(f.flock->individuals.capacity(), capacity);
}

TEST(Kaleidoscope, PointsFoldBackIntoTheFirstWedge) {
    const float w = Kaleidoscope::WedgeAngle(8);
    struct Case {
        float angle;  // in wedges
        float folded;
        int steps;
    };
    // Folding turns the point back by whole wedges and does not mirror it: 3.25 wedges becomes
    // 0.25 after 3 steps, where a mirror would give 0.75. A negative angle wraps round the circle
    // first, so -0.5 is the same as 7.5 and folds to 0.5 after 7 steps.
    for (auto c : {Case{0.2f, 0.2f, 0}, Case{1.5f, 0.5f, 1}, Case{7.5f, 0.5f, 7}, Case{-0.5f, 0.5f, 7},
                   Case{3.25f, 0.25f, 3}}) {
        const Vec2 p{200 * std::cos(c.angle * w), 200 * std::sin(c.angle * w)};
        const Kaleidoscope::Fold fold = Kaleidoscope::FoldIntoFirstWedge(p, w);
        EXPECT_EQ(fold.steps, c.steps) << c.angle;
        EXPECT_NEAR(fold.position.x, 200 * std::cos(c.folded * w), 1e-2f) << c.angle;
        EXPECT_NEAR(fold.position.y, 200 * std::sin(c.folded * w), 1e-2f) << c.angle;
        // Drawn again one wedge on per step, the folded point is where the petal was.
        const Vec2 back = Kaleidoscope::Rotate(fold.position, w * static_cast<float>(fold.steps));
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
    // The origin has no angle, so it must come back with no steps.
    EXPECT_EQ(Kaleidoscope::FoldIntoFirstWedge({0, 0}, w).steps, 0) << "the origin stays";
}

TEST(Kaleidoscope, ACycleFadesInOverItsFirstThirdAndOutOverTheRest) {
    struct Case {
        float timeLeft, alpha;
    };
    // For a cycle of 12 s with a peak of 0.25 the fade-in takes 4 s. With 10 s left, 2 s have
    // passed, half the rise, so 0.125; with 8 s left the peak is reached; with 4 s left half of
    // the 8 s fade-out remains, again 0.125. A time below zero stays at 0 and does not turn
    // negative.
    for (auto c : {Case{12, 0}, Case{10, 0.125f}, Case{8, 0.25f}, Case{4, 0.125f}, Case{0, 0}, Case{-0.5f, 0}})
        EXPECT_NEAR(Kaleidoscope::CycleAlpha(12, c.timeLeft, 0.25f), c.alpha, 1e-5f) << c.timeLeft << " s left";
    EXPECT_EQ(Kaleidoscope::CycleAlpha(0, 0, 0.25f), 0) << "a cycle of no length shows nothing";
}
