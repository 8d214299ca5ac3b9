#pragma once
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace wenlo::engine {

// Raises onClick, listeners in the order they subscribed, when the player taps it while it is
// interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // What a tap does; also usable from code.
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace wenlo::engine
