#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ScreenCapture.h"

namespace wenlo::engine {

class Presenter;

// Screen capture for a loop that owns a Presenter: requests wait until the loop has finished
// drawing a frame, then that frame is saved.
class FrameScreenCapture final : public ScreenCapture {
public:
    void CaptureToFile(const std::string& path, std::function<void(bool ok)> done) override;
    // Call after each drawn frame. Requests made during the callbacks wait for the next frame.
    void FrameFinished(Presenter& presenter);
    bool HasPending() const { return !pending_.empty(); }

private:
    struct Request {
        std::string path;
        std::function<void(bool)> done;
    };
    std::vector<Request> pending_;
};

}  // namespace wenlo::engine
