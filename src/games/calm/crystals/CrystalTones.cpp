/*
 * Synthesizes the crystals' bell notes, the failure tone and the final chord as mono sample
 * buffers. Tone, Failure and FinalChord each hand out a shared clip, kept in a static after the
 * first request, whose samples come from the matching Make function. MakeBell and MakeChord both
 * build on AddBell, then scale the peak and fade the edges.
 */
#include "games/calm/crystals/CrystalTones.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "audio/AudioUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthDsp.h"

namespace wenlo {

namespace {

using engine::synth::FastSin;
using engine::synth::SAMPLE_RATE;

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// One struck glass bell: a few inharmonic partials, each dying at its own rate, and a touch of
// frequency modulation on the fundamental that fades, so the strike shimmers and then sings.
void AddBell(std::vector<float>& out, size_t start, float hz, float gain) {
    // Ratio multiplies the fundamental's frequency; decay is the time in seconds in which the
    // partial falls to 1/e.
    struct Partial {
        float ratio, level, decay;
    };
    static constexpr Partial PARTIALS[] = {
        {1.0f, 1.0f, 0.55f}, {2.0f, 0.32f, 0.30f}, {2.76f, 0.22f, 0.18f}, {5.40f, 0.08f, 0.08f}, {8.93f, 0.03f, 0.05f}};
    const float attack = 0.006f;
    // One phase per entry of PARTIALS, counted in cycles; the size has to grow with that table.
    std::array<float, 5> phase{};
    float modPhase = 0;
    for (size_t i = start; i < out.size(); ++i) {
        const float t = static_cast<float>(i - start) / SAMPLE_RATE;
        const float rise = t < attack ? t / attack : 1.0f;
        modPhase += hz * 1.5f / SAMPLE_RATE;
        const float fm = 0.35f * std::exp(-t / 0.08f) * FastSin(modPhase);
        float v = 0;
        for (size_t p = 0; p < std::size(PARTIALS); ++p) {
            const float f = hz * PARTIALS[p].ratio;
            // Partials close to half the sample rate are left out, since above that they would
            // fold back as false lower tones.
            if (f > SAMPLE_RATE * 0.45f) continue;
            phase[p] += f / SAMPLE_RATE;
            v += PARTIALS[p].level * std::exp(-t / PARTIALS[p].decay) * FastSin(phase[p] + (p == 0 ? fm : 0));
        }
        // Adds to the buffer instead of overwriting it, which lets MakeChord lay several bells
        // over each other.
        out[i] += gain * rise * v;
    }
}

// The tones are made when first heard, so building the game costs no synthesis.
ClipPtr Make(const std::string& name, float seconds, std::function<std::vector<float>()> make) {
    // The sample count is declared before any sample exists, so `make` has to return a buffer of
    // that same length; callers pass one duration to both.
    return engine::AudioClip::CreateDeferred(name, static_cast<int64_t>(engine::synth::SecondsToSamples(seconds)), 1,
                                             SAMPLE_RATE, std::move(make));
}

}  // namespace

std::vector<float> CrystalTones::MakeBell(float hz, float seconds) {
    std::vector<float> out(engine::synth::SecondsToSamples(seconds));
    AddBell(out, 0, hz, 1);
    engine::synth::NormalizePeak(out, 0.7f);
    // No fade-in is needed because AddBell already rises over 6 ms; the tail fades because the
    // bell may still be ringing where the buffer ends.
    engine::synth::FadeEdges(out, 0.0f, 0.12f);
    return out;
}

std::vector<float> CrystalTones::MakeFailure(float hz, float seconds) {
    // Two low, slightly detuned tones that sag a little: a soft "oh no", never a buzzer.
    std::vector<float> out(engine::synth::SecondsToSamples(seconds));
    engine::synth::OnePole soften;
    soften.SetCutoff(900);
    float a = 0, b = 0;
    // A quarter of the frequency is two octaves down.
    const float base = hz * 0.25f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        // The pitch slides down evenly and ends 6 percent lower.
        const float sag = 1.0f - 0.06f * t / seconds;
        a += base * sag / SAMPLE_RATE;
        // The 1.2 percent detune makes the two tones beat slowly: at a base of 100 Hz, about once
        // every 0.8 s.
        b += base * 1.012f * sag / SAMPLE_RATE;
        const float env = std::min(1.0f, t / 0.03f) * std::exp(-t / 0.35f);
        const float v = FastSin(a) + 0.8f * FastSin(b) + 0.25f * FastSin(2 * a);
        out[i] = soften.LowPass(env * v);
    }
    engine::synth::NormalizePeak(out, 0.55f);
    engine::synth::FadeEdges(out, 0.002f, 0.15f);
    return out;
}

std::vector<float> CrystalTones::MakeChord(float hz, float seconds) {
    // Root, third, fifth and octave, rolled upwards like a hand across the crystals.
    std::vector<float> out(engine::synth::SecondsToSamples(seconds));
    const float semitones[] = {0, 4, 7, 12};
    // Each bell starts 0.07 s after the one before and is 0.15 quieter, so the octave enters at
    // 0.21 s with a gain of 0.55.
    for (int n = 0; n < 4; ++n)
        AddBell(out, engine::synth::SecondsToSamples(0.07f * n),
                hz * std::pow(2.0f, semitones[n] / 12.0f), 1.0f - 0.15f * n);
    engine::synth::NormalizePeak(out, 0.75f);
    engine::synth::FadeEdges(out, 0.0f, 0.4f);
    return out;
}

ClipPtr CrystalTones::Tone(int crystalIndex) {
    static std::array<ClipPtr, 7> tones;
    // Out-of-range indexes are clamped to the nearest crystal.
    const int i = crystalIndex < 0 ? 0 : crystalIndex > 6 ? 6 : crystalIndex;
    ClipPtr& slot = tones[static_cast<size_t>(i)];
    if (!slot) {
        // The same formula as CrystalGame::NotePitch, so a successClipPitch set to this factor
        // makes the clip play unshifted.
        const float hz = DEGREE_7_HZ * AudioUtil::CalculatePitchFromNote(i + 1, 0);
        // The lambda takes hz by value because it may run long after this call has returned.
        slot = Make("crystal_tone_" + std::to_string(i), TONE_SECONDS, [hz] { return MakeBell(hz, TONE_SECONDS); });
    }
    return slot;
}

ClipPtr CrystalTones::Failure() {
    static ClipPtr clip = Make("crystal_failure", FAILURE_SECONDS, [] { return MakeFailure(DEGREE_7_HZ, FAILURE_SECONDS); });
    return clip;
}

ClipPtr CrystalTones::FinalChord() {
    static ClipPtr clip = Make("crystal_chord", CHORD_SECONDS, [] { return MakeChord(DEGREE_7_HZ, CHORD_SECONDS); });
    return clip;
}

}  // namespace wenlo
