/*
 * Keeps a list of toggles that exclude one another and switches the rest off when one goes on.
 * Toggles register themselves and report turning on; the group then writes their state directly
 * instead of calling Set, which would refuse to turn an active one off while allowSwitchOff is
 * false.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace wenlo::engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Walks a copy, since a listener may change toggles_ through SetGroup.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t == toggle || !t->IsOn()) continue;
        t->isOn_ = false;
        t->ShowGraphic(false);
        if (notify) t->onValueChanged.Raise(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->IsOn() && t->IsActiveAndEnabled(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->IsOn() && t->IsActiveAndEnabled()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted for the loop, or Set would keep an active toggle on.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (Toggle* t : toggles_)
        if (t->IsActiveAndEnabled()) {
            t->SetIsOn(true);
            return;
        }
}

void ToggleGroup::OnDestroy() {
    // Clears the back pointers, so toggles that outlive the group do not call into it.
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace wenlo::engine
