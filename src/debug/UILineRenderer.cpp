#include "debug/UILineRenderer.h"

#include <cmath>

namespace wenlo {

using engine::Vec2;
using engine::Vertex2D;

namespace {

// u across the line's length, v from the top edge (a - n) to the bottom edge (a + n).
constexpr Vec2 UV_TOP_LEFT{0, 0}, UV_BOTTOM_LEFT{0, 1}, UV_TOP_CENTER{0.5f, 0}, UV_BOTTOM_CENTER{0.5f, 1},
    UV_TOP_RIGHT{1, 0}, UV_BOTTOM_RIGHT{1, 1};
constexpr Vec2 START_UVS[4] = {UV_TOP_LEFT, UV_BOTTOM_LEFT, UV_BOTTOM_CENTER, UV_TOP_CENTER};
constexpr Vec2 MIDDLE_UVS[4] = {UV_TOP_CENTER, UV_BOTTOM_CENTER, UV_BOTTOM_CENTER, UV_TOP_CENTER};
constexpr Vec2 END_UVS[4] = {UV_TOP_CENTER, UV_BOTTOM_CENTER, UV_BOTTOM_RIGHT, UV_TOP_RIGHT};

// Shorter segments than this have no direction.
constexpr float MIN_SEGMENT = 1e-4f;

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

float AngleBetween(Vec2 a, Vec2 b) {
    float d = Vec2::Dot(a.Normalized(), b.Normalized());
    return std::acos(engine::Clamp(d, -1.0f, 1.0f));
}

}  // namespace

void UILineRenderer::SetTexture(engine::Texture2D* t) {
    m_Texture = t;
    sprite_ = {};
    sprite_.texture = t;
}

UILineRenderer::Quad UILineRenderer::Segment(Vec2 a, Vec2 b, SegmentType type) const {
    Vec2 d = (b - a).Normalized();
    Vec2 n = Vec2{-d.y, d.x} * (lineThickness / 2);
    const Vec2* uvs = type == SegmentType::Start ? START_UVS : type == SegmentType::End ? END_UVS : MIDDLE_UVS;
    Vec2 corners[4] = {a - n, a + n, b + n, b - n};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        Vec2 uv{m_UVRect.x + uvs[i].x * m_UVRect.width, m_UVRect.y + uvs[i].y * m_UVRect.height};
        q[i] = {corners[i], color, uv};
    }
    return q;
}

UILineRenderer::Quad UILineRenderer::Cap(Vec2 a, Vec2 b, SegmentType type) const {
    Vec2 d = (b - a).Normalized() * (lineThickness / 2);
    if (type == SegmentType::Start) return Segment(a - d, a, type);
    return Segment(b, b + d, type);
}

void UILineRenderer::AddQuad(engine::Mesh2D& mesh, const Quad& q) const {
    Vec2 corners[4] = {q[0].position, q[1].position, q[2].position, q[3].position};
    Vec2 uvs[4] = {q[0].uv, q[1].uv, q[2].uv, q[3].uv};
    mesh.AddQuad(corners, color, uvs);
}

void UILineRenderer::PopulateMesh(engine::Mesh2D& mesh) const {
    if (!std::isfinite(lineThickness) || lineThickness <= 0) return;
    // Unusable points are dropped; a solid line also skips repeated points, which have no
    // direction to join along.
    std::vector<Vec2> pts;
    for (Vec2 p : points) {
        if (!Finite(p)) continue;
        if (lineType == LineType::Solid && !pts.empty() && (p - pts.back()).Length() < MIN_SEGMENT) continue;
        pts.push_back(p);
    }
    if (pts.size() < 2) return;

    bool capped = capType == CapType::Capped;
    std::vector<Quad> segments;
    if (lineType == LineType::Solid) {
        for (size_t i = 1; i < pts.size(); ++i) {
            if (capped && i == 1) segments.push_back(Cap(pts[0], pts[1], SegmentType::Start));
            segments.push_back(Segment(pts[i - 1], pts[i], SegmentType::Middle));
            if (capped && i == pts.size() - 1) segments.push_back(Cap(pts[i - 1], pts[i], SegmentType::End));
        }
    } else {
        for (size_t i = 1; i < pts.size(); i += 2) {
            // A dash of no length has no direction and is not drawn.
            if ((pts[i] - pts[i - 1]).Length() < MIN_SEGMENT) continue;
            if (capped) segments.push_back(Cap(pts[i - 1], pts[i], SegmentType::Start));
            segments.push_back(Segment(pts[i - 1], pts[i], SegmentType::Middle));
            if (capped) segments.push_back(Cap(pts[i - 1], pts[i], SegmentType::End));
        }
    }

    for (size_t i = 0; i < segments.size(); ++i) {
        if (lineType == LineType::Solid && i + 1 < segments.size()) {
            Quad& a = segments[i];
            Quad& b = segments[i + 1];
            // Back along the first quad and forward along the second: the angle at the corner,
            // 180 degrees for a straight line and 0 where the line turns right back.
            Vec2 vec1 = a[1].position - a[2].position;
            Vec2 vec2 = b[2].position - b[1].position;
            float len1 = vec1.Length(), len2 = vec2.Length();
            if (len1 >= MIN_SEGMENT && len2 >= MIN_SEGMENT) {
                float angle = AngleBetween(vec1, vec2);
                Vec2 d1 = vec1.Normalized(), d2 = vec2.Normalized();
                float cross = d1.x * d2.y - d1.y * d2.x;
                float sign = cross < 0 ? -1.0f : 1.0f;
                // thickness / (2 tan(angle / 2)), written with the cosine so that a straight run
                // gives 0 and a line that turns right back (no miter point at all) is caught.
                float c = engine::Clamp(Vec2::Dot(d1, d2), -1.0f, 1.0f);
                bool nice = 1 - c > 1e-6f;
                float miterDistance = nice ? lineThickness / 2 * std::sqrt((1 + c) / (1 - c)) : 0;
                nice = nice && std::isfinite(miterDistance) && miterDistance < len1 / 2 && miterDistance < len2 / 2;
                Vec2 miterA = a[2].position - d1 * (miterDistance * sign);
                Vec2 miterB = a[3].position + d1 * (miterDistance * sign);
                if (joinType == JoinType::Miter && nice && angle > MIN_MITER_JOIN) {
                    a[2].position = miterA;
                    a[3].position = miterB;
                    b[0].position = miterB;
                    b[1].position = miterA;
                } else {
                    if (nice && angle > MIN_BEVEL_NICE_JOIN) {
                        if (sign < 0) {
                            a[2].position = miterA;
                            b[1].position = miterA;
                        } else {
                            a[3].position = miterB;
                            b[0].position = miterB;
                        }
                    }
                    AddQuad(mesh, {a[2], a[3], b[0], b[1]});
                }
            }
        }
        AddQuad(mesh, segments[i]);
    }
}

}  // namespace wenlo
