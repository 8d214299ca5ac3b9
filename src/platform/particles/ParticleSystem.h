#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "platform/particles/Particle.h"

namespace wenlo::engine {

class Material;

enum class ParticleSpace {
    // Positions are relative to the emitter's pivot and move with it.
    Local,
    // Positions are canvas coordinates; particles stay behind when the emitter moves.
    World,
};

// A particle emitter, simulated once per frame after Update (in LateUpdate), so a component
// that edits particles in its Update sees them move in the same frame. Units are canvas units
// and seconds. Particles keep their order: index i stays the same particle until one before it
// dies or the array is replaced.
class ParticleSystem : public Component {
public:
    // Overrides for one Emit call; unset fields come from the system's settings.
    struct EmitParams {
        std::optional<Vec3> position;
        std::optional<Vec3> velocity;
        std::optional<Color> startColor;
        std::optional<float> startSize;
        std::optional<float> startLifetime;
        std::optional<float> rotation;
        // With a position given, still spread the particles over the emitter's shape.
        bool applyShapeToPosition = false;
    };

    // A particle ready to draw: canvas position, diameter in canvas units, degrees, colour.
    struct DrawItem {
        Vec2 center;
        float size;
        float rotation;
        Color color;
    };

    // Seconds of one emission cycle; without looping the system stops emitting after it.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxFloat startLifetime{5};
    MinMaxFloat startSpeed{100};
    MinMaxFloat startSize{20};
    MinMaxFloat startRotation{0};
    MinMaxFloat startAngularVelocity{0};
    MinMaxColor startColor;
    // 1 pulls with 981 canvas units per second squared (9.81 m/s² at 100 units a metre).
    float gravityModifier = 0;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;

    // Particles per second while playing.
    MinMaxFloat rateOverTime{10};

    // Shape: particles start within shapeRadius of the emitter's pivot and head along
    // `direction`, turned by a random angle within ±spreadAngle/2 degrees; with emitOutwards
    // they head away from the centre instead.
    Vec2 direction{0, 1};
    float spreadAngle = 0;
    float shapeRadius = 0;
    bool emitOutwards = false;

    // Colour and size multipliers blended linearly from birth to death.
    Color colorAtBirth = Color::White();
    Color colorAtDeath = Color::White();
    float sizeAtBirth = 1;
    float sizeAtDeath = 1;

    // Drawing.
    Sprite sprite;
    // Not owned; null draws with the default material.
    Material* material = nullptr;

    // 0 picks a seed of its own; any other value makes the emission repeatable.
    uint32_t randomSeed = 0;

    void Play();
    void Pause();
    // Stops emitting; live particles play out unless `clear` is set.
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    bool IsAlive() const { return !particles_.empty() || IsPlaying(); }

    // Emits at once, up to maxParticles. Works while paused (the new particles wait too).
    void Emit(int count);
    void Emit(const EmitParams& params, int count);

    // Advances the particles (and, while playing, emission) by dt seconds times
    // simulationSpeed. The scene calls it each frame; tests and effects may call it directly.
    void Simulate(float dt);

    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Copies the particles into `out` (resized to fit) and returns their count.
    int GetParticles(std::vector<Particle>& out) const;
    // Copies at most `size` particles; returns how many.
    int GetParticles(Particle* out, int size) const;
    // Replaces the particle array with the first `size` entries (all when negative), up to
    // maxParticles. A particle whose remaining lifetime is 0 or less dies in the next step.
    void SetParticles(const std::vector<Particle>& particles, int size = -1);
    void SetParticles(const Particle* particles, int size);

    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;
    // From simulation space to canvas coordinates.
    Vec2 ToCanvas(Vec3 position) const;
    // Every particle as the renderer draws it, oldest first.
    void CollectDrawItems(std::vector<DrawItem>& out) const;

protected:
    // Emits `count` as asked, without the reduced-motion share Emit applies.
    void Spawn(const EmitParams& params, int count);
    void Awake() override;
    void OnEnable() override;
    void LateUpdate(float dt) override;

private:
    enum class State { Stopped, Playing, Paused };

    Particle MakeParticle(const EmitParams* params);
    void TrimToMax();

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    float cycleTime_ = 0;
    float emitAccumulator_ = 0;
    Random random_;
    bool seeded_ = false;
};

}  // namespace wenlo::engine
