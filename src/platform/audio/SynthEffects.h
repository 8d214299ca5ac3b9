#pragma once
#include <cstdint>
#include <vector>

namespace wenlo::engine::synth {

// The game's sound effects, synthesized: mono samples at SAMPLE_RATE, peaks near 0.8, soft
// edges. Noisy ones take a seed so a variant can be picked without sounding identical.
namespace effects {

// A small struck bell at any pitch, in Hz.
std::vector<float> Bell(float hz, float seconds = 2.5f);
// A singing crystal at any pitch: slow attack, long ring.
std::vector<float> Crystal(float hz, float seconds = 5.0f);
// A soft interface click.
std::vector<float> Click();
// Air moving past: a swept band of noise.
std::vector<float> Whoosh(float seconds = 0.6f, uint32_t seed = 7);
// Dry paper handled.
std::vector<float> PaperRustle(float seconds = 0.5f, uint32_t seed = 11);
// A book page lifted and laid down.
std::vector<float> PageTurn(uint32_t seed = 13);
// A contented cat; a few breaths long, its ends soft so it can repeat.
std::vector<float> Purr(float seconds = 2.4f, uint32_t seed = 17);
// A bubble bursting.
std::vector<float> Pop(float hz = 520.0f);
// A short bright arpeggio on tubes.
std::vector<float> Chime(float hz = 1046.5f);

}  // namespace effects
}  // namespace wenlo::engine::synth
