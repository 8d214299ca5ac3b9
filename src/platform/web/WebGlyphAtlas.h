#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ui/ShelfPacker.h"

namespace wenlo::engine::web {

class WebFonts;

// Pictures of characters rendered with stb_truetype into a few large textures, one per
// character, pixel size and style, each made once; steady frames render no text. Each cell is
// the character's advance wide and one line high, as the layout's quads are.
class WebGlyphAtlas {
public:
    static constexpr int ATLAS_SIZE = 1024;
    static constexpr int MAX_PIXELS = 300;
    // Past this many pages everything is dropped and built again as needed.
    static constexpr int MAX_PAGES = 8;

    struct Glyph {
        unsigned page = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    explicit WebGlyphAtlas(const WebFonts& fonts) : fonts_(fonts) {}
    ~WebGlyphAtlas();
    WebGlyphAtlas(const WebGlyphAtlas&) = delete;
    WebGlyphAtlas& operator=(const WebGlyphAtlas&) = delete;

    // Null for a character no font can draw. Needs the GL context.
    const Glyph* Get(char32_t codePoint, int pixels, int style);
    uint64_t GlyphsRendered() const { return rendered_; }
    void Clear();

private:
    struct Page {
        unsigned texture = 0;
        ShelfPacker shelves;
    };
    bool Place(int w, int h, int& x, int& y, unsigned& page);

    const WebFonts& fonts_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<uint8_t> cell_, bitmap_;
    uint64_t rendered_ = 0;
};

}  // namespace wenlo::engine::web
