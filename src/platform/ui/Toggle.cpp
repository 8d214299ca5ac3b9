/*
 * Flips a switch and keeps its picture, its group and its listeners in step. Taps and both setters
 * end in Set, which stores the state first, has the group turn the others off, then fades the
 * graphic and raises the event last, so this toggle's listeners find the group settled.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace wenlo::engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->UnregisterToggle(this);
    group_ = group;
    if (group_) {
        group_->RegisterToggle(this);
        // A toggle that joins while on wins over the one the group had on.
        if (isOn_ && IsActiveAndEnabled()) group_->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // The last one on in a group that must keep one stays on.
    if (!on && group_ && !group_->allowSwitchOff && IsActiveAndEnabled()) return;
    isOn_ = on;
    if (isOn_ && group_ && IsActiveAndEnabled()) group_->NotifyToggleOn(this, notify);
    ShowGraphic(false);
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
    if (graphic) graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0 : colors.fadeDuration);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) {
        group_->RegisterToggle(this);
        if (isOn_) group_->NotifyToggleOn(this);
    }
    ShowGraphic(true);
}

// A disabled toggle stays registered with its group.
void Toggle::OnDisable() { Selectable::OnDisable(); }

void Toggle::OnDestroy() {
    // The group holds raw pointers, so a destroyed toggle must leave its list.
    if (group_) group_->UnregisterToggle(this);
    group_ = nullptr;
}

}  // namespace wenlo::engine
