/*
 * Appends quads as indexed triangles and edits the vertices in place. Transform and MultiplyColor
 * change everything added so far, so quads added afterwards keep their own coordinates and color.
 */
#include "platform/ui/Mesh2D.h"

namespace wenlo::engine {

// Indices are offset by the vertices already present: after one quad, the next uses 4, 5, 6 and 6,
// 7, 4.
void Mesh2D::AddQuad(const Vec2 (&corners)[4], Color color, const Vec2 (&uvs)[4]) {
    uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + i);
}

void Mesh2D::AddRect(Rect r, Color color, Vec2 uvTopLeft, Vec2 uvBottomRight) {
    Vec2 c[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    // Positions grow upwards but v grows downwards, so the lower corners take the bottom v.
    Vec2 uv[4] = {{uvTopLeft.x, uvBottomRight.y},
                  {uvTopLeft.x, uvTopLeft.y},
                  {uvBottomRight.x, uvTopLeft.y},
                  {uvBottomRight.x, uvBottomRight.y}};
    AddQuad(c, color, uv);
}

void Mesh2D::Transform(const Affine2& m) {
    for (auto& v : vertices) v.position = m.Apply(v.position);
}

void Mesh2D::MultiplyColor(Color c) {
    for (auto& v : vertices) v.color = v.color * c;
}

}  // namespace wenlo::engine
