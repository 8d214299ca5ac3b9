/*
 * Renders each sound effect into a new mono buffer, sample by sample or through AddStruck, then
 * sets its peak and fades its edges. Because NormalizePeak comes after the layers are summed, the
 * weights inside a sound matter only relative to each other. Noise comes from fixed or passed
 * seeds, so the same arguments give the same sound. PageTurn builds on Whoosh and PaperRustle; the
 * others stand alone.
 */
#include "platform/audio/SynthEffects.h"

#include <cmath>

#include "platform/audio/SynthDsp.h"
#include "platform/audio/SynthVoices.h"

namespace wenlo::engine::synth::effects {

std::vector<float> Bell(float hz, float seconds) {
    std::vector<float> out(SecondsToSamples(seconds));
    AddStruck(out, 0, hz, 1.0f, timbre::BELL, 0.002f, false);
    NormalizePeak(out, 0.8f);
    // No fade-in, so the attack stays sharp; the last 0.15 s goes down to zero in case the note is
    // still ringing.
    FadeEdges(out, 0.0f, 0.15f);
    return out;
}

std::vector<float> Crystal(float hz, float seconds) {
    std::vector<float> out(SecondsToSamples(seconds));
    AddStruck(out, 0, hz, 1.0f, timbre::CRYSTAL, 0.04f, false);
    NormalizePeak(out, 0.8f);
    FadeEdges(out, 0.0f, 0.4f);
    return out;
}

std::vector<float> Click() {
    std::vector<float> out(SecondsToSamples(0.045f));
    NoiseSource noise(3);
    StateVariableFilter band;
    band.Set(2400, 1.2f);
    float tone = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / SAMPLE_RATE;
        // Falls to about 37% after 6 ms, so little is left when the 45 ms buffer ends.
        float env = std::exp(-t / 0.006f);
        // FastSin counts phase in cycles, so 1800 Hz adds 1800 / 44100 of a cycle per sample.
        tone += 1800.0f / SAMPLE_RATE;
        out[i] = env * (0.6f * band.Process(noise.White()).band + 0.4f * FastSin(tone));
    }
    NormalizePeak(out, 0.5f);
    FadeEdges(out, 0.0008f, 0.01f);
    return out;
}

std::vector<float> Whoosh(float seconds, uint32_t seed) {
    std::vector<float> out(SecondsToSamples(seconds));
    NoiseSource noise(seed);
    StateVariableFilter band;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / out.size();
        // The band rises then falls as the air passes; the swell peaks a little before the middle.
        band.Set(350.0f + 2600.0f * std::sin(3.14159f * t), 1.6f);
        // The power 0.8 shifts the peak: it falls where t^0.8 is 0.5, at t = 0.42.
        float env = std::pow(std::sin(3.14159f * std::pow(t, 0.8f)), 2.0f);
        out[i] = env * band.Process(noise.White()).band;
    }
    NormalizePeak(out, 0.7f);
    FadeEdges(out, 0.01f, 0.03f);
    return out;
}

std::vector<float> PaperRustle(float seconds, uint32_t seed) {
    std::vector<float> out(SecondsToSamples(seconds));
    NoiseSource noise(seed);
    OnePole high, low;
    high.SetCutoff(1800);
    low.SetCutoff(7000);
    // Crackle: many tiny grains of noise at random moments and loudness.
    float grain = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / out.size();
        // At 44100 samples a second this chance starts about 176 grains a second. A new grain
        // replaces the level of the old one, between 0.3 and 1.
        if (noise.Uniform() < 0.004f) grain = 0.3f + 0.7f * noise.Uniform();
        // A grain halves in about 460 samples, roughly 10 ms.
        grain *= 0.9985f;
        float shape = std::sin(3.14159f * t);
        float bed = 0.25f * shape;
        // The two filters in series keep mainly the band between 1800 and 7000 Hz.
        out[i] = (grain + bed) * low.LowPass(high.HighPass(noise.White()));
    }
    NormalizePeak(out, 0.6f);
    FadeEdges(out, 0.01f, 0.05f);
    return out;
}

std::vector<float> PageTurn(uint32_t seed) {
    std::vector<float> out = Whoosh(0.55f, seed);
    // The seeds differ by one so that the whoosh, the rustle and the thump do not share the same
    // noise.
    std::vector<float> rustle = PaperRustle(0.35f, seed + 1);
    for (size_t i = 0; i < rustle.size() && i < out.size(); ++i) out[i] += 0.6f * rustle[i];
    // The page lands: a short, dull thump near the end.
    NoiseSource noise(seed + 2);
    OnePole low;
    low.SetCutoff(500);
    size_t land = SecondsToSamples(0.42f);
    // The thump has the last 0.13 s of the 0.55 s buffer to itself and falls to 37% every 25 ms.
    for (size_t i = land; i < out.size(); ++i) {
        float t = static_cast<float>(i - land) / SAMPLE_RATE;
        out[i] += 1.5f * std::exp(-t / 0.025f) * low.LowPass(noise.White());
    }
    // Whoosh was already levelled to 0.7, but the added layers change the peak.
    NormalizePeak(out, 0.7f);
    FadeEdges(out, 0.005f, 0.04f);
    return out;
}

std::vector<float> Purr(float seconds, uint32_t seed) {
    std::vector<float> out(SecondsToSamples(seconds));
    NoiseSource noise(seed);
    OnePole low;
    low.SetCutoff(260);
    const float breath = 1.2f;  // seconds per in or out breath
    float pulsePhase = 0, hum = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / SAMPLE_RATE;
        // A full cycle takes 2.4 s: at t = 3 s the remainder is 0.6, so it is breathing in, and
        // within is 0.5, the middle of that breath.
        bool inhale = std::fmod(t, 2 * breath) < breath;
        float within = std::fmod(t, breath) / breath;
        // The purr is a little faster and quieter breathing in.
        pulsePhase += (inhale ? 27.0f : 23.0f) / SAMPLE_RATE;
        // The fourth power narrows each pulse: the sine's midpoint, 0.5 after scaling, drops to
        // 0.0625. Since the phase is accumulated, the change of rate between breaths causes no
        // jump.
        float pulse = std::pow(0.5f + 0.5f * FastSin(pulsePhase), 4.0f);
        // The sine is near zero at both ends of a breath, which hides the switch in loudness.
        float breathEnv = std::sin(3.14159f * within) * (inhale ? 0.7f : 1.0f);
        hum += 55.0f / SAMPLE_RATE;
        float body = 0.7f * low.LowPass(noise.White()) * 6.0f + 0.3f * FastSin(hum);
        out[i] = breathEnv * pulse * body;
    }
    NormalizePeak(out, 0.7f);
    FadeEdges(out, 0.05f, 0.1f);
    return out;
}

std::vector<float> Pop(float hz) {
    std::vector<float> out(SecondsToSamples(0.12f));
    float phase = 0;
    NoiseSource noise(5);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / SAMPLE_RATE;
        // The pitch jumps up as the film snaps.
        float f = hz * (1.0f + 2.2f * (1.0f - std::exp(-t / 0.012f)));
        // For an hz of 300 the pitch climbs from 300 towards 960. The phase is summed step by step
        // because the frequency changes with each sample.
        phase += f / SAMPLE_RATE;
        float env = std::exp(-t / 0.022f);
        // A burst of noise that fades out linearly over the first 3 ms.
        float snap = t < 0.003f ? noise.White() * (1 - t / 0.003f) : 0.0f;
        out[i] = env * FastSin(phase) + 0.5f * snap;
    }
    NormalizePeak(out, 0.7f);
    FadeEdges(out, 0.0005f, 0.02f);
    return out;
}

std::vector<float> Chime(float hz) {
    std::vector<float> out(SecondsToSamples(3.0f));
    // Root, fifth, octave, each a little later and softer.
    const float ratios[] = {1.0f, 1.4983f, 2.0f};
    // The notes start at 0, 0.09 and 0.18 s with strengths 1, 0.8 and 0.6.
    for (int n = 0; n < 3; ++n)
        AddStruck(out, SecondsToSamples(0.09f * n), hz * ratios[n], 1.0f - 0.2f * n, timbre::CHIME, 0.002f, false);
    NormalizePeak(out, 0.8f);
    FadeEdges(out, 0.0f, 0.3f);
    return out;
}

}  // namespace wenlo::engine::synth::effects
