#pragma once
#include "platform/Math.h"

namespace wenlo::engine {

// The platform's text entry: on a phone the on-screen keyboard, on the desktop the system's
// text input (which also places the input-method window). Typed text then arrives through
// Input::TypedText(). The SDL backend installs one; without it typing still works headlessly.
class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    // `area` is the edited field on the canvas, so the keyboard can keep it visible.
    virtual void StartTextInput(Rect area, bool multiLine) = 0;
    virtual void StopTextInput() = 0;

    // Null when none is installed. Not owned.
    static TextInputHost* Current();
    static void Install(TextInputHost* host);
};

}  // namespace wenlo::engine
