#include "state/ProgressionState.h"

#include "state/WenloObjectState.h"

namespace wenlo {

void ProgressionState::FirstInit() {
    lastCalendarTimeUtc = FileTime::Now();
    if (rules.firstInit) rules.firstInit(*this);
}

void ProgressionState::OnStart(float mood) {
    if (rules.onStart) rules.onStart(*this, mood);
}

void ProgressionState::ResetProgression(float mood) {
    if (rules.resetProgression) rules.resetProgression(*this, mood);
}

void ProgressionState::DEBUG_AdvanceCalendar() {
    if (rules.advanceCalendar) rules.advanceCalendar(*this);
}

bool ProgressionState::OnUseObject(WenloObjectState& objectState) {
    objectState.progressionUses += 1;
    if (rules.onUseObject) rules.onUseObject(*this, objectState);
    return false;
}

}  // namespace wenlo
