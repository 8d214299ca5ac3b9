#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/CanvasViewport.h"
#include "platform/Math.h"
#include "platform/ui/UIDrawList.h"

namespace wenlo::engine {

// What every renderer works out the same way from the draw list, whatever it draws with.

// Output pixels a drawable may touch: the canvas area (nothing spills into the bars), cut by
// its masks. Rows from the top.
struct OutputPixels {
    int x = 0, y = 0, width = 0, height = 0;
};
OutputPixels ClipInOutput(const CanvasViewport& viewport, const Rect* canvasClip);

// Where a sprite's rectangle sits in its texture: uv = (u0 + u * du, v0 + v * dv), v from the
// top. The whole texture when the sprite has no rectangle.
struct SpriteUvs {
    float u0 = 0, v0 = 0, du = 1, dv = 1;
};
SpriteUvs SpriteUvsIn(const Rect& spriteRect, int textureWidth, int textureHeight, float density);

// The pixel size a text item's glyphs are rendered at, and its line spacing; 0 pixels when it
// is too small to draw.
int TextPixels(const UIDrawItem& item, float viewportScale, float& lineSpacing);

// A text item's characters grouped by atlas page, in the order the pages first appear, so a
// renderer submits one run per page (usually one). Kept between items: nothing allocates once
// its lists have grown.
template <class Glyph, class Page>
class GlyphRuns {
public:
    // get(codePoint) gives the atlas's glyph or null.
    template <class Get>
    void Collect(const UIDrawItem& item, Get&& get) {
        size_t count = std::min(item.glyphs.size(), item.mesh.vertices.size() / 4);
        found_.assign(count, nullptr);
        pages_.clear();
        for (size_t i = 0; i < count; ++i) {
            const Glyph* g = get(item.glyphs[i]);
            found_[i] = g;
            if (g && std::find(pages_.begin(), pages_.end(), g->page) == pages_.end()) pages_.push_back(g->page);
        }
    }
    const std::vector<Page>& Pages() const { return pages_; }

    // emit(corners, uvs, quad) for each character on `page`: its cell's corners in canvas units
    // and atlas uvs (lower-left, upper-left, upper-right, lower-right), and its 4 vertices.
    template <class Emit>
    void ForEachOn(Page page, const UIDrawItem& item, float lineSpacing, Emit&& emit) const {
        for (size_t i = 0; i < found_.size(); ++i) {
            const Glyph* g = found_[i];
            if (!g || g->page != page) continue;
            const Vertex2D* quad = &item.mesh.vertices[i * 4];
            Vec2 corners[4];
            GlyphCellCorners(quad, lineSpacing, corners);
            const Vec2 uvs[4] = {{g->u0, g->v1}, {g->u0, g->v0}, {g->u1, g->v0}, {g->u1, g->v1}};
            emit(corners, uvs, quad);
        }
    }

private:
    std::vector<const Glyph*> found_;
    std::vector<Page> pages_;
};

}  // namespace wenlo::engine
