/*
 * Bends laid-out text around a circle: the frame update sizes the rectangle to the arc, and the
 * glyph pass moves each corner onto the curve.
 */
#include "debug/CurvedText.h"

#include <cmath>

#include "platform/RectTransform.h"

namespace wenlo {

using engine::Vec2;

void CurvedText::Update(float) {
    circumference = radius * 2 * engine::PI * scaleFactor;
    float width = circumference * curveAngle / 360;
    if (!std::isfinite(width)) return;
    engine::RectTransform& t = Transform();
    // Only the difference is added, because stretched anchors may supply part of the size.
    t.sizeDelta.x += width - t.Size().x;
}

void CurvedText::ModifyGlyphs(std::vector<engine::GlyphQuad>& glyphs) const {
    float c = radius * 2 * engine::PI * scaleFactor;
    float r = radius * scaleFactor;
    // With no circle to bend along (radius or scale 0), the text stays straight.
    if (!std::isfinite(c) || std::fabs(c) < 1e-4f) return;
    for (auto& g : glyphs)
        for (Vec2& p : g.corners) {
            // With c = 1200, a corner at x = 300 turns by -90 degrees and lands at (r + p.y, -r).
            float degrees = -360 * p.x / c;
            float a = degrees * engine::DEG2RAD;
            Vec2 up{-std::sin(a), std::cos(a)};
            p = up * (r + p.y) + Vec2{0, -r};
        }
}

}  // namespace wenlo
