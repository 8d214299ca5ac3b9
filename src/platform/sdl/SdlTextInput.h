#pragma once
#include <string>

#include "platform/ui/TextInputHost.h"

struct SDL_Window;

namespace wenlo::engine {
struct CanvasViewport;
}

namespace wenlo::engine::sdl {

// Text entry through SDL: the system's input method (with its composition window placed at
// the edited field) or, on phones, the on-screen keyboard. Committed text arrives as
// SDL_TEXTINPUT and goes to Input::QueueText; the composition in progress is kept here.
class SdlTextInput final : public TextInputHost {
public:
    SdlTextInput(SDL_Window* window, const CanvasViewport& viewport) : window_(window), viewport_(viewport) {}
    void StartTextInput(Rect area, bool multiLine) override;
    void StopTextInput() override;

    bool Active() const { return active_; }
    // The input method's text not yet committed (SDL_TEXTEDITING), UTF-8.
    const std::string& Composition() const { return composition_; }
    void SetComposition(std::string text) { composition_ = std::move(text); }

private:
    SDL_Window* window_;
    const CanvasViewport& viewport_;
    std::string composition_;
    bool active_ = false;
};

}  // namespace wenlo::engine::sdl
