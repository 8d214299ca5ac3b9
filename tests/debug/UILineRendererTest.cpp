/*
 * Gives a line renderer lists of points and inspects the mesh it produces, without drawing
 * anything. Each quad adds four vertices, so the vertex count tells how many segments, caps and
 * joins were made, and single corners are then compared with hand-computed positions. The cases
 * cover plain and capped segments, both join types, dashes, and input that is empty, repeated or
 * not a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "debug/UILineRenderer.h"
#include "platform/Scene.h"
#include "platform/ui/Mesh2D.h"

using namespace wenlo;
using engine::Vec2;

namespace {

struct LineFixture {
    engine::Scene scene;
    // This initializer uses the scene, so the scene must stay declared above it.
    UILineRenderer* line = scene.Root().CreateChild("Line")->AddComponent<UILineRenderer>();
    engine::Mesh2D Build() const {
        // A fresh mesh per build keeps the vertices of an earlier build out of the counts.
        engine::Mesh2D mesh;
        line->PopulateMesh(mesh);
        return mesh;
    }
};

// A NaN coordinate makes the comparison false, so a broken vertex cannot pass as near.
bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

}  // namespace

TEST(UILineRenderer, ASegmentIsAQuadAroundItAndCapsExtendIt) {
    LineFixture f;
    f.line->lineThickness = 10;
    f.line->points = {{0, 0}, {100, 0}};
    auto mesh = f.Build();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Half of the thickness, 5, lies on either side of the line. Vertices 0 and 1 are the two
    // sides at the start, 2 and 3 those at the end. A segment samples the middle column of the
    // texture, u = 0.5; the outer halves are left for the caps.
    EXPECT_TRUE(Near(mesh.vertices[0].position, {0, -5}));
    EXPECT_TRUE(Near(mesh.vertices[2].position, {100, 5}));
    EXPECT_EQ(mesh.vertices[0].uv, Vec2(0.5f, 0));
    EXPECT_EQ(mesh.vertices[1].uv, Vec2(0.5f, 1));

    f.line->capType = CapType::Capped;
    mesh = f.Build();
    // Consecutive quads are always joined; each join comes before its first quad:
    // join, start cap, join, segment, end cap.
    ASSERT_EQ(mesh.vertices.size(), 20u);
    // The start cap is the second quad, vertices 4 to 7, and reaches half a thickness beyond the
    // first point. The end cap is the fifth, 16 to 19, and ends at 100 + 5.
    EXPECT_TRUE(Near(mesh.vertices[4].position, {-5, -5}));
    EXPECT_EQ(mesh.vertices[4].uv, Vec2(0, 0));
    EXPECT_EQ(mesh.vertices[6].uv, Vec2(0.5f, 1));
    EXPECT_TRUE(Near(mesh.vertices[18].position, {105, 5}));
    EXPECT_EQ(mesh.vertices[18].uv, Vec2(1, 1));
}

TEST(UILineRenderer, ARightAngleMitersOrBevelsItsCorner) {
    LineFixture f;
    f.line->lineThickness = 10;
    f.line->points = {{0, 0}, {100, 0}, {100, 100}};
    f.line->joinType = JoinType::Miter;
    auto mesh = f.Build();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Both segments move their ends to the same mitered corners, so they meet without a join quad:
    // two quads, eight vertices.
    EXPECT_TRUE(Near(mesh.vertices[2].position, {95, 5}));
    EXPECT_TRUE(Near(mesh.vertices[3].position, {105, -5}));
    EXPECT_TRUE(Near(mesh.vertices[4].position, {105, -5}));

    f.line->joinType = JoinType::Bevel;
    mesh = f.Build();
    // Two segments and the join between them; only the inner corner moved.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    // The join quad comes first. It runs from the shared inner corner to the two outer corners,
    // which stay where each segment alone would put them, and so fills the gap between them.
    EXPECT_TRUE(Near(mesh.vertices[0].position, {95, 5}));
    EXPECT_TRUE(Near(mesh.vertices[1].position, {100, -5}));
    EXPECT_TRUE(Near(mesh.vertices[2].position, {105, 0}));
}

TEST(UILineRenderer, DashesArePairsOfPointsWithoutJoins) {
    LineFixture f;
    f.line->lineType = LineType::Dashed;
    f.line->points = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    // Five points make two dashes; the fifth has no partner and is dropped. With caps each dash
    // becomes three quads, 2 * 3 * 4 = 24 vertices.
    EXPECT_EQ(f.Build().vertices.size(), 8u);
    f.line->capType = CapType::Capped;
    EXPECT_EQ(f.Build().vertices.size(), 24u);
}

TEST(UILineRenderer, NoPointsOrOnePointDrawsNothing) {
    LineFixture f;
    EXPECT_TRUE(f.Build().Empty());
    f.line->points = {{5, 5}};
    EXPECT_TRUE(f.Build().Empty());
    // Segments between equal points have no direction and add no quad.
    f.line->points = {{5, 5}, {5, 5}, {5, 5}};
    EXPECT_TRUE(f.Build().Empty());
}

TEST(UILineRenderer, AwkwardPointsNeverGiveBrokenVertices) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The shapes include repeated and nearly repeated points, straight runs, full and almost full
    // reversals, where a miter would grow without limit, a NaN coordinate and a closed square.
    const std::vector<std::vector<Vec2>> shapes = {
        {{0, 0}, {0, 0}},
        {{0, 0}, {10, 0}, {10, 0}, {20, 0}},
        {{0, 0}, {10, 0}, {20, 0}, {30, 0}},
        {{0, 0}, {10, 0}, {0, 0}},
        {{0, 0}, {100, 0}, {0, 0.001f}},
        {{0, 0}, {10, 0}, {10.00001f, 0}, {10, 10}},
        {{0, 0}, {nan, 3}, {10, 10}},
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
    };
    LineFixture f;
    // At 20 the line is thicker than several segments are long, so corner offsets can exceed the
    // segment itself.
    f.line->lineThickness = 20;
    for (auto type : {LineType::Solid, LineType::Dashed})
        for (auto cap : {CapType::Plain, CapType::Capped})
            for (auto join : {JoinType::Bevel, JoinType::Miter})
                for (size_t s = 0; s < shapes.size(); ++s) {
                    f.line->points = shapes[s];
                    f.line->lineType = type;
                    f.line->capType = cap;
                    f.line->joinType = join;
                    // The range loop keeps the temporary mesh alive until the last vertex has been
                    // checked.
                    for (auto& v : f.Build().vertices)
                        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y))
                            << "shape " << s << " type " << int(type) << " cap " << int(cap) << " join " << int(join);
                }
}

TEST(UILineRenderer, AStraightRunJoinsWithoutMovingItsCorners) {
    LineFixture f;
    f.line->lineThickness = 10;
    f.line->joinType = JoinType::Miter;
    f.line->points = {{0, 0}, {50, 0}, {100, 0}};
    auto mesh = f.Build();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // With no turn the miter offset is zero, so the corners stay straight above and below the
    // middle point.
    EXPECT_TRUE(Near(mesh.vertices[2].position, {50, 5}));
    EXPECT_TRUE(Near(mesh.vertices[3].position, {50, -5}));
}
