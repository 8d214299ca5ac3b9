#include "debug/AlphaRaycastFilter.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Texture2D.h"
#include "platform/ui/Image.h"

namespace wenlo {

void AlphaRaycastFilter::Awake() {
    rectTransform = &Transform();
    image = Owner()->GetComponent<engine::Image>();
}

bool AlphaRaycastFilter::IsRaycastLocationValid(engine::Vec2 canvasPoint) {
    if (!image || !rectTransform || !image->sprite.Valid()) return false;
    const engine::Texture2D* texture = image->sprite.texture;
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        // Only pictures in memory can be read.
        if (!warned_)
            engine::LogWarning("AlphaRaycastFilter on \"" + Owner()->Path() + "\" cannot read its picture's pixels");
        warned_ = true;
        return false;
    }
    engine::Rect r = rectTransform->LocalRect();
    if (r.width <= 0 || r.height <= 0) return false;
    engine::Vec2 local = rectTransform->WorldToLocal().Apply(canvasPoint);
    // From the pivot to the lower-left corner, then to the sprite's pixels.
    float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    engine::Rect px = image->sprite.rect;
    if (px.width <= 0 || px.height <= 0)
        px = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    float fx = px.x + u * px.width, fy = px.y + v * px.height;
    if (!std::isfinite(fx) || !std::isfinite(fy)) return false;
    // Taps on the very edge (or just past it, by rounding) read the edge pixel.
    int x = static_cast<int>(std::floor(engine::Clamp(fx, px.x, px.x + px.width - 1)));
    int y = static_cast<int>(std::floor(engine::Clamp(fy, px.y, px.y + px.height - 1)));
    x = std::clamp(x, 0, texture->Width() - 1);
    y = std::clamp(y, 0, texture->Height() - 1);
    bool valid = texture->GetPixel(x, y).a > 0;
    engine::LogInfo(valid ? "RaycastLocationValid" : "RaycastLocationNotValid");
    return valid;
}

}  // namespace wenlo
