#include "games/handson/massager/MassagerSounds.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthDsp.h"

namespace wenlo {

namespace {

constexpr float HUM_SECONDS = 1.2f;

std::vector<float> MakeHum() {
    constexpr float TAU = 6.2831853f;
    const size_t n = engine::synth::SecondsToSamples(HUM_SECONDS);
    std::vector<float> samples(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / engine::AudioClip::DEFAULT_FREQUENCY;
        // A low motor note and its soft octave, wobbling a little like a hand-held motor.
        const float wobble = 1 + 0.25f * std::sin(TAU * 7 * t);
        const float tone = std::sin(TAU * 98 * t) + 0.35f * std::sin(TAU * 196 * t) + 0.12f * std::sin(TAU * 294 * t);
        samples[i] = tone * wobble;
    }
    engine::synth::NormalizePeak(samples, 0.35f);
    engine::synth::FadeEdges(samples, 0.08f, 0.25f);
    return samples;
}

}  // namespace

// Made when first heard, so building the game costs no synthesis.
std::shared_ptr<const engine::AudioClip> MassagerSounds::Hum() {
    static const std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::CreateDeferred(
        "massager_hum", static_cast<int64_t>(engine::synth::SecondsToSamples(HUM_SECONDS)), 1,
        engine::AudioClip::DEFAULT_FREQUENCY, MakeHum);
    return clip;
}

}  // namespace wenlo
