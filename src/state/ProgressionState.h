#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/AltarState.h"
#include "state/FileTime.h"
#include "state/WenloVersionedData.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

class WenloObjectState;

struct ProgressionObjectState {
    // The name of a revealed scene object.
    std::string wenloObject;
    // Its introduction is still to be queued.
    bool needsFeedback = true;

    template <class V>
    void Fields(V& v) {
        v("wenloObject", wenloObject);
        v("needsFeedback", needsFeedback);
    }
};

struct ProgressionItemState {
    std::string ID;
    std::vector<ProgressionObjectState> wenloObjects;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("wenloObjects", wenloObjects);
    }
};

struct AltarProgressionState : ProgressionItemState {};

struct CalendarProgressionState : ProgressionItemState {
    bool day1 = false;
    bool day2 = false;
    // Starts set, so the third date change brings nothing.
    bool skipDay = true;

    template <class V>
    void Fields(V& v) {
        ProgressionItemState::Fields(v);
        v("day1", day1);
        v("day2", day2);
        v("skipDay", skipDay);
    }
};

struct ObjectCollectionProgressionState : ProgressionItemState {};

struct ObjectMessProgressionState : ProgressionItemState {
    bool showMess = false;

    template <class V>
    void Fields(V& v) {
        ProgressionItemState::Fields(v);
        v("showMess", showMess);
    }
};

class ProgressionState : public WenloVersionedData {
public:
    // The rules that need the progression definition and the bedroom scene belong to the
    // progression code, which installs them here. An unset rule does nothing.
    struct Rules {
        // After the time stamp is set: fills in what a new game takes from the definition.
        std::function<void(ProgressionState&)> firstInit;
        std::function<void(ProgressionState&, float mood)> onStart;
        std::function<void(ProgressionState&, float mood)> resetProgression;
        std::function<void(ProgressionState&)> advanceCalendar;
        // After a counted use has been added to the object's progressionUses.
        std::function<void(ProgressionState&, WenloObjectState& objectState)> onUseObject;
        std::function<void(ProgressionState&)> onReturnToRoom;
        std::function<void(ProgressionState&)> doCalendarProgression;
        std::function<void(ProgressionState&)> doMessProgression;
        std::function<void(ProgressionState&, engine::SceneObject* wenloObject, const AltarState::AltarThing& thing)>
            onFindAltarThing;
    };
    static inline Rules rules;

    AltarProgressionState altarState;
    // The creation time, so the first date change comes on the next calendar day.
    int64_t lastCalendarTimeUtc = FileTime::Now();
    CalendarProgressionState calendarState;
    std::vector<ObjectCollectionProgressionState> objectCollectionStates;
    std::vector<ObjectMessProgressionState> objectMessStates;

    uint32_t GetCurrentVersion() const override { return 1; }

    void FirstInit();
    // Restores the room when the bedroom starts.
    void OnStart(float mood);
    void ResetProgression(float mood);
    void DEBUG_AdvanceCalendar();
    // A finished use whose effect had not faded to nothing. The result is not used.
    bool OnUseObject(WenloObjectState& objectState);
    // At the end of OnStart and whenever an interaction fades out: one calendar step when the
    // local date has changed since the last one, then the mess follows its states.
    void OnReturnToRoom();
    // `wenloObject` is the care object that caused the find, or null.
    void OnFindAltarThing(engine::SceneObject* wenloObject, const AltarState::AltarThing& thing);
    void OnReturnToRoomDateAdvance();
    void DoCalendarProgression();
    void DoMessProgression();
    // The state with this ID (compared by string hash), created and appended when missing.
    // The reference lasts until the next state of its kind is created.
    ObjectCollectionProgressionState& FindOrCreateObjectCollectionState(const std::string& id);
    ObjectMessProgressionState& FindOrCreateObjectMessState(const std::string& id);

    template <class V>
    void Fields(V& v) {
        v("ver", ver);
        v("altarState", altarState);
        v("lastCalendarTimeUtc", lastCalendarTimeUtc);
        v("calendarState", calendarState);
        v("objectCollectionStates", objectCollectionStates);
        v("objectMessStates", objectMessStates);
    }
};

}  // namespace wenlo
