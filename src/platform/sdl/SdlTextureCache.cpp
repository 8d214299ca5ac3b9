/*
 * Keeps SDL textures for art files and run-time pictures, made on first request and replaced when
 * they no longer serve. A named picture is decoded, or taken from EarlyPictures, and then goes
 * through Finish, which halves it to the density needed, uploads it and notes its opaque area.
 * Preload takes the same path with the decoding spread over worker threads and the uploads kept on
 * the calling thread. Dynamic follows a Texture2D's version and tries UpdatePart before a whole
 * upload. SetOutputScale loads nothing itself: it moves the bar that Stale measures entries
 * against, so the next Named call reloads art that is too thin.
 */
#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/PictureDensity.h"
#include "platform/Texture2D.h"
#include "platform/sdl/EarlyPictures.h"
#include "platform/sdl/OpaqueArea.h"

namespace wenlo::engine::sdl {

namespace {

// Nulling both pointers lets an entry be destroyed twice or filled again, and leaves it marked as
// empty when a reload fails.
void Destroy(SdlTextureCache::Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    e.texture = e.silhouette = nullptr;
}

// Names come from scene code; keep them inside the asset folder.
bool SafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // "demo/flower" passes. Two dots in a row are refused anywhere, even inside a longer name, and
    // a NUL would cut the path short once it is used as a C string.
    return name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

// Texture2D rows run bottom-up; SDL's run top-down.
std::vector<uint8_t> FlippedRows(const Texture2D& t) {
    std::vector<uint8_t> out(static_cast<size_t>(t.Width()) * t.Height() * 4);
    size_t row = static_cast<size_t>(t.Width()) * 4;
    for (int y = 0; y < t.Height(); ++y)
        std::copy(t.Data() + y * row, t.Data() + (y + 1) * row, out.data() + (t.Height() - 1 - y) * row);
    return out;
}

// Halves the picture until the software rasterizer can take it; `density` follows.
SDL_Surface* FitForSoftware(SDL_Surface* s, float& density) {
    // With art of density 2, 2048 x 1024 is 2,097,152 pixels, over the limit of 1,048,576, so it
    // becomes 1024 x 512 at density 1. The surface passed in is freed whenever it is halved, even
    // on failure, so callers must keep only the returned pointer.
    while (s && static_cast<long>(s->w) * s->h > SdlTextureCache::SOFTWARE_MAX_PIXELS && s->w > 1 && s->h > 1) {
        // SDL_SoftStretchLinear needs both surfaces in the same 32-bit format, hence the
        // conversion before each halving.
        SDL_Surface* src = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, s->w / 2, s->h / 2, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FreeSurface(s);
        if (!src || !half || SDL_SoftStretchLinear(src, nullptr, half, nullptr) != 0) {
            SDL_FreeSurface(src);
            SDL_FreeSurface(half);
            return nullptr;
        }
        SDL_FreeSurface(src);
        s = half;
        density *= 0.5f;
    }
    return s;
}

// Tries a static texture in the surface's own format first, then leaves the conversion to SDL if
// that cannot be created or filled. The surface stays the caller's to free.
SDL_Texture* Upload(SDL_Renderer* r, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTexture(r, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (t && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) == 0) return t;
    if (t) SDL_DestroyTexture(t);
    return SDL_CreateTextureFromSurface(r, s);
}

SDL_Texture* SilhouetteOf(SDL_Renderer* r, SDL_Surface* source) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        // RGBA32 stores the bytes as R, G, B, A on every platform, so the fourth byte, alpha, is
        // left as it was. Rows are stepped by pitch because they may be padded.
        for (int x = 0; x < s->w; ++x) p[x * 4] = p[x * 4 + 1] = p[x * 4 + 2] = 255;
    }
    SDL_UnlockSurface(s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

// densities_ is built from the member assetFolder_, since the parameter has already been moved
// from; the member must stay declared before densities_.
SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::string assetFolder, bool softwareLimits)
    : renderer_(renderer),
      assetFolder_(std::move(assetFolder)),
      densities_(assetFolder_),
      softwareLimits_(softwareLimits) {}

// The cache must go before its renderer, because SDL_DestroyRenderer frees the renderer's textures
// itself.
SdlTextureCache::~SdlTextureCache() {
    for (auto& [name, e] : named_) Destroy(e);
    dynamic_.DestroyAll(Destroy);
}

SdlTextureCache::Entry* SdlTextureCache::Named(const std::string& name) {
    auto it = named_.find(name);
    if (it != named_.end() && !Stale(it->second)) return it->second.texture ? &it->second : nullptr;
    // The entry is made before anything can fail. A refused or missing name therefore stays in the
    // map with a null texture, which is never stale, so later calls return null without another
    // decode or warning. Pointers to entries survive later insertions, as unordered_map does not
    // move its elements.
    Entry& e = named_[name];
    if (!SafeAssetName(name)) {
        LogWarning("Refused the picture name \"" + name + "\"");
        return nullptr;
    }
    if (EarlyPictures::Has(name)) return FinishEarly(name, e);
    return Finish(name, e, EarlyPictures::Decode(assetFolder_ + "/" + name + ".png"), densities_.Of(name));
}

SdlTextureCache::Entry* SdlTextureCache::FinishEarly(const std::string& name, Entry& e) {
    const float rendered = densities_.Of(name);
    float density = rendered;
    SDL_Surface* s = EarlyPictures::Take(name, &density);
    // Halved for a window whose renderer turned out to need more (the software one).
    if (s && density < DensityFor(rendered)) {
        SDL_FreeSurface(s);
        s = EarlyPictures::Decode(assetFolder_ + "/" + name + ".png");
        density = rendered;
    }
    return Finish(name, e, s, density);
}

bool SdlTextureCache::Known(const std::string& name) const {
    auto it = named_.find(name);
    return it != named_.end() && !Stale(it->second);
}

void SdlTextureCache::SetOutputScale(float pixelsPerUnit) {
    // The software renderer samples the nearest pixel: any thinner art would change its frames.
    if (!softwareLimits_ && pixelsPerUnit > 0) outputScale_ = pixelsPerUnit;
}

float SdlTextureCache::DensityFor(float rendered) const { return PictureDensityFor(rendered, outputScale_); }

bool SdlTextureCache::Stale(const Entry& e) const {
    // Only art that is too thin counts; art sharper than the output needs is kept.
    return outputScale_ > 0 && e.texture && e.density < DensityFor(e.rendered);
}

// Runs in three stages: choose the names, let workers decode them, and finish each on this thread.
// The workers touch neither named_ nor the renderer.
void SdlTextureCache::Preload(const std::vector<std::string>& names) {
    std::vector<std::string> wanted;
    for (const std::string& name : names)
        if (!Known(name) && SafeAssetName(name) && std::find(wanted.begin(), wanted.end(), name) == wanted.end())
            wanted.push_back(name);
    // Those decoded while the window opened go up first, while the workers decode the rest.
    std::erase_if(wanted, [this](const std::string& name) {
        if (!EarlyPictures::Has(name)) return false;
        FinishEarly(name, named_[name]);
        return true;
    });
    // A lone picture is not worth a pool; Named decodes it when it is asked for.
    if (wanted.size() < 2) return;
    // The biggest files first: the largest picture alone takes about as long as the rest
    // together, so it must not start last.
    std::vector<std::pair<uintmax_t, std::string>> bySize;
    for (std::string& name : wanted) {
        std::error_code error;
        uintmax_t bytes = std::filesystem::file_size(assetFolder_ + "/" + name + ".png", error);
        // A file whose size cannot be read sorts last but stays in the list, so Finish still
        // reports it and its name becomes known.
        bySize.emplace_back(error ? 0 : bytes, std::move(name));
    }
    std::stable_sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < wanted.size(); ++i) wanted[i] = std::move(bySize[i].second);
    // Each is halved on its worker to what the output shows, so only the workers' own pictures
    // are ever held whole.
    struct Decoded {
        SDL_Surface* surface = nullptr;
        float density = 1, keep = 1;
    };
    std::vector<Decoded> decoded(wanted.size());
    // Densities are looked up before the threads start, so the workers only read plain numbers
    // from their own slots.
    for (size_t i = 0; i < wanted.size(); ++i) {
        decoded[i].density = densities_.Of(wanted[i]);
        decoded[i].keep = DensityFor(decoded[i].density);
    }
    // Decoding is most of a first frame: the pictures are decoded side by side, and each is
    // uploaded here, on the thread that draws, as soon as it is ready.
    size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<size_t> ready;
    std::mutex mutex;
    std::condition_variable readyChanged;
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (size_t w = 0; w < std::min(workers, wanted.size()); ++w)
        pool.emplace_back([&] {
            // fetch_add hands each index to one worker, so no two write the same slot of decoded.
            for (size_t i; (i = next.fetch_add(1)) < wanted.size();) {
                float density = decoded[i].density;
                SDL_Surface* s = EarlyPictures::Decode(assetFolder_ + "/" + wanted[i] + ".png");
                s = EarlyPictures::Halve(s, density, decoded[i].keep);
                std::lock_guard<std::mutex> lock(mutex);
                decoded[i].surface = s;
                decoded[i].density = density;
                // The index is queued even when the decode failed and the surface is null. The
                // upload loop waits for exactly one index per picture and would hang if one were
                // left out.
                ready.push_back(i);
                readyChanged.notify_one();
            }
            // SDL keeps a failed decode's error text per thread; this thread is not SDL's own.
            SDL_TLSCleanup();
        });
    for (size_t uploaded = 0; uploaded < wanted.size(); ++uploaded) {
        size_t i = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            readyChanged.wait(lock, [&] { return !ready.empty(); });
            i = ready.back();
            ready.pop_back();
        }
        // Runs outside the lock, so workers can hand in pictures during an upload. The slot can be
        // read without it, as its worker finished writing before queuing the index.
        Finish(wanted[i], named_[wanted[i]], decoded[i].surface, decoded[i].density);
    }
    for (std::thread& t : pool) t.join();
}

SdlTextureCache::Entry* SdlTextureCache::Finish(const std::string& name, Entry& e, SDL_Surface* s, float density) {
    // A sharper upload takes the place of the thinner one.
    if (e.texture) opaque_.erase(e.texture);
    Destroy(e);
    if (!s) {
        LogWarning("Missing picture \"" + name + "\" (" + assetFolder_ + "/" + name + ".png)");
        return nullptr;
    }
    e.rendered = densities_.Of(name);
    // Halve updates `density` to match the surface it returns. For pictures from a Preload worker
    // this is a second check against the current output scale.
    s = EarlyPictures::Halve(s, density, DensityFor(e.rendered));
    e.density = density;
    if (softwareLimits_) s = FitForSoftware(s, e.density);
    if (!s) return nullptr;
    e.texture = Upload(renderer_, s);
    e.width = s->w;
    e.height = s->h;
    // Small pictures only: a big one's scan would hold up the frame that loads it.
    constexpr int OPAQUE_MOST_PIXELS = 512 * 512;
    SDL_FRect uvs;
    // The scan needs the pixels, so it comes before the surface is freed. 512 x 512 is still
    // scanned, 513 x 512 is not.
    if (e.texture && s->w * s->h <= OPAQUE_MOST_PIXELS && FindOpaqueArea(*s, uvs)) opaque_[e.texture] = uvs;
    SDL_FreeSurface(s);
    if (!e.texture) {
        LogWarning("Cannot upload the picture \"" + name + "\": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return &e;
}

// Returns the entry as it is when the version matches, then tries a partial upload, and only then
// sends the whole picture.
SdlTextureCache::Entry* SdlTextureCache::Dynamic(const Texture2D& t) {
    if (t.Width() <= 0 || t.Height() <= 0) return nullptr;
    Entry& e = dynamic_.Of(t);
    if (e.texture && e.version == t.Version()) return &e;
    if (UpdatePart(e, t)) return &e;
    std::vector<uint8_t> rows = FlippedRows(t);
    // The surface borrows the pixels of `rows`, which must outlive it; freeing the surface leaves
    // them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), t.Width(), t.Height(), 32, t.Width() * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    float density = 1;
    if (s && softwareLimits_ && static_cast<long>(t.Width()) * t.Height() > SOFTWARE_MAX_PIXELS) {
        // FitForSoftware frees what it is given; hand it a copy that owns its pixels.
        SDL_Surface* owned = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        s = FitForSoftware(owned, density);
    }
    if (!s) return nullptr;
    // A texture of the right size is refilled in place; only a change of size makes a new one.
    if (!e.texture || e.width != s->w || e.height != s->h) {
        Destroy(e);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (!e.texture) {
            SDL_FreeSurface(s);
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.width = s->w;
        e.height = s->h;
    }
    e.density = density;
    SDL_UpdateTexture(e.texture, nullptr, s->pixels, s->pitch);
    SDL_FreeSurface(s);
    // An in-place refill does not pass through Destroy, so the outdated silhouette is dropped here
    // and made again on request.
    if (e.silhouette) {
        SDL_DestroyTexture(e.silhouette);
        e.silhouette = nullptr;
    }
    e.version = t.Version();
    return &e;
}

bool SdlTextureCache::UpdatePart(Entry& e, const Texture2D& t) {
    PixelRect r;
    // A halved upload (density other than 1) no longer matches the source pixel for pixel, so a
    // changed rectangle cannot be copied straight into it.
    if (!e.texture || e.width != t.Width() || e.height != t.Height() || e.density != 1) return false;
    if (!t.ChangedSince(e.version, r)) return false;
    // ChangedSince has to see the old version first. An empty change still moves the version, so
    // the next call returns early.
    e.version = t.Version();
    if (r.Empty()) return true;
    // SDL counts rows from the top.
    const size_t row = static_cast<size_t>(r.width) * 4;
    upload_.resize(row * r.height);
    for (int y = 0; y < r.height; ++y) {
        const uint8_t* src = t.Data() + (static_cast<size_t>(r.y + y) * t.Width() + r.x) * 4;
        std::copy(src, src + row, upload_.data() + (r.height - 1 - y) * row);
    }
    // In a picture 100 rows high, a change at y 10 that is 20 high lands at 100 - 10 - 20 = 70
    // from the top.
    SDL_Rect area{r.x, t.Height() - r.y - r.height, r.width, r.height};
    SDL_UpdateTexture(e.texture, &area, upload_.data(), static_cast<int>(row));
    if (e.silhouette) {
        // Whitens the shared buffer in place, so the coloured upload above has to come first.
        for (size_t i = 0; i < upload_.size(); i += 4) upload_[i] = upload_[i + 1] = upload_[i + 2] = 255;
        SDL_UpdateTexture(e.silhouette, &area, upload_.data(), static_cast<int>(row));
    }
    return true;
}

SDL_Texture* SdlTextureCache::Silhouette(Entry& e, const std::string& name, const Texture2D* dynamic) {
    if (e.silhouette) return e.silhouette;
    SDL_Surface* s = nullptr;
    // Declared outside the branch because the surface made from it borrows its pixels until
    // SilhouetteOf has run.
    std::vector<uint8_t> rows;
    if (dynamic) {
        rows = FlippedRows(*dynamic);
        s = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), dynamic->Width(), dynamic->Height(), 32,
                                               dynamic->Width() * 4, SDL_PIXELFORMAT_RGBA32);
        float density = 1;
        if (softwareLimits_) s = FitForSoftware(s, density);
    } else {
        // At the density of the picture it goes with.
        float density = densities_.Of(name);
        // Decoded from the file again, since Finish frees the pixels once they are uploaded.
        s = EarlyPictures::Halve(EarlyPictures::Decode(assetFolder_ + "/" + name + ".png"), density, e.density);
        if (softwareLimits_) s = FitForSoftware(s, density);
    }
    if (!s) return nullptr;
    e.silhouette = SilhouetteOf(renderer_, s);
    SDL_FreeSurface(s);
    return e.silhouette;
}

SdlTextureCache::Entry* SdlTextureCache::SoftDot() {
    return dynamic_.SoftDot([this](Entry& dot, const uint8_t* pixels, int n) {
        dot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, n, n);
        if (!dot.texture) return false;
        SDL_UpdateTexture(dot.texture, nullptr, pixels, n * 4);
        SDL_SetTextureBlendMode(dot.texture, SDL_BLENDMODE_BLEND);
        return true;
    });
}

// The pointer leads into the map and holds until Finish replaces that texture.
const SDL_FRect* SdlTextureCache::OpaqueUvs(SDL_Texture* texture) const {
    auto it = opaque_.find(texture);
    return it == opaque_.end() ? nullptr : &it->second;
}

// Run-time textures are never entered in opaque_, so nothing has to be erased there.
void SdlTextureCache::ReleaseDead() { dynamic_.ReleaseDead(Destroy); }

}  // namespace wenlo::engine::sdl
