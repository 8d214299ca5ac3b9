/*
 * Chooses inks and plates by comparing a colour's relative luminance with one threshold, and
 * computes contrast ratios.
 */
#include "platform/ui/Contrast.h"

#include <cmath>

namespace wenlo::engine {

namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// Where a colour is as far from black as from white in contrast.
constexpr float MIDDLE_LUMINANCE = 0.179f;

}  // namespace

Color Contrast::TextColor(Color color) {
    if (!high_) return color;
    Color ink = RelativeLuminance(color) < MIDDLE_LUMINANCE ? darkInk_ : lightInk_;
    return ink.WithAlpha(color.a);
}

Color Contrast::PlateColor(Color textColor) {
    // The same test as in TextColor with the inks swapped, so a text and its plate get opposite
    // inks.
    Color plate = RelativeLuminance(textColor) < MIDDLE_LUMINANCE ? lightInk_ : darkInk_;
    return plate.WithAlpha(PLATE_ALPHA);
}

float Contrast::RelativeLuminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Contrast::Ratio(Color a, Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    if (la < lb) std::swap(la, lb);
    // White on black gives 1.05 / 0.05 = 21; equal colours give 1.
    return (la + 0.05f) / (lb + 0.05f);
}

}  // namespace wenlo::engine
