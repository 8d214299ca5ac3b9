#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/ArtDensities.h"
#include "platform/RuntimeTextures.h"

namespace wenlo::engine {
class Texture2D;
}

namespace wenlo::engine::web {

// The WebGL textures: the game's art (PNG packed with the page) loaded by name on first use,
// and run-time Texture2Ds uploaded again whenever their version moves. Art is kept halved to
// what the drawing buffer shows, and taken again sharper when it grows.
class WebTextureCache {
public:
    // Most art is rendered at twice the canvas density: a PNG pixel is half a canvas unit. The
    // soft gradients listed in the asset folder's densities are thinner.
    static constexpr float ASSET_DENSITY = ArtDensities::DEFAULT;

    struct Entry {
        unsigned texture = 0;
        int width = 0, height = 0;
        // Pixels per canvas unit of a sprite rectangle.
        float density = 1;
        // Pixels per canvas unit of the art's file.
        float rendered = 1;
        uint64_t version = 0;
    };

    explicit WebTextureCache(std::string assetFolder)
        : assetFolder_(std::move(assetFolder)), densities_(assetFolder_) {}
    ~WebTextureCache();
    WebTextureCache(const WebTextureCache&) = delete;
    WebTextureCache& operator=(const WebTextureCache&) = delete;

    // "flower" or "demo/flower" for <assets>/demo/flower.png. Null (logged once) when missing.
    Entry* Named(const std::string& name);
    // Output pixels per canvas unit; art loaded from now on is kept at the density that covers it.
    void SetOutputScale(float pixelsPerUnit);
    Entry* Dynamic(const Texture2D& texture);
    // A soft round dot, for particles without a sprite.
    Entry* SoftDot();
    // Drops the uploads of Texture2Ds that no longer exist.
    void ReleaseDead();

private:
    std::string assetFolder_;
    ArtDensities densities_;
    float outputScale_ = 0;
    std::unordered_map<std::string, Entry> named_;
    RuntimeTextures<Entry> dynamic_;
};

}  // namespace wenlo::engine::web
