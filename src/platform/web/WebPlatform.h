#pragma once
#include "platform/App.h"
#include "platform/Browser.h"
#include "platform/Network.h"
#include "platform/Sensors.h"
#include "platform/ShareSheet.h"

namespace wenlo::engine::web {

// The small platform services of the page, each a thin call into the browser.

// Web addresses open in a new tab; only http and https are handed on.
class WebBrowser final : public Browser {
public:
    bool OpenURL(const std::string& url) override;
    // The game's pages under /content are copied beside the page, so they open by the same
    // path relative to it.
    bool OpenLocalPage(const std::string& path) override;
};

// A page cannot close itself; quitting only stops the frames. Screen sleep is the browser's.
class WebAppControl final : public App {
public:
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    PlatformKind Platform() const override { return PlatformKind::Desktop; }
    void SetScreenSleep(bool) override {}

private:
    bool quitRequested_ = false;
};

// navigator.onLine: the browser's own idea of whether there is a network.
class WebNetwork final : public Network {
public:
    NetworkReachability Reachability() override;
};

// The phone's share sheet (navigator.share) with the title and text; the picture stays in the
// page's files, since handing a file to it needs a fetch of the file first.
class WebShareSheet final : public ShareSheet {
public:
    void Share(const std::string& title, const std::string& text, const std::string& filePath,
               const std::string& mimeType) override;
};

// The page reads no motion sensors: browsers ask the player first, and the game does without.
class WebSensors final : public Sensors {
public:
    Vec3 Acceleration() override { return {}; }
};

}  // namespace wenlo::engine::web
