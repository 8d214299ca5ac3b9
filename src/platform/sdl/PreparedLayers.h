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
// pixel and layer). The pixels come out as SDL draws them in a full frame:
// - SDL's software renderer draws a textured triangle by its blend arithmetic (source times
//   colour, premultiplied, then source + (255 - alpha) x destination / 255, rounded down).
//   The layer keeps each pixel's source times colour, premultiplied, and Blend does the rest.
// - It draws two triangles in a row that span an upright rectangle in one colour as a scaled
//   copy, blended by its blitters, whose rounding differs. The layer keeps such a copy's
//   scaled pixels and blits them again with the same colour and blend.
class PreparedLayers {
public:
    // Renders one textured, normally blended submission alone into a new layer over `bounds`
    // (inside `clip` and `output`), through a scratch target of the output's size; -1 when it
    // cannot be kept exactly.
    int Make(SDL_Renderer* renderer, const SDL_Rect& output, SDL_Texture* texture, const SDL_Rect& clip,
             const SDL_Rect& bounds, const SDL_Vertex* vertices, int vertexCount, const int* indices,
             int indexCount);
    // Draws layer `id` over the RGBA32 picture `target` inside `area`, as SDL draws it there.
    void Blend(int id, SDL_Surface& target, const SDL_Rect& area) const;
    // Every layer not kept since the last call goes.
    void Keep(int id);
    void ReleaseUnkept();
    int Count() const;
    size_t Bytes() const { return bytes_; }
    ~PreparedLayers();

private:
    struct Layer {
        SDL_Rect area{0, 0, 0, 0};
        // RGBA32: premultiplied where SDL draws triangles, the scaled picture inside `copies`.
        std::vector<uint32_t> pixels;
        std::vector<SDL_Rect> copies;
        // `pixels` as a surface with the copies' colour and blend, to blit them.
        SDL_Surface* copySource = nullptr;
        bool live = false;
        bool kept = false;
    };
    // Finds the triangle pairs SDL copies (first index of each pair's first triangle), false
    // when the layer cannot be kept exactly.
    static bool FindCopies(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                           std::vector<int>& pairs);
    static void Free(Layer& layer);
    std::vector<Layer> layers_;
    std::vector<int> pairs_;
    std::vector<SDL_Vertex> copyVertices_;
    size_t bytes_ = 0;
};

}  // namespace wenlo::engine::sdl
