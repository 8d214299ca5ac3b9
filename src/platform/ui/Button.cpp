/*
 * Routes taps through Press, so taps and code obey the same checks.
 */
#include "platform/ui/Button.h"

namespace wenlo::engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace wenlo::engine
