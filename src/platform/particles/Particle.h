#pragma once
#include <cstdint>

#include "platform/Math.h"
#include "platform/Random.h"

namespace wenlo::engine {

// One live particle, in its system's simulation space (canvas units, y up). Game code may read
// and write these freely through GetParticles and SetParticles.
struct Particle {
    Vec3 position;
    // Canvas units per second.
    Vec3 velocity;
    // Degrees, counter-clockwise.
    float rotation = 0;
    float angularVelocity = 0;
    // Diameter in canvas units.
    float startSize = 10;
    Color startColor = Color::White();
    // Seconds.
    float startLifetime = 1;
    float remainingLifetime = 1;

    // 0 when born, 1 when it dies.
    float NormalizedAge() const {
        return startLifetime > 0 ? Clamp01(1.0f - remainingLifetime / startLifetime) : 1.0f;
    }
};

// A value that is either constant or drawn uniformly from [min, max] for each new particle.
struct MinMaxFloat {
    float min = 0, max = 0;
    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
    constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    bool IsConstant() const { return min == max; }
    float Sample(Random& random) const { return IsConstant() ? min : random.Range(min, max); }
};

// A colour, or a random blend between two colours.
struct MinMaxColor {
    Color min = Color::White(), max = Color::White();
    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}
    constexpr MinMaxColor(Color a, Color b) : min(a), max(b) {}
    bool IsConstant() const { return min == max; }
    Color Sample(Random& random) const { return IsConstant() ? min : Color::Lerp(min, max, random.Value()); }
};

}  // namespace wenlo::engine
