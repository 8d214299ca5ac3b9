#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ui/ShelfPacker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wenlo::engine::sdl {

class SdlFonts;

// Pictures of characters packed into a few large textures, one per character, pixel size and
// style, each made once. Steady frames therefore render no text at all.
class GlyphAtlas {
public:
    // A window's text fills about one small page; a large one would be held mostly empty (as big
    // in memory as a picture of the room's furniture). The software renderer keeps large pages:
    // its rasterizer rounds texture coordinates by the page's size, and its pictures stay exact.
    static constexpr int PAGE_SIZE = 512;
    static constexpr int SOFTWARE_PAGE_SIZE = 1024;
    static constexpr int MAX_PIXELS = 300;
    // Past this many pixels of pages everything is dropped and built again as needed.
    static constexpr long MAX_PAGE_PIXELS = 8L * 1024 * 1024;

    struct Glyph {
        SDL_Texture* page = nullptr;
        // Texture coordinates of the character's picture (line high, at least advance wide).
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        // How far the picture reaches past the cell's right edge, in cell widths.
        float overhang = 0;
    };

    GlyphAtlas(SDL_Renderer* renderer, SdlFonts& fonts);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null for a character no font can draw.
    const Glyph* Get(char32_t codePoint, int pixels, int style);
    // How many characters have been rendered so far.
    uint64_t GlyphsRendered() const { return rendered_; }
    // How many times every page was dropped; textures handed out before are gone then.
    uint64_t Restarts() const { return restarts_; }
    void Clear();

private:
    struct Page {
        SDL_Texture* texture;
        ShelfPacker shelves;
    };
    bool Place(int w, int h, int& x, int& y, SDL_Texture*& page);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    uint64_t rendered_ = 0;
    uint64_t restarts_ = 0;
};

}  // namespace wenlo::engine::sdl
