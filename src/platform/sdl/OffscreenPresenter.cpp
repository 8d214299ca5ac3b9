/*
 * Passes the size and art folder to the SDL renderer's offscreen factory, returning only the
 * Presenter interface.
 */
#include "platform/sdl/OffscreenPresenter.h"

#include "platform/sdl/SdlRenderer.h"

namespace wenlo::engine {

std::unique_ptr<Presenter> CreateOffscreenPresenter(int width, int height, const std::string& assetFolder) {
    return sdl::SdlRenderer::CreateOffscreen(width, height, assetFolder);
}

}  // namespace wenlo::engine
