#pragma once
#include <memory>
#include <string>

#include "platform/Presenter.h"

namespace wenlo::engine {

// A Presenter that needs no display: the SDL renderer drawing into a picture in memory, so
// headless runs and tests can take real screenshots. `assetFolder` holds the rendered art.
// Null (with a log line) if it cannot be made.
std::unique_ptr<Presenter> CreateOffscreenPresenter(int width, int height, const std::string& assetFolder);

}  // namespace wenlo::engine
