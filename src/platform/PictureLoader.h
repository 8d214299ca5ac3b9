#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Texture2D.h"

namespace wenlo::engine {

// Reads the game's art into memory, for games that read or paint pixels (a stencil to wipe,
// a brush). The renderer's own pictures never go through it.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // "massager/brush" for the art of that name, with `pixelsPerUnit` pixels per canvas unit
    // (the art is drawn at two; asking for one halves it). Null, with a warning, when the
    // picture is missing or unreadable.
    virtual std::unique_ptr<Texture2D> Load(const std::string& name, int pixelsPerUnit) = 0;
    // Several at once, in the order named, each as Load gives it; a loader may read them side
    // by side.
    virtual std::vector<std::unique_ptr<Texture2D>> LoadAll(const std::vector<std::string>& names, int pixelsPerUnit) {
        std::vector<std::unique_ptr<Texture2D>> pictures;
        for (const std::string& name : names) pictures.push_back(Load(name, pixelsPerUnit));
        return pictures;
    }
};

}  // namespace wenlo::engine
