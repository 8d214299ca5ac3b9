/*
 * Converts canvas clips, sprite rectangles and font sizes into the pixels and texture coordinates
 * that renderers need. The functions are independent of each other and keep no state.
 */
#include "platform/ui/RendererParts.h"

#include <cmath>

#include "platform/RectTransform.h"
#include "platform/ui/Text.h"

namespace wenlo::engine {

OutputPixels ClipInOutput(const CanvasViewport& viewport, const Rect* canvasClip) {
    Rect area = viewport.OutputArea();
    float x0 = area.x, y0 = area.y, x1 = area.x + area.width, y1 = area.y + area.height;
    if (canvasClip) {
        // Output rows run from the top, so the clip's upper edge gives the smaller y.
        Vec2 tl = viewport.ToOutput({canvasClip->x, canvasClip->y + canvasClip->height});
        Vec2 br = viewport.ToOutput({canvasClip->x + canvasClip->width, canvasClip->y});
        x0 = std::max(x0, tl.x);
        y0 = std::max(y0, tl.y);
        x1 = std::min(x1, br.x);
        y1 = std::min(y1, br.y);
    }
    // Rounds outwards to keep partly covered pixels: 10.2 to 19.5 becomes x 10, width 10. A clip
    // outside the area ends with zero width or height.
    OutputPixels r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    r.width = std::max(0, static_cast<int>(std::ceil(x1)) - r.x);
    r.height = std::max(0, static_cast<int>(std::ceil(y1)) - r.y);
    return r;
}

SpriteUvs SpriteUvsIn(const Rect& spriteRect, int textureWidth, int textureHeight, float density) {
    SpriteUvs uvs;
    if (spriteRect.width <= 0 || spriteRect.height <= 0 || textureWidth <= 0 || textureHeight <= 0) return uvs;
    float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight), d = density;
    uvs.u0 = spriteRect.x * d / w;
    uvs.du = spriteRect.width * d / w;
    // Flips y measured from the bottom: at density 1, the lowest 50 rows of a 200-high texture
    // give v0 0.75 and dv 0.25.
    uvs.v0 = (h - (spriteRect.y + spriteRect.height) * d) / h;
    uvs.dv = spriteRect.height * d / h;
    return uvs;
}

int TextPixels(const UIDrawItem& item, float viewportScale, float& lineSpacing) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    lineSpacing = text && text->lineSpacing > 0.01f ? text->lineSpacing : 1.0f;
    // The absolute value keeps the size positive for mirrored text.
    float worldScale = text ? std::fabs(text->Transform().WorldScale().y) : 1.0f;
    return static_cast<int>(std::lround(item.fontSize * viewportScale * worldScale));
}

}  // namespace wenlo::engine
