#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Texture2D.h"
#include "platform/particles/ParticleMesh.h"

namespace wenlo::engine {

// The part of a renderer's texture cache that does not depend on what its textures are: the
// uploads of run-time Texture2Ds, kept by Id and dropped once their Texture2D is gone, and the
// soft dot of particles without a sprite. `Entry` holds a `texture` handle (false while there
// is none) and its `width` and `height`; the cache says how to make and destroy one.
template <class Entry>
class RuntimeTextures {
public:
    static constexpr int DOT_SIZE = 64;

    // The upload of this texture, empty the first time.
    Entry& Of(const Texture2D& texture) { return uploads_[texture.Id()]; }

    // The soft dot, made by `upload(entry, rgbaRows, size)` the first time (false when it
    // could not be); null while it cannot be made.
    template <class Upload>
    Entry* SoftDot(Upload&& upload) {
        if (dot_.texture) return &dot_;
        const std::vector<uint8_t> pixels = SoftDotPixels(DOT_SIZE);
        if (!upload(dot_, pixels.data(), DOT_SIZE)) return nullptr;
        dot_.width = dot_.height = DOT_SIZE;
        return &dot_;
    }

    // Destroys (through `destroy(entry)`) the uploads of Texture2Ds that no longer exist.
    template <class Destroy>
    void ReleaseDead(Destroy&& destroy) {
        for (auto it = uploads_.begin(); it != uploads_.end();) {
            if (Texture2D::IsAlive(it->first)) {
                ++it;
                continue;
            }
            destroy(it->second);
            it = uploads_.erase(it);
        }
    }

    // Destroys every upload and the dot, as the cache goes.
    template <class Destroy>
    void DestroyAll(Destroy&& destroy) {
        for (auto& [id, e] : uploads_) destroy(e);
        uploads_.clear();
        destroy(dot_);
    }

private:
    std::unordered_map<uint64_t, Entry> uploads_;
    Entry dot_;
};

}  // namespace wenlo::engine
