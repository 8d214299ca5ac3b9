/*
 * Hands web addresses and local pages to the system browser through SDL. Both methods check their
 * argument first, log the outcome and report failure as false instead of throwing. True means that
 * the system accepted the request, not that a page was shown.
 */
#include "platform/sdl/SdlBrowser.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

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

bool SdlBrowser::OpenLocalPage(const std::string& path) {
    std::error_code ec;
    // Yields an absolute path with links resolved, and fails if nothing is there. The file test
    // after it also turns away folders.
    const std::filesystem::path page = std::filesystem::canonical(path, ec);
    if (ec || !std::filesystem::is_regular_file(page, ec)) {
        LogWarning("Could not open the page \"" + path.substr(0, 200) + "\": there is no such file");
        return false;
    }
    const std::string url = FileUrl(page.string());
    if (SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("Could not open " + url + " in the browser: " + SDL_GetError());
        return false;
    }
    LogInfo("Opened " + url + " in the browser");
    return true;
}

}  // namespace wenlo::engine::sdl
