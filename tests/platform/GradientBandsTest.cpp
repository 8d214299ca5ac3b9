/*
 * Checks reading gradient bands from a material and painting a mesh with them. Paint has to split
 * triangles at the band lines, so the test examines the pieces for area, position, uvs and colour
 * instead of expecting a fixed triangulation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/GradientBands.h"
#include "platform/Material.h"
#include "platform/ui/Mesh2D.h"

using namespace wenlo::engine;

namespace {

GradientBands Bands(float heightB, float heightC) {
    GradientBands g;
    // Only b contains green, so the green channel shows how much of b a corner has.
    g.a = {1, 0, 0, 1};
    g.b = {0, 1, 0, 1};
    g.c = {0, 0, 1, 1};
    g.d = {0, 0, 0, 1};
    g.heightB = heightB;
    g.heightC = heightC;
    return g;
}

// A unit quad whose uv v runs 1 at the bottom to 0 at the top, as images make it.
Mesh2D Quad() {
    Mesh2D m;
    const Vec2 corners[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    m.AddQuad(corners, Color::White(), uvs);
    return m;
}

}  // namespace

TEST(GradientBands, ReadsItsColoursAndHeightsFromTheMaterial) {
    Material m(MaterialKind::GradientBands);
    m.SetColor("_ColorA", {1, 0, 0, 1});
    m.SetFloat("_HeightB", 0.7f);
    const GradientBands g = GradientBands::Of(m);
    EXPECT_EQ(g.a, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(g.heightB, 0.7f);
    EXPECT_FLOAT_EQ(g.heightC, 0.5f) << "a missing height is the middle";
}

TEST(GradientBands, PaintCutsTheMeshAtTheBandLinesAndColoursEveryCorner) {
    struct Case {
        float heightB, heightC;
    };
    // The heights come in both orders, and at 0 and 1 both lines fall on the quad's edges.
    for (auto c : {Case{0.667f, 0.333f}, Case{0.25f, 0.75f}, Case{0, 0}, Case{1, 1}}) {
        const GradientBands g = Bands(c.heightB, c.heightC);
        Mesh2D out;
        g.Paint(Quad(), out);
        float breaks[2];
        const int nb = g.Breaks(breaks);
        float area = 0;
        for (size_t t = 0; t + 2 < out.indices.size(); t += 3) {
            const Vec2 a = out.vertices[out.indices[t]].position, b = out.vertices[out.indices[t + 1]].position,
                       d = out.vertices[out.indices[t + 2]].position;
            // Half the cross product of two edges; the absolute value makes the winding
            // irrelevant.
            area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
            const float lo = std::min({a.y, b.y, d.y}) / 100, hi = std::max({a.y, b.y, d.y}) / 100;
            // A piece may touch a line or end on it, but not reach past it on both sides.
            for (int k = 0; k < nb; ++k)
                EXPECT_FALSE(lo < breaks[k] - 1e-4f && hi > breaks[k] + 1e-4f) << "a piece crosses a band line";
        }
        EXPECT_NEAR(area, 100 * 100, 1) << "the pieces cover the quad exactly";
        for (const Vertex2D& v : out.vertices) {
            const float h = v.position.y / 100;
            EXPECT_NEAR(1 - v.uv.y, h, 1e-5f) << "uvs follow the cut";
            // Away from a jump, a corner's colour is the band colour at its height.
            const Color want = g.ColorAt(h);
            // With heightC above heightB the colour jumps at heightC (0.75 in the second case), so
            // a corner there may belong to either side and is not compared.
            const bool atJump = c.heightC > c.heightB && std::fabs(h - c.heightC) < 1e-4f;
            if (!atJump) {
                EXPECT_NEAR(v.color.g, want.g, 1e-3f) << "height " << h;
            }
        }
    }
}
