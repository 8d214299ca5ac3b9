#include "platform/sdl/SdlBrowser.h"

#include <SDL.h>

#include "platform/Log.h"

namespace wenlo::engine::sdl {

bool SdlBrowser::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogWarning("Refused to open \"" + url.substr(0, 200) + "\": only http and https addresses open in the browser");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("Could not open " + url + " in the browser: " + SDL_GetError());
        return false;
    }
    LogInfo("Opened " + url + " in the browser");
    return true;
}

}  // namespace wenlo::engine::sdl
