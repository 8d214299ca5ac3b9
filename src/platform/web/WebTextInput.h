#pragma once
#include "platform/ui/TextInputHost.h"

namespace wenlo::engine {
class Input;
struct CanvasViewport;
}  // namespace wenlo::engine

namespace wenlo::engine::web {

// Text entry through the page's hidden text area "#keyboard": focusing it over the edited field
// opens a phone's on-screen keyboard. What it receives goes to Input as typed text (a finished
// composition as a whole), deletions as the back-space key. Keys that the page's key handler
// knows (arrows, Enter, a real keyboard's back-space) never reach it.
class WebTextInput final : public TextInputHost {
public:
    WebTextInput(Input& input, const CanvasViewport& viewport);
    ~WebTextInput() override;
    WebTextInput(const WebTextInput&) = delete;
    WebTextInput& operator=(const WebTextInput&) = delete;

    void StartTextInput(Rect area, bool multiLine) override;
    void StopTextInput() override;
    bool Active() const { return active_; }
    // CSS pixels of the canvas to drawing-buffer pixels.
    void SetPixelRatio(float ratio) { ratio_ = ratio; }

    // From the page.
    static void Typed(const char* utf8);
    static void Deleted();

private:
    Input& input_;
    const CanvasViewport& viewport_;
    float ratio_ = 1;
    bool active_ = false;
};

}  // namespace wenlo::engine::web
