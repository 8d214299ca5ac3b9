#pragma once
#include <string>
#include <vector>

#include "platform/PictureLoader.h"

namespace wenlo::engine::sdl {

// Pictures from the rendered art folder, read with libpng.
class SdlPictureLoader : public PictureLoader {
public:
    explicit SdlPictureLoader(std::string assetFolder) : assetFolder_(std::move(assetFolder)) {}
    std::unique_ptr<Texture2D> Load(const std::string& name, int pixelsPerUnit) override;
    // Decodes the pictures on worker threads, one a picture, and makes the textures here.
    std::vector<std::unique_ptr<Texture2D>> LoadAll(const std::vector<std::string>& names, int pixelsPerUnit) override;

private:
    struct Decoded {
        int width = 0, height = 0;
        // Row by row from the bottom.
        std::vector<Color32> pixels;
        bool read = false;
    };
    // Any thread; logs nothing.
    Decoded Decode(const std::string& name, int pixelsPerUnit) const;
    // The texture, or null with the warning Load gives.
    std::unique_ptr<Texture2D> Make(const std::string& name, Decoded decoded) const;

    std::string assetFolder_;
};

}  // namespace wenlo::engine::sdl
