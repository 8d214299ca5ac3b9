#include "platform/sdl/SdlPictureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/Texture2D.h"
#include "platform/sdl/SdlTextureCache.h"

namespace wenlo::engine::sdl {

namespace {

bool SafeName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

std::unique_ptr<Texture2D> SdlPictureLoader::Load(const std::string& name, int pixelsPerUnit) {
    if (!SafeName(name)) {
        LogWarning("Refused the picture name \"" + name + "\"");
        return nullptr;
    }
    const std::string path = assetFolder_ + "/" + name + ".png";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* s = loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32
                         ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)
                         : loaded;
    if (loaded && s != loaded) SDL_FreeSurface(loaded);
    if (!s) {
        LogWarning("Cannot read the picture \"" + name + "\" (" + path + ")");
        return nullptr;
    }
    // Whole art pixels per asked-for pixel: 2 for one pixel a unit, 1 for two.
    const int step = std::max(1, static_cast<int>(SdlTextureCache::ASSET_DENSITY) / std::max(1, pixelsPerUnit));
    const int w = s->w / step, h = s->h / step;
    auto texture = std::make_unique<Texture2D>(w, h, name);
    Color32* out = texture->MutablePixels32();
    const int n = step * step;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        // SDL's rows run from the top, the texture's from the bottom.
        Color32* row = out + static_cast<size_t>(h - 1 - y) * w;
        const auto* top = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * step * s->pitch;
        for (int x = 0; x < w; ++x) {
            // Averaged over the step × step block.
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < step; ++dy) {
                const uint8_t* p = top + static_cast<size_t>(dy) * s->pitch + static_cast<size_t>(x) * step * 4;
                for (int dx = 0; dx < step * 4; dx += 4)
                    for (int k = 0; k < 4; ++k) sum[k] += p[dx + k];
            }
            row[x] = {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                      static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)};
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    texture->Apply();
    return texture;
}

}  // namespace wenlo::engine::sdl
