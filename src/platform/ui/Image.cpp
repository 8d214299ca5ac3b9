#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/RectTransform.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Mesh2D.h"

namespace wenlo::engine {

const Sprite* Image::MainSprite() const {
    if (Contrast::High() && contrastSprite.Valid()) return &contrastSprite;
    return sprite.Valid() ? &sprite : nullptr;
}

void Image::SetNativeSize() {
    Vec2 px = sprite.PixelSize();
    if (px.x <= 0 || px.y <= 0) return;
    RectTransform& t = Transform();
    // Keeps stretched axes consistent: the size is what is wanted, whatever the anchors.
    Vec2 now = t.Size();
    t.sizeDelta += px - now;
}

Rect Image::DrawRect() const {
    Rect r = Transform().LocalRect();
    Vec2 px = sprite.PixelSize();
    if (!preserveAspect || px.x <= 0 || px.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = px.x / px.y, rectAspect = r.width / r.height;
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
    } else {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
    }
    return r;
}

void Image::PopulateMesh(Mesh2D& mesh) const {
    Rect r = DrawRect();
    if (type == Type::Simple) {
        mesh.AddRect(r, color);
        return;
    }
    float f = Clamp01(fillAmount);
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            Rect part = r;
            part.width = r.width * f;
            float u0 = 0, u1 = f;
            if (fillOrigin == 1) {
                part.x = r.x + r.width - part.width;
                u0 = 1 - f;
                u1 = 1;
            }
            mesh.AddRect(part, color, {u0, 0}, {u1, 1});
            break;
        }
        case FillMethod::Vertical: {
            Rect part = r;
            part.height = r.height * f;
            // v runs from the top, so a fill from the bottom shows the lower end of the picture.
            float v0 = 1 - f, v1 = 1;
            if (fillOrigin == 1) {
                part.y = r.y + r.height - part.height;
                v0 = 0;
                v1 = f;
            }
            mesh.AddRect(part, color, {0, v0}, {1, v1});
            break;
        }
        case FillMethod::Radial360: AddRadialFill(mesh, r, color); break;
    }
}

// A fan from the centre, swept from the origin side by fillAmount of a full turn. Angles are
// taken in the unit square and the square's corners are always fan points, so a full fill
// covers the whole picture.
void Image::AddRadialFill(Mesh2D& mesh, Rect r, Color c) const {
    float f = Clamp01(fillAmount);
    static const float ORIGIN_ANGLE[4] = {-90, 0, 90, 180};
    float start = ORIGIN_ANGLE[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = 360 * f;
    std::vector<float> angles{start};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Offset of this corner from the start along the sweep direction, in (0, sweep).
        float off = std::fmod((corner - start) * dir + 720.0f, 360.0f);
        if (off > 1e-3f && off < sweep - 1e-3f) angles.push_back(start + dir * off);
    }
    angles.push_back(start + dir * sweep);
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return (a - start) * dir < (b - start) * dir; });
    auto unitPoint = [](float degrees) {
        float a = degrees * DEG2RAD;
        Vec2 d{std::cos(a), std::sin(a)};
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return Vec2{0.5f + d.x * 0.5f / m, 0.5f + d.y * 0.5f / m};
    };
    uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({r.Center(), c, {0.5f, 0.5f}});
    for (float a : angles) {
        Vec2 u = unitPoint(a);
        mesh.vertices.push_back({{r.x + u.x * r.width, r.y + u.y * r.height}, c, {u.x, 1 - u.y}});
    }
    for (uint32_t i = 0; i + 1 < angles.size(); ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + 1 + i);
        mesh.indices.push_back(base + 2 + i);
    }
}

}  // namespace wenlo::engine
