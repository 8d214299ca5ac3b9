#pragma once
#include <stb/stb_truetype.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontMetrics.h"

namespace wenlo::engine::web {

// The game's typefaces, packed with the page at the paths the desktop reads them from:
// Quicksand, with DejaVu Sans for every character Quicksand lacks. Its metrics are the
// desktop font engine's (whole pixels at METRICS_SIZE), so texts wrap at the same words.
class WebFonts final : public FontMetrics {
public:
    static constexpr int METRICS_SIZE = 64;

    struct Face {
        std::vector<unsigned char> data;
        stbtt_fontinfo info{};
        bool loaded = false;
    };

    // Whole-pixel metrics of a face at `pixels`, rounded as the desktop's font engine rounds.
    struct PixelMetrics {
        int ascent = 0, height = 0;
        float scale = 0;
    };

    WebFonts();
    bool Loaded() const { return primary_.loaded; }

    float Advance(char32_t codePoint, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    float Ascent(float fontSize) const override;

    // The face that draws this character, bold when asked (style is FontStyle's number).
    // Null when no font could be opened.
    const Face* FaceFor(char32_t codePoint, int style) const;
    const Face& Primary() const { return primary_; }
    static PixelMetrics MetricsOf(const Face& face, int pixels);
    static int AdvancePixels(const Face& face, char32_t codePoint, float scale);

private:
    bool PrimaryHas(char32_t codePoint) const;

    Face primary_, primaryBold_, fallback_, fallbackBold_;
    PixelMetrics metrics_;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace wenlo::engine::web
