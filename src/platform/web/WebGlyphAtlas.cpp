/*
 * Characters are rendered on first request and packed into texture pages; later requests are
 * answered from glyphs_. Get builds the cell in memory, Place finds room and adds a page when the
 * last one is full, and the texture coordinates are then stored under the character's key. At the
 * page limit Place clears the whole atlas, so a Glyph pointer or page number must not be relied on
 * after a later Get.
 */
#include "platform/web/WebGlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/web/WebFonts.h"

namespace wenlo::engine::web {

WebGlyphAtlas::~WebGlyphAtlas() { Clear(); }

void WebGlyphAtlas::Clear() {
    for (Page& p : pages_) glDeleteTextures(1, &p.texture);
    pages_.clear();
    glyphs_.clear();
}

bool WebGlyphAtlas::Place(int w, int h, int& x, int& y, unsigned& page) {
    // Tested against an empty page first: a cell too large for one would otherwise make the call
    // at the end repeat without end.
    if (!ShelfPacker(ATLAS_SIZE).Fits(w, h)) return false;
    if (!pages_.empty() && pages_.back().shelves.Place(w, h, x, y)) {
        page = pages_.back().texture;
        return true;
    }
    if (static_cast<int>(pages_.size()) >= MAX_PAGES) {
        LogInfo("The glyph atlas is full; starting it again");
        Clear();
    }
    unsigned t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Unused space must be transparent, since linear filtering at a cell's edge can reach into it.
    std::vector<uint8_t> clear(static_cast<size_t>(ATLAS_SIZE) * ATLAS_SIZE * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ATLAS_SIZE, ATLAS_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages_.push_back({t, ShelfPacker(ATLAS_SIZE)});
    return Place(w, h, x, y, page);
}

const WebGlyphAtlas::Glyph* WebGlyphAtlas::Get(char32_t c, int pixels, int style) {
    pixels = std::clamp(pixels, 4, MAX_PIXELS);
    // Code points need 21 bits, so they stay below bit 24; a size of at most 300 needs 9 bits and
    // stays below bit 40, where the two style bits begin.
    uint64_t key = static_cast<uint64_t>(c) | (static_cast<uint64_t>(pixels) << 24) | (static_cast<uint64_t>(style & 3) << 40);
    // Page 0 marks an entry that failed, as OpenGL never generates 0 as a texture name.
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.page ? &it->second : nullptr;

    // Remembered even when it fails, so a missing character is not tried every frame.
    glyphs_[key];
    const WebFonts::Face* face = fonts_.FaceFor(c, style);
    if (!face) return nullptr;
    WebFonts::PixelMetrics m = WebFonts::MetricsOf(*face, pixels);
    int width = std::max(1, WebFonts::AdvancePixels(*face, c, m.scale));
    int height = std::max(1, m.height);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face->info, static_cast<int>(c), m.scale, m.scale, &x0, &y0, &x1, &y1);
    int bw = std::max(0, x1 - x0), bh = std::max(0, y1 - y0);
    bitmap_.assign(static_cast<size_t>(bw) * bh, 0);
    if (bw > 0 && bh > 0)
        stbtt_MakeCodepointBitmap(&face->info, bitmap_.data(), bw, bh, bw, m.scale, m.scale, static_cast<int>(c));
    ++rendered_;

    // White with the coverage as alpha; the glyph sits on the baseline, left bearing kept.
    cell_.assign(static_cast<size_t>(width) * height * 4, 0);
    // y0 is negative above the baseline: with an ascent of 50 and y0 of -40, the picture starts at
    // row 10. A negative left bearing starts at column 0.
    int left = std::max(0, x0), top = m.ascent + y0;
    for (int y = 0; y < bh; ++y) {
        int cy = top + y;
        if (cy < 0 || cy >= height) continue;
        for (int x = 0; x < bw; ++x) {
            int cx = left + x;
            // A picture wider than its advance (an overhang) is cut rather than squeezed.
            if (cx >= width) break;
            uint8_t* p = &cell_[(static_cast<size_t>(cy) * width + cx) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = std::max(p[3], bitmap_[static_cast<size_t>(y) * bw + x]);
        }
    }
    int x = 0, y = 0;
    unsigned page = 0;
    if (!Place(width, height, x, y, page)) return nullptr;
    glBindTexture(GL_TEXTURE_2D, page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, cell_.data());
    // Clear() may have run inside Place; look the slot up again.
    Glyph& slot = glyphs_[key];
    slot.page = page;
    // At x 256 and width 32, u0 is 0.25 and u1 is 0.28125.
    slot.u0 = static_cast<float>(x) / ATLAS_SIZE;
    slot.v0 = static_cast<float>(y) / ATLAS_SIZE;
    slot.u1 = static_cast<float>(x + width) / ATLAS_SIZE;
    slot.v1 = static_cast<float>(y + height) / ATLAS_SIZE;
    return &slot;
}

}  // namespace wenlo::engine::web
