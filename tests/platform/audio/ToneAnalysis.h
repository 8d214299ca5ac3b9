#pragma once
#include <cmath>
#include <vector>

// Measuring rendered sound in tests: the power of one frequency, and loudness.
namespace tone {

// Relative power of `hz` in the samples (Goertzel), normalized so a full-scale sine gives ~0.25.
inline double Power(const std::vector<float>& s, double hz, int sampleRate) {
    double w = 2 * 3.14159265358979 * hz / sampleRate, c = 2 * std::cos(w), a = 0, b = 0;
    for (float x : s) {
        double y = x + c * a - b;
        b = a;
        a = y;
    }
    double p = a * a + b * b - c * a * b;
    return p / (static_cast<double>(s.size()) * s.size());
}

// The frequency between lo and hi (1 Hz steps) with the most power.
inline double Strongest(const std::vector<float>& s, double lo, double hi, int sampleRate) {
    double best = lo, bestPower = -1;
    for (double f = lo; f <= hi; f += 1) {
        double p = Power(s, f, sampleRate);
        if (p > bestPower) bestPower = p, best = f;
    }
    return best;
}

inline double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += double(x) * x;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

inline float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::fmax(p, std::fabs(x));
    return p;
}

// The largest jump between neighbouring samples: a click shows as a big one.
inline float LargestStep(const std::vector<float>& s) {
    float m = 0;
    for (size_t i = 1; i < s.size(); ++i) m = std::fmax(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

}  // namespace tone
