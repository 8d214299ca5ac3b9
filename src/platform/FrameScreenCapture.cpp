/*
 * Collects capture requests and, once a frame is drawn, saves each and reports the result to its
 * callback.
 */
#include "platform/FrameScreenCapture.h"

#include "platform/Log.h"
#include "platform/Presenter.h"

namespace wenlo::engine {

void FrameScreenCapture::CaptureToFile(const std::string& path, std::function<void(bool)> done) {
    pending_.push_back({path, std::move(done)});
}

void FrameScreenCapture::FrameFinished(Presenter& presenter) {
    // Emptied before the loop, so callbacks can add requests without disturbing it.
    std::vector<Request> now;
    now.swap(pending_);
    for (Request& r : now) {
        bool ok = presenter.SaveScreenshot(r.path);
        if (!ok) LogError("Could not save the screen capture " + r.path);
        if (r.done) r.done(ok);
    }
}

}  // namespace wenlo::engine
