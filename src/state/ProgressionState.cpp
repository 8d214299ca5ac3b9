/*
 * Passes game events on to the functions installed in the static `rules`, handing each this state,
 * so one set of rules serves all instances. The time stamp, the use count, the save request and
 * the lookup of states by ID are handled here, so they work with no rules installed.
 */
#include "state/ProgressionState.h"

#include "config/StringHash.h"
#include "state/WenloObjectState.h"
#include "state/GameStateManager.h"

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

// The use is counted before the rule runs, so a rule sees a total that includes it: with 2 earlier
// uses it reads 3.
bool ProgressionState::OnUseObject(WenloObjectState& objectState) {
    objectState.progressionUses += 1;
    if (rules.onUseObject) rules.onUseObject(*this, objectState);
    return false;
}

void ProgressionState::OnReturnToRoom() {
    if (rules.onReturnToRoom) rules.onReturnToRoom(*this);
}

void ProgressionState::OnFindAltarThing(engine::SceneObject* wenloObject, const AltarState::AltarThing& thing) {
    if (rules.onFindAltarThing) rules.onFindAltarThing(*this, wenloObject, thing);
}

// Compares no dates: each call sets the stamp and runs both steps. The save is requested last,
// after the stamp and both steps have changed the state.
void ProgressionState::OnReturnToRoomDateAdvance() {
    lastCalendarTimeUtc = FileTime::Now();
    DoCalendarProgression();
    DoMessProgression();
    GameStateManager::RequestSave();
}

void ProgressionState::DoCalendarProgression() {
    if (rules.doCalendarProgression) rules.doCalendarProgression(*this);
}

void ProgressionState::DoMessProgression() {
    if (rules.doMessProgression) rules.doMessProgression(*this);
}

// Walks the list in order and returns the first state whose ID hashes alike, so two IDs with equal
// hashes would share one state.
ObjectCollectionProgressionState& ProgressionState::FindOrCreateObjectCollectionState(const std::string& id) {
    const int32_t hash = StringHash(id);
    for (auto& state : objectCollectionStates)
        if (StringHash(state.ID) == hash) return state;
    ObjectCollectionProgressionState& created = objectCollectionStates.emplace_back();
    // Without the ID the next lookup could not find this state and would append another.
    created.ID = id;
    return created;
}

ObjectMessProgressionState& ProgressionState::FindOrCreateObjectMessState(const std::string& id) {
    const int32_t hash = StringHash(id);
    for (auto& state : objectMessStates)
        if (StringHash(state.ID) == hash) return state;
    ObjectMessProgressionState& created = objectMessStates.emplace_back();
    created.ID = id;
    return created;
}

}  // namespace wenlo
