#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/ui/FontMetrics.h"

struct _TTF_Font;

namespace wenlo::engine::sdl {

// The game's typefaces from the system's font packages: Quicksand (soft and round) when it is
// installed, DejaVu Sans otherwise and for every character Quicksand lacks. Opens each face
// at each pixel size once. Also the layout metrics of the UI, read from the real font, so
// text is laid out exactly as it will be drawn. Needs TTF_Init.
class SdlFonts final : public FontMetrics {
public:
    // Pixels of the size the metrics are read at; everything scales linearly from it.
    static constexpr int METRICS_SIZE = 64;

    SdlFonts();
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool Loaded() const { return !primaryFile_.empty(); }
    const std::string& PrimaryFile() const { return primaryFile_; }

    float Advance(char32_t codePoint, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    float Ascent(float fontSize) const override;

    // The face that draws this character at `pixels`, bold or italic as asked (style is
    // FontStyle's number). Null when no font could be opened.
    _TTF_Font* FaceFor(char32_t codePoint, int pixels, int style);

private:
    _TTF_Font* Open(const std::string& file, int pixels, int ttfStyle);
    bool PrimaryHas(char32_t codePoint) const;

    std::string primaryFile_, primaryBoldFile_, fallbackFile_, fallbackBoldFile_;
    _TTF_Font* metricsPrimary_ = nullptr;
    _TTF_Font* metricsFallback_ = nullptr;
    std::map<std::pair<std::string, int>, _TTF_Font*> open_;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace wenlo::engine::sdl
