/*
 * Supplies the puzzle's two sounds. Success takes a bell from the shared synth library, while
 * Failure wraps Knock, which mixes two decaying thuds sample by sample, in a deferred clip that a
 * static keeps for later calls.
 */
#include "games/handson/books/BooksSounds.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthDsp.h"
#include "platform/audio/SynthLibrary.h"

namespace wenlo {

namespace {

// The seventh degree of the melodies sounds at the clip's own pitch.
constexpr float SUCCESS_HZ = 783.99f;
constexpr float KNOCK_SECONDS = 0.28f;

std::vector<float> Knock() {
    using namespace engine::synth;
    std::vector<float> out(SecondsToSamples(KNOCK_SECONDS));
    NoiseSource noise(29);
    StateVariableFilter body;
    body.Set(420, 2.5f);
    float low = 0, high = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        // Two soft thuds a little apart, the second lower: a block that will not fit.
        const float second = t - 0.09f;
        low += 150.0f / SAMPLE_RATE;
        high += 112.0f / SAMPLE_RATE;
        // By 0.09 s the first thud has decayed to about 8 percent (exp(-0.09 / 0.035)), so the
        // second is heard apart from it. Despite its name, high drives the lower tone, 112 against
        // 150.
        float s = std::exp(-t / 0.035f) * (0.7f * FastSin(low) + 0.3f * body.Process(noise.White()).band);
        if (second > 0) s += 0.8f * std::exp(-second / 0.05f) * FastSin(high);
        out[i] = s;
    }
    NormalizePeak(out, 0.55f);
    FadeEdges(out, 0.001f, 0.04f);
    return out;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> BooksSounds::Success() { return engine::SynthLibrary::Bell(SUCCESS_HZ); }

std::shared_ptr<const engine::AudioClip> BooksSounds::Failure() {
    // The length given here must match the buffer Knock fills, so both come from KNOCK_SECONDS.
    static const std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::CreateDeferred(
        "books_knock", static_cast<int64_t>(engine::synth::SecondsToSamples(KNOCK_SECONDS)), 1, engine::AudioClip::DEFAULT_FREQUENCY,
        Knock);
    return clip;
}

}  // namespace wenlo
