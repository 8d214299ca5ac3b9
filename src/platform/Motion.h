#pragma once

namespace wenlo::engine {

// The player's "Reduced motion" comfort setting, one switch for the whole game. Anything that
// zooms, shakes, glides the view or throws fast particles reads it: with it on, a zoom or glide
// lands at its end at once, a shake stays still, and particle systems emit a quarter as many,
// half as fast (the engine's ParticleSystem does this by itself).
class Motion {
public:
    static bool Reduced() { return reduced_; }
    static void SetReduced(bool reduced) { reduced_ = reduced; }

    // The share of particles emitted, and of their starting speed, under reduced motion.
    static constexpr float REDUCED_PARTICLE_SHARE = 0.25f;
    static constexpr float REDUCED_PARTICLE_SPEED = 0.5f;

private:
    static inline bool reduced_ = false;
};

}  // namespace wenlo::engine
