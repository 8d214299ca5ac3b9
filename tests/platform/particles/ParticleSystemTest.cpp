/*
 * Steps a scene at a fixed frame time and checks the particles a system emits, moves, removes and
 * draws. SetUp turns off automatic start, emission over time and start speed, and gives particles
 * ten seconds to live, so a test sees only what it asks for. Most checks then emit, step and read
 * Particles, whose order the system keeps.
 */
#include <gtest/gtest.h>

#include "platform/Motion.h"
#include "platform/Scene.h"
#include "platform/particles/ParticleSystem.h"

using namespace wenlo::engine;

namespace {

constexpr float FRAME = 1.0f / 60;

ParticleSystem::EmitParams Moving(Vec3 velocity, float lifetime) {
    ParticleSystem::EmitParams p;
    p.velocity = velocity;
    p.startLifetime = lifetime;
    return p;
}

struct Particles : ::testing::Test {
    Scene scene;
    SceneObject* emitterObject = nullptr;
    ParticleSystem* ps = nullptr;

    void SetUp() override {
        // Set up outside the scene because a system plays on awake by default; the flag must be
        // off before Add makes it active.
        auto o = std::make_unique<SceneObject>("Emitter");
        ps = o->AddComponent<ParticleSystem>();
        ps->randomSeed = 7;
        ps->playOnAwake = false;
        ps->rateOverTime = 0;
        ps->startLifetime = 10;
        ps->startSpeed = 0;
        emitterObject = scene.Add(std::move(o));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }
};

}  // namespace

TEST_F(Particles, EmitStopsAtTheMaximumCount) {
    ps->maxParticles = 5;
    ps->Emit(3);
    EXPECT_EQ(ps->ParticleCount(), 3);
    ps->Emit(10);
    EXPECT_EQ(ps->ParticleCount(), 5);
    ps->maxParticles = 2;
    ps->Emit(1);
    // Lowering the limit removes the surplus at the next Emit, and nothing new is added.
    EXPECT_EQ(ps->ParticleCount(), 2);
}

TEST_F(Particles, RateOverTimeEmitsWhilePlayingAndFollowsTheSimulationSpeed) {
    ps->rateOverTime = 30;
    ps->Play();
    Frames(60);
    EXPECT_NEAR(ps->ParticleCount(), 30, 1);
    ps->Clear();
    ps->simulationSpeed = 2;
    // Half a second at double speed is one simulated second, so the count is again about 30.
    Frames(30);
    EXPECT_NEAR(ps->ParticleCount(), 30, 1);
}

TEST_F(Particles, PlayOnAwakeStartsEmittingWhenEnabled) {
    auto o = std::make_unique<SceneObject>("Dust");
    auto* dust = o->AddComponent<ParticleSystem>();
    dust->rateOverTime = 60;
    scene.Add(std::move(o));
    EXPECT_TRUE(dust->IsPlaying());
    Frames(10);
    // Ten frames at 60 a second give about ten particles; the low bound leaves room for the start.
    EXPECT_GT(dust->ParticleCount(), 5);
}

TEST_F(Particles, ParticlesMoveByTheirVelocityAndDieAtTheEndOfTheirLifetimeKeepingTheirOrder) {
    ps->Emit(Moving({60, 0, 0}, 1), 1);
    ps->Emit(Moving({0, 60, 0}, 3), 1);
    ps->Emit(Moving({0, -60, 0}, 3), 1);
    Frames(30);
    ASSERT_EQ(ps->ParticleCount(), 3);
    // Half a second at 60 units a second is 30 units.
    EXPECT_NEAR(ps->Particles()[0].position.x, 30, 0.01f);
    // 61 frames are just over a second, so rounding can't keep the first particle alive.
    Frames(31);
    ASSERT_EQ(ps->ParticleCount(), 2);
    // The upward particle must still come first. Filling the gap with the last particle would put
    // the downward one here.
    EXPECT_GT(ps->Particles()[0].velocity.y, 0);
    EXPECT_LT(ps->Particles()[1].velocity.y, 0);
}

TEST_F(Particles, PauseFreezesStopEndsEmissionButLetsParticlesLive) {
    ps->rateOverTime = 60;
    ps->startSpeed = 60;
    ps->Play();
    Frames(10);
    int count = ps->ParticleCount();
    Vec3 before = ps->Particles()[0].position;
    ps->Pause();
    Frames(10);
    EXPECT_EQ(ps->ParticleCount(), count);
    EXPECT_EQ(ps->Particles()[0].position, before);
    // Play lifts the pause first, so that the Stop after it is seen on a running system: its
    // particles move on, but none are added.
    ps->Play();
    ps->Stop();
    Frames(10);
    // Ten frames at this rate would have added about ten particles, and none is old enough to die.
    EXPECT_EQ(ps->ParticleCount(), count);
    EXPECT_NE(ps->Particles()[0].position, before);
    // With true, Stop also removes the living particles.
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, ParticlesWrittenBackAreSimulatedFromTheirNewState) {
    ps->Emit(4);
    std::vector<Particle> mine;
    ASSERT_EQ(ps->GetParticles(mine), 4);
    for (size_t i = 0; i < mine.size(); ++i) {
        mine[i].position = {static_cast<float>(i) * 10, 0, 0};
        mine[i].velocity = {0, 120, 0};
        mine[i].startColor = Color(1, 0, 0, 0.5f);
    }
    // With no life left, this one is gone after the next step, which leaves three.
    mine[3].remainingLifetime = 0;
    ps->SetParticles(mine, 4);
    scene.Step(0.5f);
    ASSERT_EQ(ps->ParticleCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(ps->Particles()[i].position.x, i * 10.0f, 1e-4f);
        // One step of 0.5 s at 120 units a second gives 60.
        EXPECT_NEAR(ps->Particles()[i].position.y, 60, 1e-3f);
        EXPECT_EQ(ps->CurrentColor(ps->Particles()[i]), Color(1, 0, 0, 0.5f));
    }
    ps->maxParticles = 2;
    // Without a count the whole vector of four is offered, and the limit cuts it to two.
    ps->SetParticles(mine);
    EXPECT_EQ(ps->ParticleCount(), 2);
}

TEST_F(Particles, StartValuesComeFromTheirRangesAndRepeatWithTheSameSeed) {
    ps->startSize = MinMaxFloat(5, 15);
    ps->startColor = MinMaxColor(Color(0, 0, 0, 1), Color(1, 1, 1, 1));
    ps->Emit(50);
    // A copy, kept to compare with the twin's particles later.
    auto first = ps->Particles();
    bool varied = false;
    for (auto& p : first) {
        EXPECT_GE(p.startSize, 5);
        EXPECT_LE(p.startSize, 15);
        varied |= p.startSize != first[0].startSize;
    }
    // Guards against a range that yields the same value each time, which would pass the bounds
    // above.
    EXPECT_TRUE(varied);

    auto o = std::make_unique<SceneObject>("Twin");
    auto* twin = o->AddComponent<ParticleSystem>();
    twin->playOnAwake = false;
    twin->randomSeed = 7;
    twin->startSize = MinMaxFloat(5, 15);
    twin->startColor = ps->startColor;
    scene.Add(std::move(o));
    twin->Emit(50);
    // The twin shares the seed and both ranges but keeps its default lifetime and speed, so only
    // the sizes are compared.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(twin->Particles()[i].startSize, first[i].startSize);
}

TEST_F(Particles, GravityPullsDownInCanvasUnits) {
    ps->gravityModifier = 1;
    ps->Emit(1);
    Frames(60);
    // A modifier of 1 means 981 units per second squared, so after one second the speed is -981
    // and the fall about 490 units.
    EXPECT_NEAR(ps->Particles()[0].velocity.y, -981, 1);
    EXPECT_LT(ps->Particles()[0].position.y, -400);
}

TEST_F(Particles, ShapeSpreadsStartPointsAndDirections) {
    ps->shapeRadius = 50;
    ps->emitOutwards = true;
    ps->startSpeed = 10;
    ps->Emit(100);
    for (auto& p : ps->Particles()) {
        float r = p.position.XY().Length();
        EXPECT_LE(r, 50.001f);
        // Very near the centre the outward direction is poorly defined, so those particles are
        // skipped.
        if (r > 1) {
            EXPECT_GT(Vec2::Dot(p.position.XY(), p.velocity.XY()), 0);
        }
    }
    ps->Clear();
    ps->shapeRadius = 0;
    ps->emitOutwards = false;
    ps->direction = {1, 0};
    // The angle is the full width of the fan, 45 degrees to either side of the direction.
    ps->spreadAngle = 90;
    ps->Emit(100);
    for (auto& p : ps->Particles()) {
        float angle = std::atan2(p.velocity.y, p.velocity.x) * RAD2DEG;
        EXPECT_LE(std::fabs(angle), 45.01f);
    }
}

TEST_F(Particles, DrawItemsAreInCanvasCoordinatesWithLifetimeColourAndSize) {
    emitterObject->Transform().anchoredPosition = {100, 200};
    emitterObject->Transform().localScale = {2, 2};
    ps->colorAtDeath = Color(1, 1, 1, 0);
    ps->sizeAtDeath = 0;
    ParticleSystem::EmitParams at;
    // The depth of -100 must not shift the drawn centre.
    at.position = Vec3{10, 0, -100};
    at.startSize = 8;
    at.startLifetime = 2;
    ps->Emit(at, 1);
    scene.Step(1);
    std::vector<ParticleSystem::DrawItem> items;
    ps->CollectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    Vec2 origin = emitterObject->Transform().WorldPosition();
    // The emitter's scale applies to the offset: 10 × 2 = 20.
    EXPECT_NEAR(items[0].center.x, origin.x + 20, 1e-3f);
    EXPECT_NEAR(items[0].center.y, origin.y, 1e-3f);
    // Halfway through its two-second life the size has gone from 8 to 4, and the scale of 2 makes
    // it 8 again. The alpha is halfway to zero, at 0.5.
    EXPECT_NEAR(items[0].size, 8, 1e-3f);
    EXPECT_NEAR(items[0].color.a, 0.5f, 1e-3f);

    ps->Clear();
    ps->simulationSpace = ParticleSpace::World;
    ps->Emit(1);
    // Moves the emitter after the particle was born. In world space the particle stays where it
    // was emitted, at the old origin.
    emitterObject->Transform().anchoredPosition = {0, 0};
    items.clear();
    ps->CollectDrawItems(items);
    EXPECT_NEAR(items[0].center.x, origin.x, 1e-3f);
}

// Under reduced motion a system emits a quarter as many particles, half as fast; a tap's single
// particle still shows.
TEST_F(Particles, ReducedMotionEmitsAQuarterAsManyAtHalfTheSpeed) {
    // Motion is a static setting, so the destructor resets it on every way out, including the
    // early return of a failed ASSERT.
    struct MotionOff {
        ~MotionOff() { Motion::SetReduced(false); }
    } restore;
    Motion::SetReduced(true);
    ps->rateOverTime = 40;
    ps->Play();
    Frames(60);
    // A quarter of 40 a second leaves about 10 after one second.
    EXPECT_NEAR(ps->ParticleCount(), 10, 1) << "rate over time";
    ps->Stop();
    ps->Clear();
    ps->Emit(Moving({100, 0, 0}, 10), 8);
    // The burst of 8 shrinks to 2, and the given velocity of 100 is halved to 50.
    ASSERT_EQ(ps->ParticleCount(), 2) << "a burst";
    EXPECT_FLOAT_EQ(ps->Particles()[0].velocity.x, 50);
    ps->Clear();
    ps->Emit(1);
    // A quarter of one particle would be none, so a request for one still yields one.
    EXPECT_EQ(ps->ParticleCount(), 1) << "a single particle";

    Motion::SetReduced(false);
    ps->Clear();
    // The same burst in full motion gives all 8 at full speed, so the change above came from the
    // setting alone.
    ps->Emit(Moving({100, 0, 0}, 10), 8);
    ASSERT_EQ(ps->ParticleCount(), 8);
    EXPECT_FLOAT_EQ(ps->Particles()[0].velocity.x, 100);
}
