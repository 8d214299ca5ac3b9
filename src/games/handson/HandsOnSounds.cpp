/*
 * Synthesizes the cat's and the clothes' sounds from noise, struck partials and decays. Each
 * public method owns one static clip and passes it through Keep, which creates it on the first
 * call and returns the same one afterwards. The sample makers shape a buffer, level its peak and
 * fade its edges last, so that a clip does not begin or end with a click.
 */
#include "games/handson/HandsOnSounds.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthDsp.h"
#include "platform/audio/SynthEffects.h"
#include "platform/audio/SynthVoices.h"

namespace wenlo {

namespace {

using namespace engine::synth;
using Clip = std::shared_ptr<const engine::AudioClip>;

// A marimba-like bar: a strong fundamental with the bar's high fourth partial, both short.
const std::initializer_list<Partial> WOODEN_BAR = {{1.0f, 1.0f, 0.35f}, {3.93f, 0.25f, 0.06f}, {9.2f, 0.05f, 0.02f}};

// Filters noise through a band that slides from 3800 down towards 2000. The fixed seed gives the
// same rustle on every run.
std::vector<float> MakeFurRustle() {
    std::vector<float> out(SecondsToSamples(0.32f));
    NoiseSource noise(23);
    StateVariableFilter band;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(out.size());
        // The brush goes soft-loud-soft and darkens as the finger slows.
        band.Set(3800.0f - 1800.0f * t, 0.9f);
        // The power of 0.6 moves the peak forward to about t = 0.31, a tenth of a second in.
        // 3.14159 lies just below pi, so the sine stays non-negative, as the power of 1.5 needs.
        float env = std::pow(std::sin(3.14159f * std::pow(t, 0.6f)), 1.5f);
        float grain = 0.6f + 0.4f * noise.Uniform();
        out[i] = env * grain * band.Process(noise.White()).band;
    }
    NormalizePeak(out, 0.45f);
    FadeEdges(out, 0.01f, 0.04f);
    return out;
}

std::vector<float> MakeTraceNote() {
    std::vector<float> out(SecondsToSamples(0.9f));
    AddStruck(out, 0, 440.0f, 1.0f, WOODEN_BAR, 0.003f, false);
    NormalizePeak(out, 0.6f);
    FadeEdges(out, 0.0f, 0.2f);
    return out;
}

// Both strikes go into one buffer before the peak is levelled, so 0.7 bounds the mix and not each
// voice. The bar sounds an octave below the bell.
std::vector<float> MakeFoldChime() {
    std::vector<float> out(SecondsToSamples(1.8f));
    AddStruck(out, 0, 880.0f, 1.0f, timbre::BELL, 0.004f, false);
    AddStruck(out, 0, 440.0f, 0.5f, WOODEN_BAR, 0.003f, false);
    NormalizePeak(out, 0.7f);
    FadeEdges(out, 0.0f, 0.3f);
    return out;
}

std::vector<float> MakeClothLanding() {
    std::vector<float> out(SecondsToSamples(0.16f));
    NoiseSource noise(31);
    OnePole low;
    low.SetCutoff(900);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / SAMPLE_RATE;
        // The decay leaves about 1% at the end of the 0.16 seconds.
        float env = std::exp(-t / 0.035f);
        // The phase counts whole turns, adding frequency over sample rate. The pitch sinks from
        // 110 Hz to about 78 Hz by the end, which makes the thud.
        phase += (110.0f - 200.0f * t) / SAMPLE_RATE;
        out[i] = env * (0.6f * low.LowPass(noise.White()) * 3.0f + 0.4f * FastSin(phase));
    }
    NormalizePeak(out, 0.5f);
    FadeEdges(out, 0.002f, 0.03f);
    return out;
}

// Made when first heard, so building the games costs no synthesis.
Clip Keep(Clip& slot, const char* name, float seconds, std::vector<float> (*make)()) {
    // The length is declared before any sample exists, so `seconds` must match what `make`
    // produces, such as 0.32 in both FurRustle and MakeFurRustle.
    if (!slot)
        slot = engine::AudioClip::CreateDeferred(name, static_cast<int64_t>(SecondsToSamples(seconds)), 1,
                                                 engine::AudioClip::DEFAULT_FREQUENCY, make);
    return slot;
}

}  // namespace

Clip HandsOnSounds::FurRustle() {
    static Clip clip;
    return Keep(clip, "cat_fur_rustle", 0.32f, MakeFurRustle);
}

Clip HandsOnSounds::Purr() {
    static Clip clip;
    // The lambda captures nothing, so it converts to the plain function pointer Keep takes; that
    // is why 2.4 is written twice.
    return Keep(clip, "cat_purr", 2.4f, [] { return effects::Purr(2.4f, 17); });
}

Clip HandsOnSounds::TraceNote() {
    static Clip clip;
    return Keep(clip, "clothes_trace_note", 0.9f, MakeTraceNote);
}

Clip HandsOnSounds::FoldChime() {
    static Clip clip;
    return Keep(clip, "clothes_fold_chime", 1.8f, MakeFoldChime);
}

Clip HandsOnSounds::ClothLanding() {
    static Clip clip;
    return Keep(clip, "clothes_landing", 0.16f, MakeClothLanding);
}

}  // namespace wenlo
