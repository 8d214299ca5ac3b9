#pragma once
#include "platform/Sprite.h"
#include "platform/ui/Graphic.h"

namespace wenlo::engine {

// A sprite drawn in the rectangle, optionally only partly (a fill).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left.
    using FillOrigin = int;

    Sprite sprite;
    // Drawn instead of `sprite` under higher contrast (Contrast::High), when it is set: the same
    // shape with a stronger fill and outline.
    Sprite contrastSprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    FillOrigin fillOrigin = 0;
    // Radial fills run clockwise unless this is false.
    bool fillClockwise = true;

    // Sizes the rectangle to the sprite's pixels (one pixel per canvas unit).
    void SetNativeSize();

    void PopulateMesh(Mesh2D& mesh) const override;
    const Sprite* MainSprite() const override;

private:
    Rect DrawRect() const;
    void AddRadialFill(Mesh2D& mesh, Rect r, Color c) const;
};

}  // namespace wenlo::engine
