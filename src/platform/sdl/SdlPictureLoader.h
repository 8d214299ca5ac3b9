#pragma once
#include <string>

#include "platform/PictureLoader.h"

namespace wenlo::engine::sdl {

// Pictures from the rendered art folder, read with SDL_image.
class SdlPictureLoader : public PictureLoader {
public:
    explicit SdlPictureLoader(std::string assetFolder) : assetFolder_(std::move(assetFolder)) {}
    std::unique_ptr<Texture2D> Load(const std::string& name, int pixelsPerUnit) override;

private:
    std::string assetFolder_;
};

}  // namespace wenlo::engine::sdl
