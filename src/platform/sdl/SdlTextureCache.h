#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ArtDensities.h"
#include "platform/RuntimeTextures.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace wenlo::engine {
class Texture2D;
}

namespace wenlo::engine::sdl {

// The renderer's textures: the game's art loaded by name on first use, and run-time
// Texture2Ds uploaded again whenever their version moves. A silhouette (white, same alpha)
// of any texture can be asked for, for materials that recolour a picture. A window that shows
// fewer pixels a unit than the art has gets the art halved to what it shows, and sharper again
// when it grows; the software renderer, which samples the nearest pixel, keeps every pixel.
class SdlTextureCache {
public:
    // Most art is rendered at twice the canvas density: a PNG pixel is half a canvas unit. The
    // soft gradients listed in the asset folder's densities are thinner.
    static constexpr float ASSET_DENSITY = ArtDensities::DEFAULT;

    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Texture* silhouette = nullptr;
        // Pixels of the texture, and pixels per canvas unit of a sprite rectangle.
        int width = 0, height = 0;
        float density = 1;
        // Pixels per canvas unit of the art's file.
        float rendered = 1;
        uint64_t version = 0;
    };

    // SDL's software rasterizer breaks on textures of more than about a million pixels (an
    // overflow in its triangle code); with `softwareLimits` such pictures are halved until they
    // fit. That costs nothing off-screen, where the output is the reference size.
    static constexpr int SOFTWARE_MAX_PIXELS = 1 << 20;

    SdlTextureCache(SDL_Renderer* renderer, std::string assetFolder, bool softwareLimits);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // "flower" or "demo/flower" for <assets>/demo/flower.png. Null (logged once) when missing.
    Entry* Named(const std::string& name);
    // Loads the named pictures not loaded yet all at once, decoding them on worker threads and
    // uploading each as soon as it is decoded, so few decoded pictures are held at a time.
    void Preload(const std::vector<std::string>& names);
    // True once Named has been asked for this name (found or not), and what it holds is as sharp
    // as the output needs.
    bool Known(const std::string& name) const;
    // Output pixels per canvas unit; art loaded from now on is kept at the density that covers it.
    void SetOutputScale(float pixelsPerUnit);
    Entry* Dynamic(const Texture2D& texture);
    SDL_Texture* Silhouette(Entry& entry, const std::string& name, const Texture2D* dynamic);
    // A soft round dot, for particles without a sprite.
    Entry* SoftDot();
    // Drops the uploads of Texture2Ds that no longer exist.
    void ReleaseDead();
    // Where a small picture of the art is opaque, found from its pixels as it was uploaded; null
    // for big pictures, run-time textures and pictures without an opaque middle.
    const SDL_FRect* OpaqueUvs(SDL_Texture* texture) const;

    const std::string& AssetFolder() const { return assetFolder_; }

private:
    // Uploads only what changed since the entry's version, when the texture can tell; false
    // when the whole picture must go up again.
    bool UpdatePart(Entry& e, const Texture2D& t);
    // The density a picture rendered at `rendered` is kept at for this output.
    float DensityFor(float rendered) const;
    // True for an upload thinner than the output now needs.
    bool Stale(const Entry& e) const;
    // Fits and uploads a decoded picture (freed here) of `density` pixels a unit into its entry,
    // in place of what it held; null when it is missing.
    Entry* Finish(const std::string& name, Entry& e, SDL_Surface* decoded, float density);
    // Finish with the picture decoded while the window opened.
    Entry* FinishEarly(const std::string& name, Entry& e);

    SDL_Renderer* renderer_;
    std::string assetFolder_;
    ArtDensities densities_;
    bool softwareLimits_;
    float outputScale_ = 0;
    std::unordered_map<std::string, Entry> named_;
    std::unordered_map<SDL_Texture*, SDL_FRect> opaque_;
    RuntimeTextures<Entry> dynamic_;
    // Reused for partial uploads, so a steady wipe allocates nothing.
    std::vector<uint8_t> upload_;
};

}  // namespace wenlo::engine::sdl
