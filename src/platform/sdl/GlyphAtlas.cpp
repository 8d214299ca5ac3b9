/*
 * Renders characters on demand and packs them into square textures, so a repeated request is only
 * a map lookup. On a miss, Get renders the glyph, has Place find room on the newest page or a
 * fresh one, and uploads it there. When another page would pass the pixel limit, Place empties the
 * whole atlas first, so a Glyph pointer lasts only until Clear or a later Get that restarts it.
 */
#include "platform/sdl/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/sdl/SdlFonts.h"

namespace wenlo::engine::sdl {

namespace {

int PageSizeFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return software ? GlyphAtlas::SOFTWARE_PAGE_SIZE : GlyphAtlas::PAGE_SIZE;
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts), pageSize_(PageSizeFor(renderer)) {}

GlyphAtlas::~GlyphAtlas() { Clear(); }

void GlyphAtlas::Clear() {
    if (!pages_.empty()) ++restarts_;
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    pages_.clear();
    glyphs_.clear();
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y, SDL_Texture*& page) {
    // Tested against an empty page, so a glyph too big for one is refused here and the call at the
    // end, made with a new page, does not recurse again.
    if (!ShelfPacker(pageSize_).Fits(w, h)) return false;
    if (!pages_.empty() && pages_.back().shelves.Place(w, h, x, y)) {
        page = pages_.back().texture;
        return true;
    }
    // Counts the page about to be made: at 512 a side the limit allows 32 pages, at 1024 it allows
    // 8.
    if (static_cast<long>(pages_.size() + 1) * pageSize_ * pageSize_ > MAX_PAGE_PIXELS) {
        LogInfo("The glyph atlas is full; starting it again");
        Clear();
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (!t) {
        LogError(std::string("Cannot make a glyph texture: ") + SDL_GetError());
        return false;
    }
    // A new static texture has undefined contents, so it is filled with transparent pixels.
    std::vector<uint32_t> clear(static_cast<size_t>(pageSize_) * pageSize_, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), pageSize_ * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    pages_.push_back({t, ShelfPacker(pageSize_)});
    return Place(w, h, x, y, page);
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(char32_t c, int pixels, int style) {
    pixels = std::clamp(pixels, 4, MAX_PIXELS);
    // The code point sits in bits 0 to 23, the size from bit 24 and the style in bits 40 and 41; a
    // size clamped to 300 needs only 9 bits.
    uint64_t key = static_cast<uint64_t>(c) | (static_cast<uint64_t>(pixels) << 24) | (static_cast<uint64_t>(style & 3) << 40);
    // A slot without a page marks an earlier failure and gives null at once.
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.page ? &it->second : nullptr;

    // Remembered even when it fails, so a missing character is not tried every frame.
    glyphs_[key];
    TTF_Font* face = fonts_.FaceFor(c, pixels, style);
    if (!face) return nullptr;
    int minx, maxx, miny, maxy, advance = 0;
    TTF_GlyphMetrics32(face, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!s) return nullptr;
    ++rendered_;
    int x = 0, y = 0;
    SDL_Texture* page = nullptr;
    if (Place(s->w, s->h, x, y, page)) {
        SDL_Rect r{x, y, s->w, s->h};
        SDL_UpdateTexture(page, &r, s->pixels, s->pitch);
        // The layout gives each character its advance; a wider picture (a slanted letter's top,
        // an "f"'s hook) reaches over its neighbour's cell instead of being cut.
        const float width = static_cast<float>(s->w);
        // Clear() may have run inside Place; look the slot up again.
        Glyph& slot = glyphs_[key];
        slot.page = page;
        slot.u0 = static_cast<float>(x) / pageSize_;
        slot.v0 = static_cast<float>(y) / pageSize_;
        slot.u1 = (x + width) / pageSize_;
        slot.v1 = static_cast<float>(y + s->h) / pageSize_;
        // A picture 12 wide with an advance of 10 gives 0.2; an advance of 0 gives no overhang.
        slot.overhang = advance > 0 ? std::max(0.0f, width / static_cast<float>(advance) - 1) : 0;
        SDL_FreeSurface(s);
        return &slot;
    }
    SDL_FreeSurface(s);
    return nullptr;
}

}  // namespace wenlo::engine::sdl
