/*
 * Font files are read into memory once, by the constructor, and text is then measured and matched
 * to a face from them. Widths and heights are taken in whole pixels at METRICS_SIZE, then scaled
 * in proportion to the requested size. A character missing from the primary face is measured and
 * drawn with the fallback when that is loaded. Without a primary face, the measuring methods use
 * the base class's figures and FaceFor returns null.
 */
#include "platform/web/WebFonts.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "platform/Log.h"

namespace wenlo::engine::web {

namespace {

// Tries the files in order and keeps the first one stb_truetype accepts; a file that cannot be
// opened is skipped without a log entry.
bool Load(WebFonts::Face& face, std::initializer_list<const char*> files) {
    for (const char* file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        face.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        int offset = stbtt_GetFontOffsetForIndex(face.data.data(), 0);
        // info keeps a pointer into face.data, so the bytes must stay in place for as long as the
        // face is used.
        if (offset >= 0 && stbtt_InitFont(&face.info, face.data.data(), offset)) {
            face.loaded = true;
            return true;
        }
        LogError(std::string("Cannot read the font ") + file);
        face.data.clear();
    }
    return false;
}

}  // namespace

WebFonts::WebFonts() {
    Load(primary_, {"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    Load(primaryBold_, {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    Load(fallback_, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    Load(fallbackBold_, {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    if (!primary_.loaded) {
        LogError("No font was packed with the page; texts will not show");
        return;
    }
    metrics_ = MetricsOf(primary_, METRICS_SIZE);
}

WebFonts::PixelMetrics WebFonts::MetricsOf(const Face& face, int pixels) {
    PixelMetrics m;
    if (!face.loaded) return m;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    m.scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixels));
    // Ascent and descent each round up to a whole pixel, and the line is both.
    m.ascent = static_cast<int>(std::ceil(ascent * m.scale));
    m.height = m.ascent - static_cast<int>(std::ceil(descent * m.scale));
    return m;
}

int WebFonts::AdvancePixels(const Face& face, char32_t c, float scale) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face.info, static_cast<int>(c), &advance, &bearing);
    return static_cast<int>(std::lround(advance * scale));
}

bool WebFonts::PrimaryHas(char32_t c) const {
    // Glyph index 0 is the font's missing-character glyph, so it counts as absent.
    return primary_.loaded && stbtt_FindGlyphIndex(&primary_.info, static_cast<int>(c)) != 0;
}

float WebFonts::Advance(char32_t c, float fontSize) const {
    if (!primary_.loaded) return FontMetrics::Advance(c, fontSize);
    auto it = advances_.find(c);
    if (it == advances_.end()) {
        // With no fallback loaded, the primary face stays the choice and supplies its
        // missing-character glyph. Only regular faces are measured, as no style is passed in.
        const Face& face = PrimaryHas(c) || !fallback_.loaded ? primary_ : fallback_;
        float scale = &face == &primary_ ? metrics_.scale : MetricsOf(face, METRICS_SIZE).scale;
        int advance = AdvancePixels(face, c, scale);
        // Stored per unit of font size: 35 pixels at 64 is 0.546875, which gives 17.5 at size 32.
        it = advances_.emplace(c, static_cast<float>(advance) / METRICS_SIZE).first;
    }
    return it->second * fontSize;
}

float WebFonts::LineHeight(float fontSize) const {
    if (!primary_.loaded) return FontMetrics::LineHeight(fontSize);
    return static_cast<float>(metrics_.height) / METRICS_SIZE * fontSize;
}

float WebFonts::Ascent(float fontSize) const {
    if (!primary_.loaded) return FontMetrics::Ascent(fontSize);
    return static_cast<float>(metrics_.ascent) / METRICS_SIZE * fontSize;
}

const WebFonts::Face* WebFonts::FaceFor(char32_t c, int style) const {
    if (!primary_.loaded) return nullptr;
    bool bold = style == 1 || style == 3;
    bool primary = PrimaryHas(c) || !fallback_.loaded;
    const Face& face = primary ? (bold ? primaryBold_ : primary_) : (bold ? fallbackBold_ : fallback_);
    // When the bold face did not load, the regular one of the same pair stands in. That one is
    // known to be loaded: primary_ was checked above, and fallback_ is chosen only if it is.
    return face.loaded ? &face : (primary ? &primary_ : &fallback_);
}

}  // namespace wenlo::engine::web
