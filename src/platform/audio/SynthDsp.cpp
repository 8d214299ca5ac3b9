/*
 * Finishing steps that work in place on a whole rendered buffer: levelling it, fading its ends and
 * closing it into a loop.
 */
#include "platform/audio/SynthDsp.h"

#include <algorithm>

namespace wenlo::engine::synth {

void NormalizePeak(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // An empty or silent buffer stays as it is, since the gain would divide by almost nothing.
    if (loudest < 1e-9f) return;
    float g = peak / loudest;
    for (float& s : samples) s *= g;
}

void FadeEdges(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds) {
    size_t n = samples.size();
    size_t in = std::min(n, SecondsToSamples(fadeInSeconds));
    size_t out = std::min(n, SecondsToSamples(fadeOutSeconds));
    for (size_t i = 0; i < in; ++i) samples[i] *= SmoothStep01(static_cast<float>(i) / in);
    for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= SmoothStep01(static_cast<float>(i) / out);
}

void FoldIntoLoop(std::vector<float>& samples, size_t overlap) {
    // Beyond half the buffer, the head and the tail would share samples.
    if (overlap == 0 || overlap * 2 > samples.size()) return;
    size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        // Equal power: the head and the tail are unrelated noise, not copies of each other.
        float t = (i + 0.5f) / overlap;
        float head = std::sin(t * 1.5707963f), tail = std::cos(t * 1.5707963f);
        // The result opens with the sample that followed the last one kept, so the jump back to
        // the start is continuous.
        samples[i] = samples[i] * head + samples[length + i] * tail;
    }
    samples.resize(length);
}

}  // namespace wenlo::engine::synth
