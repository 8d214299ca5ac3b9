#include "platform/sdl/PreparedLayers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wenlo::engine::sdl {

namespace {

// x / 255 rounded down, exact for every product of two bytes.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

bool Whole(float v) { return std::floor(v) == v; }

// SDL's test for two triangles drawn as one copy: `prev` and `now` share two vertices, and the
// corners they leave name an upright rectangle with the top-left and bottom-right of `now`.
// Writes that rectangle.
bool CopiedAsOne(const SDL_Vertex* v, const int* prev, const int* now, SDL_FRect& rect) {
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += prev[j] == now[0] || prev[j] == now[1] || prev[j] == now[2];
    if (shared != 2) return false;
    const int k0 = now[0], k1 = now[1], k2 = now[2];
    const SDL_FPoint &p0 = v[k0].position, &p1 = v[k1].position, &p2 = v[k2].position;
    int a, b;
    if (p0.x <= p1.x && p0.y <= p1.y) a = p0.x <= p2.x && p0.y <= p2.y ? k0 : k2;
    else a = p1.x <= p2.x && p1.y <= p2.y ? k1 : k2;
    if (p0.x >= p1.x && p0.y >= p1.y) b = p0.x >= p2.x && p0.y >= p2.y ? k0 : k2;
    else b = p1.x >= p2.x && p1.y >= p2.y ? k1 : k2;
    int c = k0 != a && k0 != b ? k0 : (k1 != a && k1 != b ? k1 : k2);
    int c2 = prev[0] != a && prev[0] != b ? prev[0] : (prev[1] != a && prev[1] != b ? prev[1] : prev[2]);
    const SDL_FPoint &pa = v[a].position, &pb = v[b].position;
    auto corner = [&](const SDL_FPoint& q) { return (pa.x == q.x && pb.y == q.y) || (pa.y == q.y && pb.x == q.x); };
    if (!corner(v[c].position) || !corner(v[c2].position)) return false;
    rect = {pa.x, pa.y, pb.x - pa.x, pb.y - pa.y};
    return true;
}

}  // namespace

PreparedLayers::~PreparedLayers() {
    for (Layer& layer : layers_) Free(layer);
}

void PreparedLayers::Free(Layer& layer) {
    if (layer.copySource) SDL_FreeSurface(layer.copySource);
    layer.copySource = nullptr;
    layer.pixels = {};
    layer.copies = {};
    layer.live = false;
}

bool PreparedLayers::FindCopies(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                std::vector<int>& pairs) {
    pairs.clear();
    // One colour and uvs inside the picture, so SDL's other conditions for a copy always hold
    // and the pairing below is all that decides.
    for (int i = 0; i < vertexCount; ++i) {
        const SDL_Vertex& v = vertices[i];
        if (std::memcmp(&v.color, &vertices[0].color, sizeof(SDL_Color)) != 0 || v.tex_coord.x < 0 ||
            v.tex_coord.x > 1 || v.tex_coord.y < 0 || v.tex_coord.y > 1)
            return false;
    }
    // Each triangle is paired with the one before it that is not drawn yet.
    int prev = -1;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        SDL_FRect rect;
        if (prev < 0) {
            prev = t;
        } else if (CopiedAsOne(vertices, &indices[prev], &indices[t], rect)) {
            // A copy lands on whole pixels only where its corners do; elsewhere its edge pixels
            // and the triangles' next to it might overlap.
            if (!Whole(rect.x) || !Whole(rect.y) || !Whole(rect.w) || !Whole(rect.h)) return false;
            pairs.push_back(prev);
            prev = -1;
        } else {
            prev = t;
        }
    }
    return true;
}

int PreparedLayers::Make(SDL_Renderer* renderer, const SDL_Rect& output, SDL_Texture* texture, const SDL_Rect& clip,
                         const SDL_Rect& bounds, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) {
    SDL_Rect inClip, area;
    Uint32 format = 0;
    if (!texture || SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_RGBA32 || !SDL_IntersectRect(&bounds, &clip, &inClip) ||
        !SDL_IntersectRect(&inClip, &output, &area))
        return -1;
    if (!FindCopies(vertices, vertexCount, indices, indexCount, pairs_)) return -1;
    SDL_Texture* scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, output.w,
                                             output.h);
    if (!scratch) return -1;
    auto slot = std::find_if(layers_.begin(), layers_.end(), [](const Layer& l) { return !l.live; });
    if (slot == layers_.end()) slot = layers_.insert(layers_.end(), Layer{});
    Layer& layer = *slot;
    layer.area = area;
    layer.pixels.assign(static_cast<size_t>(area.w) * area.h, 0);
    layer.copies.clear();

    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_SetRenderTarget(renderer, scratch);
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const int pitch = area.w * 4;
    bool ok = SDL_RenderFillRect(renderer, &area) == 0;
    // The triangles SDL draws as triangles, one call each so that none pairs with another:
    // copied instead of blended, their texels times their colour, over nothing.
    size_t pair = 0;
    for (int t = 0; ok && t + 2 < indexCount; t += 3) {
        if (pair < pairs_.size() && (pairs_[pair] == t || pairs_[pair] + 3 == t)) {
            if (pairs_[pair] + 3 == t) ++pair;
            continue;
        }
        ok = SDL_RenderGeometry(renderer, texture, vertices, vertexCount, &indices[t], 3) == 0;
    }
    ok = ok && SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, layer.pixels.data(), pitch) == 0;
    // Premultiplied as SDL premultiplies before it blends: only a pixel not fully opaque.
    for (uint32_t& pixel : layer.pixels) {
        auto* p = reinterpret_cast<uint8_t*>(&pixel);
        uint32_t alpha = p[3];
        if (alpha == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] * alpha / 255);
    }
    // The copies, in white so that they are the scaled picture alone; their colour comes back
    // as the blit's.
    const SDL_Color color = vertices[0].color;
    if (ok && !pairs_.empty()) {
        copyVertices_.assign(vertices, vertices + vertexCount);
        for (SDL_Vertex& v : copyVertices_) v.color = {255, 255, 255, 255};
        ok = SDL_RenderFillRect(renderer, &area) == 0;
        for (int first : pairs_) {
            SDL_FRect rect;
            CopiedAsOne(vertices, &indices[first], &indices[first + 3], rect);
            SDL_Rect whole{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                           static_cast<int>(rect.h)},
                cut;
            if (!SDL_IntersectRect(&whole, &area, &cut)) continue;
            ok = ok && SDL_RenderGeometry(renderer, texture, copyVertices_.data(), vertexCount, &indices[first], 6) == 0;
            uint32_t* at = &layer.pixels[static_cast<size_t>(cut.y - area.y) * area.w + (cut.x - area.x)];
            ok = ok && SDL_RenderReadPixels(renderer, &cut, SDL_PIXELFORMAT_RGBA32, at, pitch) == 0;
            layer.copies.push_back(cut);
        }
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_DestroyTexture(scratch);
    if (ok && !layer.copies.empty()) {
        layer.copySource = SDL_CreateRGBSurfaceWithFormatFrom(layer.pixels.data(), area.w, area.h, 32, pitch,
                                                              SDL_PIXELFORMAT_RGBA32);
        ok = layer.copySource && SDL_SetSurfaceColorMod(layer.copySource, color.r, color.g, color.b) == 0 &&
             SDL_SetSurfaceAlphaMod(layer.copySource, color.a) == 0 &&
             SDL_SetSurfaceBlendMode(layer.copySource, SDL_BLENDMODE_BLEND) == 0;
    }
    if (!ok) {
        Free(layer);
        return -1;
    }
    layer.live = true;
    layer.kept = true;
    bytes_ += layer.pixels.size() * sizeof(uint32_t);
    return static_cast<int>(slot - layers_.begin());
}

void PreparedLayers::Blend(int id, SDL_Surface& target, const SDL_Rect& area) const {
    if (id < 0 || static_cast<size_t>(id) >= layers_.size() || !layers_[id].live) return;
    const Layer& layer = layers_[id];
    SDL_Rect surface{0, 0, target.w, target.h}, inLayer, cut;
    if (!SDL_IntersectRect(&area, &layer.area, &inLayer) || !SDL_IntersectRect(&inLayer, &surface, &cut)) return;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        const uint32_t* row = layer.pixels.data() + static_cast<size_t>(y - layer.area.y) * layer.area.w;
        uint8_t* out = static_cast<uint8_t*>(target.pixels) + static_cast<size_t>(y) * target.pitch;
        // The row's stretches between copies, left to right.
        int x = cut.x;
        while (x < cut.x + cut.w) {
            int end = cut.x + cut.w, skip = x;
            for (const SDL_Rect& c : layer.copies) {
                if (y < c.y || y >= c.y + c.h || c.x + c.w <= x) continue;
                if (c.x <= x) skip = std::max(skip, c.x + c.w);
                else end = std::min(end, c.x);
            }
            if (skip > x) {
                x = skip;
                continue;
            }
            // dst = src + (255 - srcA) * dst / 255, every channel alpha included.
            const uint8_t* s = reinterpret_cast<const uint8_t*>(row + (x - layer.area.x));
            uint8_t* d = out + static_cast<size_t>(x) * 4;
            for (size_t i = 0, n = static_cast<size_t>(end - x) * 4; i < n; i += 4) {
                uint32_t keep = 255 - s[i + 3];
                d[i] = static_cast<uint8_t>(s[i] + Div255(keep * d[i]));
                d[i + 1] = static_cast<uint8_t>(s[i + 1] + Div255(keep * d[i + 1]));
                d[i + 2] = static_cast<uint8_t>(s[i + 2] + Div255(keep * d[i + 2]));
                d[i + 3] = static_cast<uint8_t>(s[i + 3] + Div255(keep * d[i + 3]));
            }
            x = end;
        }
    }
    if (layer.copies.empty()) return;
    SDL_Rect oldClip;
    SDL_GetClipRect(&target, &oldClip);
    SDL_SetClipRect(&target, &cut);
    for (const SDL_Rect& c : layer.copies) {
        SDL_Rect in;
        if (!SDL_IntersectRect(&c, &cut, &in)) continue;
        SDL_Rect from{in.x - layer.area.x, in.y - layer.area.y, in.w, in.h};
        SDL_BlitSurface(layer.copySource, &from, &target, &in);
    }
    SDL_SetClipRect(&target, &oldClip);
}

void PreparedLayers::Keep(int id) {
    if (id >= 0 && static_cast<size_t>(id) < layers_.size()) layers_[id].kept = true;
}

void PreparedLayers::ReleaseUnkept() {
    for (Layer& layer : layers_) {
        if (layer.live && !layer.kept) {
            bytes_ -= layer.pixels.size() * sizeof(uint32_t);
            Free(layer);
        }
        layer.kept = false;
    }
}

int PreparedLayers::Count() const {
    return static_cast<int>(std::count_if(layers_.begin(), layers_.end(), [](const Layer& l) { return l.live; }));
}

}  // namespace wenlo::engine::sdl
