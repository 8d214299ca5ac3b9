#pragma once
#include "platform/Browser.h"

namespace wenlo::engine::sdl {

// Opens web addresses in the system browser. Only http and https are handed on: anything
// else (files, custom schemes, programs) is refused with a log line. The game's own pages
// are opened by path, as files that must exist.
class SdlBrowser final : public Browser {
public:
    bool OpenURL(const std::string& url) override;
    bool OpenLocalPage(const std::string& path) override;
};

}  // namespace wenlo::engine::sdl
