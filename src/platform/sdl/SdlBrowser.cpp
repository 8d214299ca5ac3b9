#include "platform/sdl/SdlBrowser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/Log.h"

namespace wenlo::engine::sdl {

bool SdlBrowser::IsWebAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t prefix = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (prefix == 0 || url.size() <= prefix || url.size() > 2048) return false;
    // Spaces and control characters have no place in an address handed to another program.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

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
