#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

struct SDL_Surface;

namespace wenlo::engine::sdl {

// Layers that stay the same frame after frame, each rendered once on its own and kept, so that
// drawing one again over a place that changed costs a few integer operations a pixel instead
// of SDL's triangle rasterizer working out every pixel's texel and colour anew (about 16 ns a
// pixel and layer). SDL's software renderer draws a textured triangle by its blend arithmetic:
// source times colour, premultiplied, then source + (255 - alpha) x destination / 255, rounded
// down. A layer keeps each pixel's source times colour, premultiplied, made by SDL itself, and
// Blend does the rest, so the pixels come out as SDL draws them. Two triangles in a row that
// span an upright rectangle SDL draws as one scaled copy instead, blended by its blitters,
// whose rounding differs: a layer with such a pair is not kept.
class PreparedLayers {
public:
    // Renders one textured, normally blended submission alone into a new layer over `bounds`
    // (inside `clip` and `output`), through a scratch target of the output's size; -1 when it
    // cannot be kept exactly or the layers would hold too much.
    int Make(SDL_Renderer* renderer, const SDL_Rect& output, SDL_Texture* texture, const SDL_Rect& clip,
             const SDL_Rect& bounds, const SDL_Vertex* vertices, int vertexCount, const int* indices,
             int indexCount);
    // Whether Blend can draw into `target`: four bytes a pixel, a byte a channel.
    static bool CanBlendInto(const SDL_Surface* target);
    // Draws layer `id` over `target` inside `area`, as SDL draws it there.
    void Blend(int id, SDL_Surface& target, const SDL_Rect& area) const;
    // Every layer not kept since the last call goes.
    void Keep(int id);
    void ReleaseUnkept();
    int Count() const;
    size_t Bytes() const { return bytes_; }

private:
    struct Layer {
        SDL_Rect area{0, 0, 0, 0};
        // RGBA32, premultiplied.
        std::vector<uint32_t> pixels;
        bool live = false;
        bool kept = false;
    };
    // Whether SDL would take some two triangles in a row as one copy.
    static bool SomeCopied(const SDL_Vertex* vertices, const int* indices, int indexCount);
    std::vector<Layer> layers_;
    size_t bytes_ = 0;
};

}  // namespace wenlo::engine::sdl
