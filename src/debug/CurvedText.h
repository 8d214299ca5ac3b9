#pragma once
#include "platform/ui/Text.h"

namespace wenlo {

// A text bent clockwise along a circle whose top touches the rectangle's origin.
class CurvedText : public engine::Text {
public:
    float scaleFactor = 1;
    float radius = 300;
    // Degrees of arc the rectangle's width spans.
    float curveAngle = 90;
    float circumference = 0;

protected:
    // Keeps the width at the arc length for curveAngle.
    void Update(float dt) override;
    void ModifyGlyphs(std::vector<engine::GlyphQuad>& glyphs) const override;
    bool GlyphsFollowLayoutOnly() const override { return false; }
};

}  // namespace wenlo
