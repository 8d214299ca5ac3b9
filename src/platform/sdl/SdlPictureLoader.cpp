/*
 * Turns picture names into textures in two stages. Decode reads the PNG and shrinks it into plain
 * memory, which LoadAll does on worker threads; Make then builds the Texture2D on the calling
 * thread. A refused or unreadable picture gives a null pointer and a warning, so callers must test
 * each result.
 */
#include "platform/sdl/SdlPictureLoader.h"
#include "platform/sdl/PngFile.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "platform/Log.h"
#include "platform/Texture2D.h"
#include "platform/sdl/SdlTextureCache.h"

namespace wenlo::engine::sdl {

namespace {

// The name becomes part of a file path, so absolute names, parent steps and backslashes are
// refused, as is a NUL, which would cut the path short in C calls. Any ".." counts, even inside a
// name such as "a..b".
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
    return Make(name, Decode(name, pixelsPerUnit));
}

// The result has one entry for each name, in the same order, with null where a picture failed.
// Each accepted name gets its own thread.
std::vector<std::unique_ptr<Texture2D>> SdlPictureLoader::LoadAll(const std::vector<std::string>& names,
                                                                  int pixelsPerUnit) {
    // Sized up front so that each worker writes only its own element and the vector never moves
    // under them.
    std::vector<Decoded> decoded(names.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < names.size(); ++i)
        if (SafeName(names[i]))
            workers.emplace_back([this, &decoded, &names, i, pixelsPerUnit] {
                decoded[i] = Decode(names[i], pixelsPerUnit);
                // SDL keeps a failed decode's error text per thread; this thread is not SDL's own.
                SDL_TLSCleanup();
            });
    // The workers hold references to local variables, so all must finish before the results are
    // read or this function returns.
    for (std::thread& t : workers) t.join();
    std::vector<std::unique_ptr<Texture2D>> pictures;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!SafeName(names[i])) {
            LogWarning("Refused the picture name \"" + names[i] + "\"");
            pictures.push_back(nullptr);
            continue;
        }
        pictures.push_back(Make(names[i], std::move(decoded[i])));
    }
    return pictures;
}

// Runs on several threads at once, so it must not change the loader. On failure `read` stays false
// and Make writes the warning.
SdlPictureLoader::Decoded SdlPictureLoader::Decode(const std::string& name, int pixelsPerUnit) const {
    Decoded out;
    SDL_Surface* s = PngFile::Load(assetFolder_ + "/" + name + ".png");
    if (!s) return out;
    // Whole art pixels per asked-for pixel: 2 for one pixel a unit, 1 for two.
    const int step = std::max(1, static_cast<int>(SdlTextureCache::ASSET_DENSITY) / std::max(1, pixelsPerUnit));
    // Rows and columns that do not fill a whole block are dropped: 101 pixels at step 2 give 50.
    const int w = s->w / step, h = s->h / step;
    out.read = true;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<size_t>(w) * h);
    const int n = step * step;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        // SDL's rows run from the top, the texture's from the bottom.
        Color32* row = out.pixels.data() + static_cast<size_t>(h - 1 - y) * w;
        // Rows are found by pitch, not width, since a surface may pad its rows. Pixels are read as
        // four bytes each, in the channel order of Color32.
        const auto* top = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * step * s->pitch;
        for (int x = 0; x < w; ++x) {
            // Averaged over the step × step block.
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < step; ++dy) {
                const uint8_t* p = top + static_cast<size_t>(dy) * s->pitch + static_cast<size_t>(x) * step * 4;
                for (int dx = 0; dx < step * 4; dx += 4)
                    for (int k = 0; k < 4; ++k) sum[k] += p[dx + k];
            }
            // Each channel is averaged by itself and rounded down: 10, 20, 30 and 41 sum to 101,
            // and 101 / 4 gives 25.
            row[x] = {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                      static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)};
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

// Called only from the loading thread, after decoding is done.
std::unique_ptr<Texture2D> SdlPictureLoader::Make(const std::string& name, Decoded decoded) const {
    if (!decoded.read) {
        LogWarning("Cannot read the picture \"" + name + "\" (" + assetFolder_ + "/" + name + ".png)");
        return nullptr;
    }
    auto texture = std::make_unique<Texture2D>(decoded.width, decoded.height, name);
    texture->SetPixels32(decoded.pixels);
    texture->Apply();
    return texture;
}

}  // namespace wenlo::engine::sdl
