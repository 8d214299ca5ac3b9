#pragma once
#include "state/AltarState.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

class ProgressionState;
class WenloObjectState;

// The progression rules that need the bedroom: which objects a calendar step, a counted use
// or the first altar find switches on, the mess, and the restore at start. They act on the
// objects of the progression definition and on the direct children of the bedroom root.
//
// "Switched on" always means an object's own active flag: the bedroom sits under the main
// canvas, which is switched off while an interaction covers the room, and an object must not
// look hidden (and be revealed again) just because of that.
class ProgressionRules {
public:
    // Installs the rules into the progression record and the game flow. Installing twice is
    // harmless.
    static void Install();

    static void OnStart(ProgressionState& state, float mood);
    static void OnReturnToRoom(ProgressionState& state);
    static void DoCalendarProgression(ProgressionState& state);
    static void DoMessProgression(ProgressionState& state);
    // After the record has counted the use.
    static void OnUseObject(ProgressionState& state, WenloObjectState& objectState);
    static void OnFindAltarThing(ProgressionState& state, engine::SceneObject* wenloObject,
                                 const AltarState::AltarThing& thing);
    static void ResetProgression(ProgressionState& state, float mood);
    // Forces one date change.
    static void AdvanceCalendar(ProgressionState& state);
};

}  // namespace wenlo
