#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <SDL_blendmode.h>
#include <SDL_rect.h>
#include <SDL_render.h>

namespace wenlo::engine::sdl {

class DirtyRegion;
class PreparedLayers;

// What one frame handed to SDL, in order, kept until the next frame: comparing the two tells
// where the output can differ, and replaying cut to those places draws exactly the pixels a
// full frame would there. SDL rasterizes a triangle the same whatever the clip (each pixel is
// worked out from the corners alone), and its software renderer's scaled copies of upright
// quads came out the same under a clip in every room and game screenshot; the renderer's
// tests hold both to a fresh full frame.
class DrawRecord {
public:
    // Tells apart two contents of one texture: a picture uploaded again, glyphs added.
    using Stamp = std::pair<uint64_t, uint64_t>;

    void Clear();
    // One SDL_RenderGeometry call. `owner` (a graphic or particle system) lines frames up.
    void Add(const void* owner, SDL_Texture* texture, Stamp stamp, SDL_BlendMode blend, const SDL_Rect& clip,
             const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

    // Adds to `out` every place where this frame may differ from `before`; what stayed the same
    // keeps its prepared layer.
    void DifferencesFrom(const DrawRecord& before, DirtyRegion& out);
    // Where a texture is sure to be opaque, in uvs (x, y the top-left corner); null where that
    // is unknown.
    using OpaqueUvs = std::function<const SDL_FRect*(SDL_Texture*)>;
    // The pixels that the quad of indices k[0..5] into `vertices` surely paints opaque with
    // `texture` (null: plain colour), within `clip`; empty when it is not an opaque upright quad.
    static SDL_Rect OpaqueInside(const SDL_Vertex* vertices, const int* k, SDL_Texture* texture, const SDL_Rect& clip,
                                 const OpaqueUvs& opaque);
    // The last submission, blended normally, paints `cover` opaque.
    void CoverLast(const SDL_Rect& cover);
    // Takes out of `region` what an opaque cover drawn after every change there hides.
    void HideUnderCovers(DirtyRegion& region) const;
    // Prepares one layer of those that have stayed the same a while and lie under much of
    // `dirty`: the one under most of it.
    void Prepare(SDL_Renderer* renderer, const SDL_Rect& output, PreparedLayers& layers, const DirtyRegion& dirty);
    // Keeps the prepared layers this frame still draws.
    void KeepPrepared(PreparedLayers& layers) const;
    // Draws every submission touching `area`, cut to it; all of them without one. With
    // `layers`, a prepared one is blended into `target` from its kept pixels.
    void Replay(SDL_Renderer* renderer, const SDL_Rect* area, const PreparedLayers* layers = nullptr,
                SDL_Surface* target = nullptr) const;

    size_t Submissions() const { return submissions_.size(); }

private:
    struct Submission {
        const void* owner;
        int ordinal;
        SDL_Texture* texture;
        Stamp stamp;
        SDL_BlendMode blend;
        SDL_Rect clip;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        // The pixels it can touch: its triangles' box inside the clip.
        SDL_Rect bounds;
        // Frames it has been drawn the same in a row, and its prepared layer (-1: none).
        int steady = 0;
        int prepared = -1;
        // False once it turned out it cannot be prepared.
        bool preparable = true;
    };
    using Key = std::pair<const void*, int>;

    // The box of indices [first, first + count) of `s`, inside its clip.
    SDL_Rect BoxOf(const Submission& s, uint32_t first, uint32_t count) const;
    // Whether they may differ; adds where.
    bool Compare(const Submission& now, const DrawRecord& before, const Submission& then, DirtyRegion& out) const;
    // Whether no index group of `s` uses a vertex of the next one.
    bool IndependentGroups(const Submission& s) const;
    // Whether group `g` draws the same in both: the same corners, shared the same way.
    bool SameGroup(const Submission& now, const DrawRecord& before, const Submission& then, uint32_t g) const;
    // Adds the groups that differ between two submissions of independent quads.
    bool CompareGroups(const Submission& now, const DrawRecord& before, const Submission& then, DirtyRegion& out) const;
    // Whether index groups `a` and `b` of `s` use a vertex in common.
    bool SharesCorner(const Submission& s, uint32_t a, uint32_t b) const;
    // Whether `key` appears in `record` at position `from` or later.
    static bool AppearsFrom(const DrawRecord& record, const Key& key, size_t from);

    std::vector<Submission> submissions_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // (owner, ordinal) -> position, sorted, for lining frames up.
    std::vector<std::pair<Key, size_t>> byKey_;
    // (position, pixels) of what a submission paints opaque.
    std::vector<std::pair<size_t, SDL_Rect>> covers_;
    const void* lastOwner_ = nullptr;
    int ordinal_ = 0;
};

}  // namespace wenlo::engine::sdl
