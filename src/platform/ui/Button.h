#pragma once
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace wenlo::engine {

// Raises onClick, listeners in the order they subscribed, when the player taps it while it is
// interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    // The back key presses the topmost visible cancel button (a page's close button).
    bool isCancel = false;
    // Return and Space press the topmost visible default button when nothing has the keyboard
    // focus (a bubble that a tap moves on).
    bool isDefault = false;

    // What a tap does; also usable from code.
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace wenlo::engine
