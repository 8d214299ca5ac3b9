/*
 * Turns a list of points into quads for the UI mesh. PopulateMesh filters the points, builds
 * bodies with Segment and ends with Cap, then joins neighbouring quads of a solid line before
 * AddQuad writes them out.
 */
#pragma once
#include <array>
#include <vector>

#include "platform/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mesh2D.h"

namespace wenlo {

namespace engine {
class Texture2D;
}

enum class LineType { Solid = 0, Dashed = 1 };
enum class CapType { Plain = 0, Capped = 1 };
enum class JoinType { Bevel = 0, Miter = 1 };
enum class SegmentType { Start = 0, Middle = 1, End = 2 };

// A thick polyline through `points` (the rectangle's own space), drawn as quads.
class UILineRenderer : public engine::Graphic {
public:
    // A corner at or below this angle is bevelled even when joinType is Miter.
    static constexpr float MIN_MITER_JOIN = 0.2617994f;       // 15 degrees
    static constexpr float MIN_BEVEL_NICE_JOIN = 0.5235988f;  // 30 degrees

    // Change it through SetTexture, which also rebuilds `sprite_`, the sprite MainSprite returns.
    engine::Texture2D* m_Texture = nullptr;
    engine::Rect m_UVRect{0, 0, 1, 1};
    float lineThickness = 2;
    // Dashed lines take the usable points in pairs, 0-1 then 2-3, so an odd last point draws
    // nothing.
    std::vector<engine::Vec2> points;
    LineType lineType = LineType::Solid;
    CapType capType = CapType::Plain;
    JoinType joinType = JoinType::Bevel;

    engine::Texture2D* texture() const { return m_Texture; }
    void SetTexture(engine::Texture2D* t);
    engine::Rect uvRect() const { return m_UVRect; }
    void SetUVRect(engine::Rect r) { m_UVRect = r; }

    void PopulateMesh(engine::Mesh2D& mesh) const override;
    // Null when there is no texture: the renderer draws white.
    const engine::Sprite* MainSprite() const override { return m_Texture ? &sprite_ : nullptr; }

private:
    using Quad = std::array<engine::Vertex2D, 4>;
    Quad Segment(engine::Vec2 a, engine::Vec2 b, SegmentType type) const;
    Quad Cap(engine::Vec2 a, engine::Vec2 b, SegmentType type) const;
    void AddQuad(engine::Mesh2D& mesh, const Quad& q) const;

    engine::Sprite sprite_;
};

}  // namespace wenlo
