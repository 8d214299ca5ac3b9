#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace wenlo::engine::synth {

// The four layers of the room's music. Each is a seamless loop: its last sample leads
// straight into its first.
enum class MusicLayer { Main, Thunder, Waves, Chimes };

const char* ToString(MusicLayer layer);

// Mono samples at SAMPLE_RATE, the same on every run.
std::vector<float> MusicLoop(MusicLayer layer);
// How many samples MusicLoop(layer) gives, known without making them.
size_t MusicLoopLength(MusicLayer layer);

// All four, rendered side by side on worker threads, indexed by the layer's number.
std::array<std::vector<float>, 4> AllMusicLoops();

}  // namespace wenlo::engine::synth
