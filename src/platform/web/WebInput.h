#pragma once
#include "platform/FingerSlots.h"
#include "platform/Math.h"

namespace wenlo::engine {
class Input;
struct CanvasViewport;
}  // namespace wenlo::engine

namespace wenlo::engine::web {

class WebTextInput;

// The page's pointer, touch, wheel and key events on the canvas, queued into the scene's
// Input in canvas units. Touches keep their own numbers, so two fingers make a pinch; mouse
// events that a touch screen makes up are ignored.
class WebInput {
public:
    WebInput(Input& input, const CanvasViewport& viewport);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // CSS pixels of the canvas to drawing-buffer pixels; set when the canvas is resized.
    void SetPixelRatio(float ratio) { ratio_ = ratio; }

    // For the event callbacks.
    Vec2 ToCanvas(float cssX, float cssY) const;
    FingerSlots& Fingers() { return fingers_; }
    // The text area that takes typed characters, when a field is being edited.
    void SetTextInput(const WebTextInput* textInput) { textInput_ = textInput; }
    bool TextAreaActive() const;
    Input& Target() { return input_; }

private:
    Input& input_;
    const CanvasViewport& viewport_;
    float ratio_ = 1;
    FingerSlots fingers_;
    const WebTextInput* textInput_ = nullptr;
};

}  // namespace wenlo::engine::web
