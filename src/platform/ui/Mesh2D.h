#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace wenlo::engine {

struct Vertex2D {
    Vec2 position;
    Color color;
    // Texture coordinates: u from the left, v from the top, both 0..1.
    Vec2 uv;
};

// Triangles ready for the renderer. Graphics fill it in their own rectangle space (origin at
// the pivot, canvas units); the draw list turns it into canvas coordinates.
struct Mesh2D {
    std::vector<Vertex2D> vertices;
    // Three per triangle.
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    // Corners in order lower-left, upper-left, upper-right, lower-right, with matching uvs.
    void AddQuad(const Vec2 (&corners)[4], Color color, const Vec2 (&uvs)[4]);
    // An axis-aligned rectangle showing the uv rectangle (u0, v0) top-left .. (u1, v1) bottom-right.
    void AddRect(Rect r, Color color, Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});
    void Transform(const Affine2& m);
    void MultiplyColor(Color c);
};

}  // namespace wenlo::engine
