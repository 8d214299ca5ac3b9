#pragma once

namespace wenlo::engine {

// How wide glyphs are, so text can be laid out without a renderer. The SDL backend installs
// metrics read from the real font; headless runs use a fixed approximation.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Canvas units at this font size.
    virtual float Advance(char32_t codePoint, float fontSize) const;
    virtual float LineHeight(float fontSize) const { return fontSize * 1.2f; }
    // From the top of a line down to the baseline.
    virtual float Ascent(float fontSize) const { return fontSize * 0.95f; }

    static const FontMetrics& Current();
    // Not owned; null goes back to the approximation.
    static void Install(const FontMetrics* metrics);
};

}  // namespace wenlo::engine
