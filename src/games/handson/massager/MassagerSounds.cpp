#include "games/handson/massager/MassagerSounds.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthDsp.h"

namespace wenlo {

std::shared_ptr<const engine::AudioClip> MassagerSounds::Hum() {
    static const std::shared_ptr<const engine::AudioClip> clip = [] {
        constexpr float SECONDS = 1.2f;
        constexpr float TAU = 6.2831853f;
        const size_t n = engine::synth::SecondsToSamples(SECONDS);
        std::vector<float> samples(n);
        for (size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / engine::AudioClip::DEFAULT_FREQUENCY;
            // A low motor note and its soft octave, wobbling a little like a hand-held motor.
            const float wobble = 1 + 0.25f * std::sin(TAU * 7 * t);
            const float tone =
                std::sin(TAU * 98 * t) + 0.35f * std::sin(TAU * 196 * t) + 0.12f * std::sin(TAU * 294 * t);
            samples[i] = tone * wobble;
        }
        engine::synth::NormalizePeak(samples, 0.35f);
        engine::synth::FadeEdges(samples, 0.08f, 0.25f);
        return engine::AudioClip::Create("massager_hum", std::move(samples));
    }();
    return clip;
}

}  // namespace wenlo
