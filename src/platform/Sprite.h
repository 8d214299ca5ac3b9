#pragma once
#include <string>

#include "platform/Math.h"

namespace wenlo::engine {

class Texture2D;

// A picture cut from a texture. Either a texture name, which the renderer's asset loader
// resolves, or a texture in memory (pictures made at run time). Sprites are plain values:
// an image holds a copy, and an empty one means "no picture".
struct Sprite {
    std::string name;
    std::string textureName;
    // Not owned; whoever makes a run-time texture keeps it alive while sprites use it.
    Texture2D* texture = nullptr;
    // Pixels of the texture, origin lower-left. Zero size means the whole texture.
    Rect rect{};
    // Fraction of the rectangle, (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    bool Valid() const { return texture != nullptr || !textureName.empty(); }
    Vec2 PixelSize() const { return rect.Size(); }

    static Sprite Named(std::string textureName, Rect rect = {}) {
        Sprite s;
        s.name = textureName;
        s.textureName = std::move(textureName);
        s.rect = rect;
        return s;
    }
};

}  // namespace wenlo::engine
