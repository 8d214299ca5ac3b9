#include "platform/audio/SynthVoices.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthDsp.h"

namespace wenlo::engine::synth {

namespace timbre {
const std::initializer_list<Partial> BELL = {
    {1.0f, 1.0f, 1.4f}, {2.756f, 0.32f, 0.55f}, {5.404f, 0.12f, 0.25f}, {8.933f, 0.05f, 0.12f}};
const std::initializer_list<Partial> CRYSTAL = {
    {1.0f, 0.7f, 4.5f}, {1.0012f, 0.5f, 4.0f}, {2.71f, 0.16f, 1.6f}, {5.12f, 0.05f, 0.6f}};
const std::initializer_list<Partial> CHIME = {
    {1.0f, 0.8f, 1.8f}, {2.76f, 0.45f, 0.9f}, {5.40f, 0.22f, 0.5f}, {8.93f, 0.08f, 0.2f}};
}  // namespace timbre

namespace {

// Below this a partial is inaudible under anything else playing (about -80 dB).
constexpr double SILENT = 1e-4;

// A sine by the two-term recurrence y[n] = c*y[n-1] - r2*y[n-2]: a damped sine for r < 1.
// Ten times cheaper than a table look-up, and in double precision it stays on pitch for minutes.
struct Resonator {
    double c, r2, y1, y2;
    Resonator(double hz, double amplitude, double fallPerSample, double startPhase) {
        double w = 2.0 * 3.14159265358979 * hz / SAMPLE_RATE;
        c = 2.0 * fallPerSample * std::cos(w);
        r2 = fallPerSample * fallPerSample;
        y1 = amplitude * std::sin(startPhase);
        y2 = amplitude * std::sin(startPhase - w) / fallPerSample;
    }
    double Next() {
        double y = y1;
        double y0 = c * y1 - r2 * y2;
        y2 = y1;
        y1 = y0;
        return y;
    }
};

// Walks the buffer from `start`, wrapping to the front when asked to.
struct Cursor {
    std::vector<float>& out;
    size_t index;
    bool wrap;
    bool Valid() const { return index < out.size(); }
    void Advance() {
        if (++index == out.size() && wrap) index = 0;
    }
};

}  // namespace

void AddStruck(std::vector<float>& out, size_t start, float hz, float amplitude,
               std::initializer_list<Partial> partials, float attackSeconds, bool wrap) {
    if (out.empty() || amplitude <= 0) return;
    if (wrap) start %= out.size();
    size_t attack = std::max<size_t>(1, SecondsToSamples(attackSeconds));

    for (const Partial& p : partials) {
        double f = hz * p.ratio, level = amplitude * p.gain;
        if (f >= SAMPLE_RATE * 0.45 || level <= SILENT) continue;
        double perSample = 1.0 / (p.decay * SAMPLE_RATE);
        size_t length = static_cast<size_t>(std::log(level / SILENT) / perSample);
        // A note wrapping into a loop must not ring into its own start.
        if (wrap) length = std::min(length, out.size());
        Resonator osc(f, level, std::exp(-perSample), 0.0);
        Cursor at{out, start, wrap};
        for (size_t i = 0; i < length && at.Valid(); ++i, at.Advance()) {
            float env = i < attack ? SmoothStep01(static_cast<float>(i) / attack) : 1.0f;
            out[at.index] += static_cast<float>(env * osc.Next());
        }
    }
}

void AddPad(std::vector<float>& out, size_t start, float hz, float amplitude, float attackSeconds,
            float holdSeconds, float releaseSeconds, bool wrap) {
    if (out.empty() || amplitude <= 0) return;
    if (wrap) start %= out.size();
    struct Harmonic {
        float ratio, gain;
    };
    // Two slightly detuned fundamentals give the slow chorus of a soft string pad.
    static constexpr Harmonic HARMONICS[] = {{1.0f, 1.0f}, {1.0019f, 0.8f}, {2.0f, 0.3f}, {3.0f, 0.1f}};
    size_t attack = std::max<size_t>(1, SecondsToSamples(attackSeconds));
    size_t hold = SecondsToSamples(holdSeconds);
    size_t release = std::max<size_t>(1, SecondsToSamples(releaseSeconds));
    size_t length = attack + hold + release;
    if (wrap) length = std::min(length, out.size());

    std::vector<Resonator> oscs;
    for (const Harmonic& h : HARMONICS)
        if (hz * h.ratio < SAMPLE_RATE * 0.45f) oscs.emplace_back(hz * h.ratio, amplitude * h.gain, 1.0, h.ratio * 2.3);
    Cursor at{out, start, wrap};
    for (size_t i = 0; i < length && at.Valid(); ++i, at.Advance()) {
        float env;
        if (i < attack) env = SmoothStep01(static_cast<float>(i) / attack);
        else if (i < attack + hold) env = 1;
        else env = 1 - SmoothStep01(static_cast<float>(i - attack - hold) / release);
        double sum = 0;
        for (Resonator& o : oscs) sum += o.Next();
        out[at.index] += static_cast<float>(env * sum);
    }
}

}  // namespace wenlo::engine::synth
