/*
 * Passes requests to open pages, to share and to check the network from C++ to the browser through
 * small EM_JS functions. Both ways of opening a page check their argument in C++ first and then
 * use the same wenlo_open_url, so what reaches the browser is decided before the call.
 */
#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "platform/Log.h"

namespace wenlo::engine::web {

namespace {

EM_JS(int, wenlo_open_url, (const char* url), {
    return window.open(UTF8ToString(url), "_blank", "noopener") ? 1 : 0;
});

EM_JS(int, wenlo_online, (), { return navigator.onLine ? 1 : 0; });

// Returns 1 once sharing has been asked for, not once it is done: navigator.share gives a promise,
// and the empty catch keeps a dismissed sheet from becoming an unhandled rejection.
EM_JS(int, wenlo_share, (const char* title, const char* text), {
    if (!navigator.share) return 0;
    navigator.share({title : UTF8ToString(title), text : UTF8ToString(text)}).catch(function(e) {});
    return 1;
});

}  // namespace

bool WebBrowser::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        // The refused text is cut to 200 bytes so that a very long one does not fill the log.
        LogWarning("Refused to open \"" + url.substr(0, 200) + "\": only http and https addresses open in the browser");
        return false;
    }
    if (!wenlo_open_url(url.c_str())) {
        LogWarning("The browser did not open " + url);
        return false;
    }
    LogInfo("Opened " + url + " in a new tab");
    return true;
}

bool WebBrowser::OpenLocalPage(const std::string& path) {
    std::error_code ec;
    // The error_code overload makes a failed file lookup count as "not a regular file" instead of
    // throwing.
    if (path.rfind("/content/", 0) != 0 || path.find("..") != std::string::npos ||
        !std::filesystem::is_regular_file(path, ec)) {
        LogWarning("Could not open the page \"" + path.substr(0, 200) + "\": it is not one of the game's pages");
        return false;
    }
    // "file:///content/..." less its scheme and first slash: an address relative to the page.
    const std::string address = FileUrl(path).substr(8);
    if (!wenlo_open_url(address.c_str())) {
        LogWarning("The browser did not open " + address);
        return false;
    }
    LogInfo("Opened " + address + " in a new tab");
    return true;
}

NetworkReachability WebNetwork::Reachability() {
    // onLine does not tell which kind of network there is, so being online is reported as
    // ViaLocalArea.
    return wenlo_online() ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
}

void WebShareSheet::Share(const std::string& title, const std::string& text, const std::string& filePath,
                          const std::string&) {
    if (wenlo_share(title.c_str(), text.c_str())) LogInfo("Shared \"" + title + "\" (the picture stays at " + filePath + ")");
    else LogInfo("This browser has no share sheet; the picture is at " + filePath);
}

}  // namespace wenlo::engine::web
