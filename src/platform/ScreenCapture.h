#pragma once
#include <functional>
#include <string>

namespace wenlo::engine {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Saves the next finished frame as PNG to a full path. `done` runs once the file is complete.
    virtual void CaptureToFile(const std::string& path, std::function<void(bool ok)> done) = 0;
};

}  // namespace wenlo::engine
