/*
 * Keeps the pointer and selection flags of a control and shows the resulting state as a tint on
 * its target graphic. The event handlers set the flags and call UpdateTransition, which asks
 * CurrentSelectionState for the state and starts a fade if the tint differs from the last one
 * applied. LateUpdate makes the same call to catch changes that come without an event, such as to
 * interactable or the colours.
 */
#include "platform/ui/Selectable.h"

#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace wenlo::engine {

bool Selectable::IsInteractable() const {
    return interactable && (!Owner() || CanvasGroup::AllowsInteraction(Owner()));
}

// The order decides when several flags are set: a selected control under the pointer shows
// Selected, not Highlighted.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (auto* es = EventSystem::Current()) es->SetSelected(Owner());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    isPointerDown_ = true;
    Select();
    UpdateTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared even when not interactable, so a control disabled during a press does not stay
    // pressed.
    isPointerDown_ = false;
    UpdateTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    UpdateTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    UpdateTransition(false);
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    UpdateTransition(false);
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    UpdateTransition(false);
}

void Selectable::OnEnable() {
    applied_ = false;
    UpdateTransition(true);
}

void Selectable::OnDisable() {
    isPointerDown_ = isPointerInside_ = hasSelection_ = false;
    // Takes the tint off at once; with applied_ cleared, OnEnable puts it on again.
    if (transition == Transition::ColorTint && targetGraphic) targetGraphic->CrossFadeColor(Color::White(), 0);
    applied_ = false;
}

void Selectable::LateUpdate(float) { UpdateTransition(false); }

void Selectable::UpdateTransition(bool instant) {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    c = {c.r * m, c.g * m, c.b * m, c.a * m};
    // Without this check LateUpdate would start the same fade anew on each frame.
    if (applied_ && c == appliedTint_) return;
    applied_ = true;
    appliedTint_ = c;
    targetGraphic->CrossFadeColor(c, instant ? 0 : colors.fadeDuration);
}

}  // namespace wenlo::engine
