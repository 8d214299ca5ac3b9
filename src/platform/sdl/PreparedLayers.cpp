#include "platform/sdl/PreparedLayers.h"

#include <SDL.h>

#include <algorithm>

namespace wenlo::engine::sdl {

namespace {

// What all layers together may hold, in output pictures: the room needs about six.
constexpr long long BUDGET_PICTURES = 8;

// x / 255 rounded down, exact for every product of two bytes.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// SDL's test for two triangles drawn as one copy: `prev` and `now` share two vertices, and the
// corners they leave name an upright rectangle with the top-left and bottom-right of `now`.
bool CopiedAsOne(const SDL_Vertex* v, const int* prev, const int* now) {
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
    return corner(v[c].position) && corner(v[c2].position);
}

}  // namespace

bool PreparedLayers::SomeCopied(const SDL_Vertex* vertices, const int* indices, int indexCount) {
    // Each triangle is paired with the one before it that is not drawn yet. Colours and uvs
    // are not looked at: a pair that passes without them may be copied.
    int prev = -1;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        if (prev >= 0 && CopiedAsOne(vertices, &indices[prev], &indices[t])) return true;
        prev = t;
    }
    return false;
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
    const long long bytes = static_cast<long long>(area.w) * area.h * 4;
    if (static_cast<long long>(bytes_) + bytes > BUDGET_PICTURES * output.w * output.h * 4) return -1;
    if (SomeCopied(vertices, indices, indexCount)) return -1;
    SDL_Texture* scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, output.w,
                                             output.h);
    if (!scratch) return -1;
    auto slot = std::find_if(layers_.begin(), layers_.end(), [](const Layer& l) { return !l.live; });
    if (slot == layers_.end()) slot = layers_.insert(layers_.end(), Layer{});
    Layer& layer = *slot;
    layer.area = area;
    layer.pixels.assign(static_cast<size_t>(area.w) * area.h, 0);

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
    // Copied instead of blended: its texels times its colours, over nothing.
    ok = ok && SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount) == 0;
    ok = ok && SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, layer.pixels.data(), pitch) == 0;
    // Premultiplied as SDL premultiplies before it blends: only a pixel not fully opaque.
    for (uint32_t& pixel : layer.pixels) {
        auto* p = reinterpret_cast<uint8_t*>(&pixel);
        uint32_t alpha = p[3];
        if (alpha == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] * alpha / 255);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_DestroyTexture(scratch);
    if (!ok) {
        layer.pixels = {};
        return -1;
    }
    layer.live = true;
    layer.kept = true;
    bytes_ += layer.pixels.size() * sizeof(uint32_t);
    return static_cast<int>(slot - layers_.begin());
}

bool PreparedLayers::CanBlendInto(const SDL_Surface* target) {
    if (!target || !target->pixels || SDL_MUSTLOCK(target)) return false;
    const SDL_PixelFormat& f = *target->format;
    auto byte = [](Uint32 mask, Uint8 shift) { return mask == (0xFFu << shift) && shift % 8 == 0; };
    return f.BytesPerPixel == 4 && byte(f.Rmask, f.Rshift) && byte(f.Gmask, f.Gshift) && byte(f.Bmask, f.Bshift) &&
           (f.Amask == 0 || byte(f.Amask, f.Ashift)) && SDL_BYTEORDER == SDL_LIL_ENDIAN;
}

void PreparedLayers::Blend(int id, SDL_Surface& target, const SDL_Rect& area) const {
    if (id < 0 || static_cast<size_t>(id) >= layers_.size() || !layers_[id].live || !CanBlendInto(&target)) return;
    const Layer& layer = layers_[id];
    SDL_Rect surface{0, 0, target.w, target.h}, inLayer, cut;
    if (!SDL_IntersectRect(&area, &layer.area, &inLayer) || !SDL_IntersectRect(&inLayer, &surface, &cut)) return;
    // Where each of the layer's red, green, blue and alpha bytes goes in the target's pixel; a
    // target without alpha takes a zero there, as SDL writes it.
    const SDL_PixelFormat& f = *target.format;
    const int r = f.Rshift / 8, g = f.Gshift / 8, b = f.Bshift / 8;
    const int a = f.Amask ? f.Ashift / 8 : 6 - r - g - b;
    const bool alpha = f.Amask != 0;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        const uint8_t* s = reinterpret_cast<const uint8_t*>(
            layer.pixels.data() + static_cast<size_t>(y - layer.area.y) * layer.area.w + (cut.x - layer.area.x));
        uint8_t* d = static_cast<uint8_t*>(target.pixels) + static_cast<size_t>(y) * target.pitch + cut.x * 4;
        // dst = src + (255 - srcA) * dst / 255, every channel alpha included.
        for (size_t i = 0, n = static_cast<size_t>(cut.w) * 4; i < n; i += 4) {
            uint32_t keep = 255 - s[i + 3];
            d[i + r] = static_cast<uint8_t>(s[i] + Div255(keep * d[i + r]));
            d[i + g] = static_cast<uint8_t>(s[i + 1] + Div255(keep * d[i + g]));
            d[i + b] = static_cast<uint8_t>(s[i + 2] + Div255(keep * d[i + b]));
            d[i + a] = alpha ? static_cast<uint8_t>(s[i + 3] + Div255(keep * d[i + a])) : 0;
        }
    }
}

void PreparedLayers::Keep(int id) {
    if (id >= 0 && static_cast<size_t>(id) < layers_.size()) layers_[id].kept = true;
}

void PreparedLayers::ReleaseUnkept() {
    for (Layer& layer : layers_) {
        if (layer.live && !layer.kept) {
            bytes_ -= layer.pixels.size() * sizeof(uint32_t);
            layer.pixels = {};
            layer.live = false;
        }
        layer.kept = false;
    }
}

int PreparedLayers::Count() const {
    return static_cast<int>(std::count_if(layers_.begin(), layers_.end(), [](const Layer& l) { return l.live; }));
}

}  // namespace wenlo::engine::sdl
