/*
 * Emits, moves and ages particles, and resolves them for drawing. LateUpdate drives Simulate,
 * which ages and moves the live particles and then, while playing, emits new ones through Spawn;
 * Emit adds bursts through the same path in any state. MakeParticle draws the starting values from
 * the system's own random generator and applies the caller's overrides. Positions stay in
 * simulation space until CollectDrawItems or ToCanvas maps them to the canvas. The order of the
 * particle list is kept when particles die, because callers index into it.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Motion.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

namespace wenlo::engine {

namespace {
// Downward acceleration in canvas units per second squared at a gravityModifier of 1.
constexpr float GRAVITY = 981.0f;
// Systems without a randomSeed take successive values, so they differ from each other yet repeat
// from run to run if they are seeded in the same order.
uint32_t g_seedCounter = 0x5eed;

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * DEG2RAD, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// MakeParticle also calls this when particles are emitted before the system wakes. The flag keeps
// the later Awake from restarting the random sequence.
void ParticleSystem::Awake() {
    if (!seeded_) {
        random_.Seed(randomSeed ? randomSeed : g_seedCounter++);
        seeded_ = true;
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        Clear();
        Play();
    }
}

void ParticleSystem::LateUpdate(float dt) { Simulate(dt); }

// From Stopped a new cycle begins; from Paused the cycle time and the fraction of a particle still
// owed carry on.
void ParticleSystem::Play() {
    if (state_ == State::Stopped) {
        cycleTime_ = 0;
        emitAccumulator_ = 0;
    }
    state_ = State::Playing;
}

void ParticleSystem::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

// Ends emission only. Unless `clear` is set, the live particles go on moving and ageing in
// Simulate until they die.
void ParticleSystem::Stop(bool clear) {
    state_ = State::Stopped;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
    emitAccumulator_ = 0;
}

// The random draws happen in a fixed order, and values that `params` replaces are still drawn
// first. Adding, removing or reordering a draw changes all later particles of a seeded system.
Particle ParticleSystem::MakeParticle(const EmitParams* params) {
    if (!seeded_) Awake();
    Particle p;
    Vec2 shapePoint{};
    // The square root evens out the area: a draw of 0.25 gives half the radius, and that inner
    // disc holds a quarter of the whole.
    if (shapeRadius > 0) {
        // Uniform over the disc.
        float r = shapeRadius * std::sqrt(random_.Value());
        float a = random_.Range(0.0f, 2 * PI);
        shapePoint = {r * std::cos(a), r * std::sin(a)};
    }
    Vec2 dir = direction.Normalized();
    // A point exactly at the centre has no outward direction and keeps the configured one.
    if (emitOutwards && shapePoint.SqrLength() > 0) dir = shapePoint.Normalized();
    if (spreadAngle > 0) dir = Rotate(dir, random_.Range(-spreadAngle * 0.5f, spreadAngle * 0.5f));
    Vec2 velocity = dir * startSpeed.Sample(random_);

    // World particles take the owner's transform once, at birth, and do not follow it afterwards.
    // Local ones are mapped in CollectDrawItems instead.
    if (simulationSpace == ParticleSpace::World && Owner()) {
        Affine2 m = Transform().LocalToWorld();
        shapePoint = m.Apply(shapePoint);
        velocity = m.ApplyVector(velocity);
    }
    p.position = shapePoint;
    p.velocity = velocity;
    p.rotation = startRotation.Sample(random_);
    p.angularVelocity = startAngularVelocity.Sample(random_);
    p.startSize = startSize.Sample(random_);
    p.startColor = startColor.Sample(random_);
    p.startLifetime = std::max(0.0f, startLifetime.Sample(random_));

    if (params) {
        if (params->position) {
            Vec3 offset = params->applyShapeToPosition ? p.position : Vec3{};
            // In world space p.position already contains the owner's position, which has to come
            // off to leave the bare shape offset. With the owner at x = 100 and a particle at 105,
            // a requested position of 300 becomes 305, not 405.
            if (params->applyShapeToPosition && simulationSpace == ParticleSpace::World && Owner())
                offset = Vec3(p.position.XY() - Transform().WorldPosition());
            p.position = *params->position + offset;
        }
        if (params->velocity) p.velocity = *params->velocity;
        if (params->startColor) p.startColor = *params->startColor;
        if (params->startSize) p.startSize = *params->startSize;
        if (params->startLifetime) p.startLifetime = std::max(0.0f, *params->startLifetime);
        if (params->rotation) p.rotation = *params->rotation;
    }
    // Set after the overrides, so a lifetime given in `params` also starts in full.
    p.remainingLifetime = p.startLifetime;
    return p;
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

// For bursts asked for by game code. The reduced share is applied here and not in Spawn, because
// Simulate scales its own rate and would otherwise be reduced twice.
void ParticleSystem::Emit(const EmitParams& params, int count) {
    // A burst keeps at least one particle, so a tap still shows.
    if (Motion::Reduced() && count > 0)
        count = std::max(1, static_cast<int>(static_cast<float>(count) * Motion::REDUCED_PARTICLE_SHARE));
    Spawn(params, count);
}

void ParticleSystem::Spawn(const EmitParams& params, int count) {
    // maxParticles may have been lowered since the last call; trimming first keeps `room` from
    // going negative.
    TrimToMax();
    int room = std::max(0, maxParticles) - ParticleCount();
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        particles_.push_back(MakeParticle(&params));
        // Applied after MakeParticle, so it also slows a velocity given in `params`.
        if (Motion::Reduced()) particles_.back().velocity = particles_.back().velocity * Motion::REDUCED_PARTICLE_SPEED;
    }
}

// Cuts from the back of the list, so the particles that come first in it stay.
void ParticleSystem::TrimToMax() {
    size_t limit = static_cast<size_t>(std::max(0, maxParticles));
    if (particles_.size() > limit) particles_.resize(limit);
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Paused || dt <= 0) return;
    float step = dt * std::max(0.0f, simulationSpeed);
    if (step <= 0) return;

    // Stable removal: the game pairs particle i with its own per-particle data.
    std::erase_if(particles_, [step](Particle& p) {
        p.remainingLifetime -= step;
        return p.remainingLifetime <= 0;
    });
    Vec3 gravity{0, -GRAVITY * gravityModifier, 0};
    // Velocity is updated before position. From rest, with a step of 0.1 and a gravityModifier of
    // 1, the velocity becomes -98.1 and the particle falls 9.81 in that step.
    for (Particle& p : particles_) {
        p.velocity = p.velocity + gravity * step;
        p.position = p.position + p.velocity * step;
        p.rotation += p.angularVelocity * step;
    }

    // Particles emitted below are not moved until the next step, since the loop above has already
    // run.
    if (state_ != State::Playing) return;
    float rate = std::max(0.0f, rateOverTime.Sample(random_));
    if (Motion::Reduced()) rate *= Motion::REDUCED_PARTICLE_SHARE;
    emitAccumulator_ += rate * step;
    // Whole particles are emitted and the fraction is carried over. At 10 per second and a step of
    // 0.25, 2.5 are due: 2 appear now and the remaining 0.5 makes it 3 next time.
    int due = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(due);
    if (due > 0) Spawn(EmitParams{}, due);
    // What the emitter cannot take now is dropped, not saved up for a burst later.
    if (ParticleCount() >= maxParticles) emitAccumulator_ = 0;

    cycleTime_ += step;
    // A looping cycle keeps its overshoot: with a duration of 5, a time of 5.2 wraps to 0.2. The
    // test for a positive duration keeps std::fmod from dividing by zero. Without looping, a
    // duration of 0 stops emission after one step.
    if (cycleTime_ >= duration) {
        if (looping)
            cycleTime_ = duration > 0 ? std::fmod(cycleTime_, duration) : 0;
        else
            state_ = State::Stopped;
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return ParticleCount();
}

// Copies at most `size` particles and returns how many were written; `out` needs room for that
// many.
int ParticleSystem::GetParticles(Particle* out, int size) const {
    int n = std::clamp(size, 0, ParticleCount());
    std::copy_n(particles_.begin(), n, out);
    return n;
}

// A negative size means the whole vector, and a size beyond its end is cut to it.
void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    int n = size < 0 ? static_cast<int>(particles.size()) : std::min(size, static_cast<int>(particles.size()));
    SetParticles(particles.data(), n);
}

// Replaces the whole list, keeping no more than maxParticles. Here a negative size counts as 0.
void ParticleSystem::SetParticles(const Particle* particles, int size) {
    int n = std::clamp(size, 0, std::max(0, maxParticles));
    particles_.assign(particles, particles + n);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    return p.startColor * Color::Lerp(colorAtBirth, colorAtDeath, p.NormalizedAge());
}

// The factor runs from sizeAtBirth to sizeAtDeath over the particle's life. A startSize of 20
// going from 1 to 0 is 10 at half age.
float ParticleSystem::CurrentSize(const Particle& p) const {
    return std::max(0.0f, p.startSize * Lerp(sizeAtBirth, sizeAtDeath, p.NormalizedAge()));
}

Vec2 ParticleSystem::ToCanvas(Vec3 position) const {
    if (simulationSpace == ParticleSpace::World || !Owner()) return position.XY();
    return Transform().LocalToWorld().Apply(position.XY());
}

// Appends to `out` without clearing it, so the caller decides whether to start from an empty list.
void ParticleSystem::CollectDrawItems(std::vector<DrawItem>& out) const {
    float scale = 1, turn = 0;
    Affine2 m;
    bool local = simulationSpace == ParticleSpace::Local && Owner();
    if (local) {
        m = Transform().LocalToWorld();
        // A particle has a single size, so an uneven scale becomes the one with equal area: 2 by 8
        // gives sqrt(16) = 4. The absolute value covers mirrored transforms, whose determinant is
        // negative.
        scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        turn = Transform().WorldRotation();
    }
    out.reserve(out.size() + particles_.size());
    for (const Particle& p : particles_) {
        Vec2 c = local ? m.Apply(p.position.XY()) : p.position.XY();
        out.push_back({c, CurrentSize(p) * scale, p.rotation + turn, CurrentColor(p)});
    }
}

}  // namespace wenlo::engine
