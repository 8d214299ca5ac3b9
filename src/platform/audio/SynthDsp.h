#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace wenlo::engine::synth {

// Every synthesized clip is mono at this rate.
constexpr int SAMPLE_RATE = 44100;
constexpr float TWO_PI = 6.2831853f;

inline size_t SecondsToSamples(float seconds) {
    return seconds <= 0 ? 0 : static_cast<size_t>(seconds * SAMPLE_RATE + 0.5f);
}

// sin(2*pi*phase) from a table; phase in cycles, any value. Much cheaper than std::sin when
// a music loop needs tens of millions of oscillator samples at start-up.
inline float FastSin(float phase) {
    constexpr int N = 2048;
    static const std::array<float, N + 1> table = [] {
        std::array<float, N + 1> t{};
        for (int i = 0; i <= N; ++i) t[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * i / N));
        return t;
    }();
    float p = phase - std::floor(phase);
    float x = p * N;
    int i = static_cast<int>(x);
    if (i >= N) i = N - 1;
    float f = x - i;
    return table[i] + (table[i + 1] - table[i]) * f;
}

// A small, seeded, fast generator so every clip comes out the same on every run.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1u) {}
    uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    float Uniform() { return (NextBits() >> 8) * (1.0f / 16777216.0f); }
    float White() { return Uniform() * 2.0f - 1.0f; }
    // Roughly -3 dB per octave (Paul Kellet's economy filter).
    float Pink() {
        float w = White();
        p0_ = 0.99765f * p0_ + w * 0.0990460f;
        p1_ = 0.96300f * p1_ + w * 0.2965164f;
        p2_ = 0.57000f * p2_ + w * 1.0526913f;
        return (p0_ + p1_ + p2_ + w * 0.1848f) * 0.2f;
    }
    // Leaky integrated white noise: deep rumble.
    float Brown() {
        brown_ = 0.995f * brown_ + White() * 0.06f;
        return brown_;
    }

private:
    uint32_t state_;
    float p0_ = 0, p1_ = 0, p2_ = 0, brown_ = 0;
};

// One-pole low-pass; the high-pass is its complement.
class OnePole {
public:
    void SetCutoff(float hz) { a_ = 1.0f - std::exp(-TWO_PI * hz / SAMPLE_RATE); }
    float LowPass(float x) { return y_ += a_ * (x - y_); }
    float HighPass(float x) { return x - LowPass(x); }

private:
    float a_ = 1, y_ = 0;
};

// Topology-preserving state-variable filter: stable while its cutoff sweeps every sample.
class StateVariableFilter {
public:
    struct Out {
        float low, band, high;
    };
    void Set(float hz, float q) {
        hz = std::fmin(std::fmax(hz, 10.0f), SAMPLE_RATE * 0.45f);
        g_ = std::tan(3.14159265f * hz / SAMPLE_RATE);
        k_ = 1.0f / std::fmax(q, 0.05f);
    }
    Out Process(float x) {
        float hp = (x - (k_ + g_) * s1_ - s2_) / (1.0f + k_ * g_ + g_ * g_);
        float bp = g_ * hp + s1_;
        s1_ = g_ * hp + bp;
        float lp = g_ * bp + s2_;
        s2_ = g_ * bp + lp;
        return {lp, bp, hp};
    }

private:
    float g_ = 0.1f, k_ = 1.4f, s1_ = 0, s2_ = 0;
};

// Smooth 0..1 ramp with flat ends, for fades that must not click.
inline float SmoothStep01(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t * t * (3.0f - 2.0f * t);
}

// Equal-tempered pitch: semitones away from A4 = 440 Hz.
inline float NoteHz(float semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// Scales the buffer so its loudest sample has this magnitude.
void NormalizePeak(std::vector<float>& samples, float peak);
// Short fades at both ends so a clip starts and stops without a click.
void FadeEdges(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds);
// Turns a buffer rendered `overlap` samples longer than the loop into a seamless loop of
// samples.size() - overlap: the extra tail is cross-faded over the head.
void FoldIntoLoop(std::vector<float>& samples, size_t overlap);

}  // namespace wenlo::engine::synth
