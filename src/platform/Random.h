#pragma once
#include <cstdint>
#include <random>

namespace wenlo::engine {

// The game's one seedable generator.
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : engine_(seed) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }
    // Uniform integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Uniform real in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform real in [0, 1].
    float Value();

private:
    std::mt19937 engine_;
};

}  // namespace wenlo::engine
