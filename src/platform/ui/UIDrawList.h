#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Mesh2D.h"

namespace wenlo::engine {

class Graphic;
class Material;
class SceneObject;
struct Sprite;

// A graphic in drawing order, with what drawing and tapping need to know about where it sits.
struct UIGraphicEntry {
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    // Product of the canvas groups above it.
    float groupAlpha = 1;
    // Intersection of the rectangle masks above it, if any.
    std::optional<Rect> clip;
};

// One thing to draw: triangles in canvas coordinates (origin lower-left, y up) whose vertex
// colours already include the graphic's tint, cross-fade alpha and canvas-group alpha.
struct UIDrawItem {
    const Graphic* graphic = nullptr;
    Mesh2D mesh;
    // The picture for the mesh's uvs; null draws plain colour.
    const Sprite* sprite = nullptr;
    // The graphic's material, or null.
    const Material* material = nullptr;
    // For texts: the character of each quad (4 vertices, 6 indices each) in order, and the
    // font to draw it with. Empty for other graphics.
    std::u32string glyphs;
    std::string font;
    float fontSize = 0;
    int fontStyle = 0;
    std::optional<Rect> clip;
};

// Where a character's picture goes: its quad (4 vertices of a text item) cut to one natural
// line high and hung from the top of its line, which `lineSpacing` may make taller. Order:
// lower-left, upper-left, upper-right, lower-right.
void GlyphCellCorners(const Vertex2D* quad, float lineSpacing, Vec2 (&corners)[4]);

// The UI's drawing order: canvases by ascending sorting order (ties in tree order), and in
// each canvas its graphics in tree order, parents before children, earlier siblings first.
// Taps test the same list from the end. Inactive objects, disabled graphics and switched-off
// Canvas components are left out.
class UIDrawList {
public:
    static std::vector<UIGraphicEntry> Graphics(SceneObject& root);
    // The renderer draws these in order; fully transparent graphics are left out.
    static std::vector<UIDrawItem> Build(SceneObject& root);
    // The same as Build, into lists kept between calls, so a steady frame allocates nothing;
    // valid until the next call.
    const std::vector<UIDrawItem>& Items(SceneObject& root);

private:
    struct Batch {
        int order = 0;
        std::vector<UIGraphicEntry> entries;
    };
    void Collect(SceneObject& root);
    void Visit(SceneObject* o, size_t batch, float alpha, std::optional<Rect> clip);

    // Reused: only the first batchCount_ batches are this call's.
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
    // Batches by sorting order, ties in tree order.
    std::vector<std::pair<int, size_t>> sorted_;
    std::vector<UIDrawItem> items_;
};

}  // namespace wenlo::engine
