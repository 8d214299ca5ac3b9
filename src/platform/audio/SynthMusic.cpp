#include "platform/audio/SynthMusic.h"

#include <cmath>
#include <future>

#include "platform/audio/SynthDsp.h"
#include "platform/audio/SynthVoices.h"

namespace wenlo::engine::synth {

const char* ToString(MusicLayer layer) {
    switch (layer) {
        case MusicLayer::Main: return "Main";
        case MusicLayer::Thunder: return "Thunder";
        case MusicLayer::Waves: return "Waves";
        case MusicLayer::Chimes: return "Chimes";
    }
    return "Unknown";
}

namespace {

constexpr float MUSIC_PEAK = 0.5f;

// Slow pad chords in D major with a few soft bell notes over them. 16 seconds.
std::vector<float> MainLoop() {
    const float chordSeconds = 4.0f;
    // Semitones from A4: Dmaj7, Bm7, Gmaj7, Asus2.
    const float chords[4][4] = {{-19, -12, -8, -3}, {-22, -15, -12, -7}, {-26, -19, -15, -10}, {-24, -17, -10, -5}};
    std::vector<float> out(SecondsToSamples(chordSeconds * 4));
    for (int c = 0; c < 4; ++c)
        for (float note : chords[c])
            // The release runs into the next chord; the last one wraps into the first.
            AddPad(out, SecondsToSamples(c * chordSeconds), NoteHz(note), 0.11f, 1.6f, 2.4f, 2.6f, true);

    struct Note {
        float at, semitones, level;
    };
    const Note melody[] = {{0.6f, 9, 1.0f},  {2.4f, 12, 0.7f},  {4.5f, 14, 0.9f}, {6.2f, 9, 0.6f},
                           {8.6f, 5, 0.9f},  {10.3f, 7, 0.6f},  {12.5f, 12, 0.9f}, {14.4f, 7, 0.7f}};
    for (const Note& n : melody)
        AddStruck(out, SecondsToSamples(n.at), NoteHz(n.semitones), 0.09f * n.level, timbre::BELL, 0.012f, true);
    NormalizePeak(out, MUSIC_PEAK);
    return out;
}

// Steady rain with two distant thunder rolls. 24 seconds.
std::vector<float> ThunderLoop() {
    const size_t length = SecondsToSamples(24.0f), overlap = SecondsToSamples(3.0f);
    std::vector<float> bed(length + overlap);
    NoiseSource noise(101);
    OnePole rainHigh, rainLow, rumbleLow;
    rainHigh.SetCutoff(400);
    rainLow.SetCutoff(5000);
    rumbleLow.SetCutoff(90);
    for (size_t i = 0; i < bed.size(); ++i) {
        float drops = noise.Uniform() < 0.0015f ? noise.White() * 2.0f : 0.0f;
        float rain = rainLow.LowPass(rainHigh.HighPass(noise.Pink() + drops));
        bed[i] = 0.35f * rain + 0.8f * rumbleLow.LowPass(noise.Brown());
    }
    FoldIntoLoop(bed, overlap);

    // Each roll: a rumble that swells quickly, then grumbles away over a few seconds.
    const float rolls[] = {3.5f, 14.8f};
    for (int r = 0; r < 2; ++r) {
        NoiseSource rollNoise(200 + r);
        OnePole low, lower;
        low.SetCutoff(180);
        lower.SetCutoff(60);
        size_t start = SecondsToSamples(rolls[r]), n = SecondsToSamples(7.0f);
        for (size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / SAMPLE_RATE;
            float env = (1 - std::exp(-t / 0.35f)) * std::exp(-t / 1.8f);
            float grumble = 0.6f + 0.4f * FastSin(t * (1.3f + r * 0.4f)) * FastSin(t * 0.37f);
            float s = 6.0f * low.LowPass(rollNoise.Brown()) + 3.0f * lower.LowPass(rollNoise.White());
            bed[(start + i) % length] += env * grumble * s;
        }
    }
    NormalizePeak(bed, MUSIC_PEAK);
    return bed;
}

// Three slow waves breaking on a beach, eight seconds apart. 24 seconds.
std::vector<float> WavesLoop() {
    const float period = 8.0f;
    const size_t length = SecondsToSamples(period * 3), overlap = SecondsToSamples(2.0f);
    std::vector<float> out(length + overlap);
    NoiseSource noise(303);
    StateVariableFilter surf;
    OnePole undertow;
    undertow.SetCutoff(120);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / SAMPLE_RATE;
        float within = std::fmod(t, period) / period;
        // Rises over three fifths of the period, then drains away.
        float swell = within < 0.6f ? SmoothStep01(within / 0.6f) : 1 - SmoothStep01((within - 0.6f) / 0.4f);
        // The cutoff moves slowly; retuning every 32 samples is plenty.
        if (i % 32 == 0) surf.Set(250.0f + 1500.0f * swell * swell, 0.7f);
        float wash = surf.Process(noise.Pink()).low;
        out[i] = (0.15f + 0.85f * swell) * wash + 0.5f * undertow.LowPass(noise.Brown());
    }
    // The envelope repeats with the period, so folding only blends noise into noise.
    FoldIntoLoop(out, overlap);
    NormalizePeak(out, MUSIC_PEAK);
    return out;
}

// Wind chimes in a light breeze. 20 seconds.
std::vector<float> ChimesLoop() {
    const float seconds = 20.0f;
    const size_t length = SecondsToSamples(seconds), overlap = SecondsToSamples(2.0f);
    std::vector<float> out(length + overlap);
    NoiseSource noise(404);
    StateVariableFilter wind;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / SAMPLE_RATE;
        float gust = 0.6f + 0.4f * FastSin(t / 10.0f);
        if (i % 32 == 0) wind.Set(500.0f + 500.0f * gust, 2.0f);
        out[i] = 0.25f * gust * wind.Process(noise.Pink()).band;
    }
    FoldIntoLoop(out, overlap);

    // D major pentatonic, high up: the tubes of one chime set.
    const float tubes[] = {17, 19, 21, 24, 26, 29};
    NoiseSource picker(405);
    float at = 0.3f;
    while (at < seconds) {
        float hz = NoteHz(tubes[picker.NextBits() % 6]);
        AddStruck(out, SecondsToSamples(at), hz, 0.05f + 0.07f * picker.Uniform(), timbre::CHIME, 0.002f, true);
        // Strikes come in little clusters as the breeze moves the clapper.
        at += picker.Uniform() < 0.35f ? 0.12f + 0.2f * picker.Uniform() : 0.8f + 1.6f * picker.Uniform();
    }
    NormalizePeak(out, MUSIC_PEAK);
    return out;
}

}  // namespace

std::vector<float> MusicLoop(MusicLayer layer) {
    switch (layer) {
        case MusicLayer::Main: return MainLoop();
        case MusicLayer::Thunder: return ThunderLoop();
        case MusicLayer::Waves: return WavesLoop();
        case MusicLayer::Chimes: return ChimesLoop();
    }
    return {};
}

size_t MusicLoopLength(MusicLayer layer) {
    switch (layer) {
        case MusicLayer::Main: return SecondsToSamples(16.0f);
        case MusicLayer::Thunder: return SecondsToSamples(24.0f);
        case MusicLayer::Waves: return SecondsToSamples(24.0f);
        case MusicLayer::Chimes: return SecondsToSamples(20.0f);
    }
    return 0;
}

std::array<std::vector<float>, 4> AllMusicLoops() {
#if defined(__EMSCRIPTEN__)
    // The browser build has no threads: the loops are made one after another.
    std::array<std::vector<float>, 4> made;
    for (int i = 0; i < 4; ++i) made[i] = MusicLoop(static_cast<MusicLayer>(i));
    return made;
#endif
    std::array<std::future<std::vector<float>>, 4> jobs;
    for (int i = 0; i < 4; ++i)
        jobs[i] = std::async(std::launch::async, [i] { return MusicLoop(static_cast<MusicLayer>(i)); });
    std::array<std::vector<float>, 4> loops;
    for (int i = 0; i < 4; ++i) loops[i] = jobs[i].get();
    return loops;
}

}  // namespace wenlo::engine::synth
