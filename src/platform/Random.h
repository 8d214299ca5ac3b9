#pragma once
#include <cstdint>
#include <random>

namespace wenlo::engine {

// The game's one seedable generator.
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : engine_(seed) {}
    // Ignored once the seed is pinned, so a run started with a chosen seed keeps it.
    void Seed(uint32_t seed) {
        if (!pinned_) engine_.seed(seed);
    }
    void PinSeed(uint32_t seed) {
        engine_.seed(seed);
        pinned_ = true;
    }
    // Uniform integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Uniform real in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform real in [0, 1].
    float Value();

private:
    std::mt19937 engine_;
    bool pinned_ = false;
};

}  // namespace wenlo::engine
