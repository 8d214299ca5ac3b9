#pragma once
#include <memory>
#include <string>

namespace wenlo::engine {

class Texture2D;

// Reads the game's art into memory, for games that read or paint pixels (a stencil to wipe,
// a brush). The renderer's own pictures never go through it.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // "massager/brush" for the art of that name, with `pixelsPerUnit` pixels per canvas unit
    // (the art is drawn at two; asking for one halves it). Null, with a warning, when the
    // picture is missing or unreadable.
    virtual std::unique_ptr<Texture2D> Load(const std::string& name, int pixelsPerUnit) = 0;
};

}  // namespace wenlo::engine
