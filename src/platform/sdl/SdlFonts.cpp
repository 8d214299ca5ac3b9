/*
 * Finds the font files once at construction, then serves two users from them: layout, which asks
 * for sizes, and drawing, which asks for faces. Both prefer the primary font and turn to the
 * fallback for characters it lacks. Sizes are read at METRICS_SIZE and scaled, while drawing opens
 * a face at the exact pixel size through Open, which keeps the handles until destruction.
 */
#include "platform/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "platform/Log.h"

namespace wenlo::engine::sdl {

namespace {

// The order of the list is the order of preference; the result is empty when none exists.
std::string FirstExisting(std::initializer_list<const char*> files) {
    for (const char* f : files)
        if (std::filesystem::exists(f)) return f;
    return {};
}

}  // namespace

SdlFonts::SdlFonts() {
    primaryFile_ = FirstExisting({"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                                  "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    primaryBoldFile_ = FirstExisting({"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    fallbackFile_ = FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    fallbackBoldFile_ = FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    // Without a bold file, bold text uses the regular one, so a bold request still gets a face.
    if (primaryBoldFile_.empty()) primaryBoldFile_ = primaryFile_;
    if (fallbackBoldFile_.empty()) fallbackBoldFile_ = fallbackFile_;
    if (primaryFile_.empty()) {
        LogError("No font found: install fonts-quicksand or fonts-dejavu-core; texts will not show");
        return;
    }
    metricsPrimary_ = Open(primaryFile_, METRICS_SIZE, TTF_STYLE_NORMAL);
    if (!fallbackFile_.empty()) metricsFallback_ = Open(fallbackFile_, METRICS_SIZE, TTF_STYLE_NORMAL);
    // An existing file that will not open counts as no font: Loaded turns false and FaceFor
    // returns null.
    if (!metricsPrimary_) primaryFile_.clear();
}

SdlFonts::~SdlFonts() {
    // Once SDL_ttf has shut down, its fonts must no longer be closed.
    if (TTF_WasInit())
        for (auto& [key, font] : open_) TTF_CloseFont(font);
}

_TTF_Font* SdlFonts::Open(const std::string& file, int pixels, int ttfStyle) {
    // The style is part of the key because it is set on the handle itself: upright and italic text
    // from one file need separate handles.
    auto key = std::make_pair(file + "#" + std::to_string(ttfStyle), pixels);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font) {
        LogError("Cannot open the font " + file + ": " + TTF_GetError());
    } else {
        TTF_SetFontStyle(font, ttfStyle);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so it is neither retried nor logged again for the same
    // key.
    open_[key] = font;
    return font;
}

bool SdlFonts::PrimaryHas(char32_t c) const {
    return metricsPrimary_ && TTF_GlyphIsProvided32(metricsPrimary_, static_cast<Uint32>(c));
}

// Widths are cached as a fraction of the font size: 32 pixels at size 64 is stored as 0.5 and
// gives 10 at size 20. A character without readable metrics counts as half the font size.
float SdlFonts::Advance(char32_t c, float fontSize) const {
    if (!metricsPrimary_) return FontMetrics::Advance(c, fontSize);
    auto it = advances_.find(c);
    if (it == advances_.end()) {
        TTF_Font* face = PrimaryHas(c) || !metricsFallback_ ? metricsPrimary_ : metricsFallback_;
        int minx, maxx, miny, maxy, advance = 0;
        if (TTF_GlyphMetrics32(face, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0)
            advance = METRICS_SIZE / 2;
        it = advances_.emplace(c, static_cast<float>(advance) / METRICS_SIZE).first;
    }
    return it->second * fontSize;
}

float SdlFonts::LineHeight(float fontSize) const {
    if (!metricsPrimary_) return FontMetrics::LineHeight(fontSize);
    return static_cast<float>(TTF_FontHeight(metricsPrimary_)) / METRICS_SIZE * fontSize;
}

float SdlFonts::Ascent(float fontSize) const {
    if (!metricsPrimary_) return FontMetrics::Ascent(fontSize);
    return static_cast<float>(TTF_FontAscent(metricsPrimary_)) / METRICS_SIZE * fontSize;
}

_TTF_Font* SdlFonts::FaceFor(char32_t c, int pixels, int style) {
    if (primaryFile_.empty()) return nullptr;
    // Style 1 is bold, 2 italic and 3 both, so style 3 picks a bold file and slants it.
    bool bold = style == 1 || style == 3, italic = style == 2 || style == 3;
    bool primary = PrimaryHas(c) || fallbackFile_.empty();
    const std::string& file = primary ? (bold ? primaryBoldFile_ : primaryFile_) : (bold ? fallbackBoldFile_ : fallbackFile_);
    // The bold files are real bold faces; italic is slanted by the font engine.
    return Open(file, pixels, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
}

}  // namespace wenlo::engine::sdl
