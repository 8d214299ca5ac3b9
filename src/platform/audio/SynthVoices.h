#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace wenlo::engine::synth {

// One sine component of a struck sound: frequency ratio to the fundamental, level, and the
// time in seconds its level takes to fall to 1/e.
struct Partial {
    float ratio, gain, decay;
};

// Tuned partial sets.
namespace timbre {
// A struck metal bar: bright, short.
extern const std::initializer_list<Partial> BELL;
// A rubbed quartz bowl: pure and long, with a slow beat from a twin fundamental.
extern const std::initializer_list<Partial> CRYSTAL;
// A hanging tube.
extern const std::initializer_list<Partial> CHIME;
}  // namespace timbre

// Adds a struck tone starting at sample `start`. With `wrap` the tail continues from the start
// of the buffer, so a loop's last notes ring on into its beginning.
void AddStruck(std::vector<float>& out, size_t start, float hz, float amplitude,
               std::initializer_list<Partial> partials, float attackSeconds, bool wrap);

// Adds a held tone of a few soft harmonics with slow raised-cosine attack and release.
// It lasts attack + hold + release seconds.
void AddPad(std::vector<float>& out, size_t start, float hz, float amplitude, float attackSeconds,
            float holdSeconds, float releaseSeconds, bool wrap);

}  // namespace wenlo::engine::synth
