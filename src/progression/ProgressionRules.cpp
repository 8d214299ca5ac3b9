/*
 * Decides what the bedroom shows as days pass, objects get used and altar things are found.
 * Install puts the rules into function slots of the progression record and the game flow, and they
 * are called through those. A rule reads the definition to learn which objects it governs,
 * switches them on or off and writes their names into the record in ProgressionState, from which
 * OnStart switches them on again. Records to be introduced go by address into the game flow's
 * queue, so they must exist before anything is queued and leave the queue before they are
 * destroyed.
 */
#include "progression/ProgressionRules.h"

#include <string>
#include <vector>

#include "analytics/WenloAnalytics.h"
#include "care/WenloObjectController.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "debug/DebugUI.h"
#include "flow/GameFlowManager.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "config/ProgressionDefinition.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/ProgressionState.h"
#include "state/WenloObjectState.h"

namespace wenlo {

namespace {

using Item = ProgressionDefinition::Item;

// Null when there is no DefinitionManager instance. It is looked up again on every call, so the
// rules work with whatever definition is current and have to test the result.
const ProgressionDefinition* Definition() {
    DefinitionManager* definitions = DefinitionManager::Instance();
    return definitions ? &definitions->progressionDefinition : nullptr;
}

bool IsOn(const engine::SceneObject* object) { return object && object->ActiveSelf(); }

// Hands over the record itself, not a copy, so the record must stay at its address while it is
// queued. Without a game flow the request is dropped.
void QueueFeedback(const ProgressionItemState& itemState) {
    if (GameFlowManager* flow = GameFlowManager::Instance()) flow->QueueProgressionFeedback(itemState);
}

// One record per object name, however often the object is revealed.
void Record(ProgressionItemState& itemState, const std::string& name) {
    // A name already on the list keeps its entry untouched, so switching the object on again does
    // not make it wait for a second introduction.
    for (const auto& object : itemState.wenloObjects)
        if (object.wenloObject == name) return;
    itemState.wenloObjects.push_back({name, true});
}

// Takes a reference, so the caller has already ruled out a missing object. The name is recorded
// before the record is queued, so the queued record already lists the new object.
void Reveal(ProgressionItemState& itemState, engine::SceneObject& object, bool feedback) {
    object.SetActive(true);
    Record(itemState, object.Name());
    if (feedback) QueueFeedback(itemState);
}

// Draws from a copy of the list until an entry turns up whose object is still off; null when
// every object is on already (or missing).
const Item* PickHiddenItem(const std::vector<Item>& items) {
    // Pointers into the definition's own list: erasing candidates leaves that list alone, and the
    // returned item stays valid after this vector is gone.
    std::vector<const Item*> candidates;
    for (const Item& item : items) candidates.push_back(&item);
    engine::Random* random = engine::Services::Current().random;
    while (!candidates.empty()) {
        // The upper bound has to be exclusive for the index to stay inside the vector. Without a
        // random source the front entry is taken, which makes the pick the first hidden item in
        // list order.
        int index = random ? random->Range(0, static_cast<int>(candidates.size())) : 0;
        const Item* item = candidates[static_cast<size_t>(index)];
        if (item->wenloObject && !IsOn(item->wenloObject)) return item;
        // Dropping the rejected entry is what ends the loop: with three items, two of them on, the
        // hidden one is found after three draws at most.
        candidates.erase(candidates.begin() + index);
    }
    return nullptr;
}

// Needs an item whose object is not null, because the object is dereferenced at once. An object
// without a controller is reported under the item's ID with the Null mini game.
void ReportUnlock(const Item& item) {
    const auto* controller = item.wenloObject->GetComponent<WenloObjectController>();
    const std::string objectId = controller ? WenloObjectController::GetItemId(controller) : item.ID;
    const WenloMiniGameId gameId = controller ? WenloObjectController::GetMiniGameId(controller) : WenloMiniGameId::Null;
    WenloAnalytics::ObjectUnlock(objectId, gameId);
}

// The game flow keeps pointers to the records it was asked to introduce, so every record a
// rule might queue is created before anything is queued: later rules then never grow the lists
// under those pointers.
void EnsureStates(ProgressionState& state, const ProgressionDefinition& definition) {
    for (const auto& progression : definition.objectCollectionProgression)
        state.FindOrCreateObjectCollectionState(progression.ID);
    for (const auto& progression : definition.objectMessProgression) state.FindOrCreateObjectMessState(progression.ID);
}

// Looks one level deep and takes the first match, so an object nested further down counts as not
// found. A null root gives null.
engine::SceneObject* FindDirectChild(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (root->Child(i)->Name() == name) return root->Child(i);
    return nullptr;
}

engine::SceneObject* GameRoot() {
    GameStateManager* manager = GameStateManager::Instance();
    return manager ? manager->GetGameRoot() : nullptr;
}

// Switches the recorded objects on (or to `on`), queueing the record once when any of them
// still waits for its introduction.
void RestoreRecords(engine::SceneObject* root, ProgressionItemState& itemState, bool on) {
    // Collected over the whole list and acted on after the loop, so a record with three waiting
    // objects is queued once, not three times.
    bool needsFeedback = false;
    for (const auto& object : itemState.wenloObjects) {
        if (engine::SceneObject* found = FindDirectChild(root, object.wenloObject)) {
            found->SetActive(on);
        } else {
            // The entry stays in the record although its object is missing, and its waiting flag
            // still counts below.
            DebugUI::Log("Progression Init: Cannot find object " + object.wenloObject + ".");
        }
        needsFeedback = needsFeedback || object.needsFeedback;
    }
    if (needsFeedback) QueueFeedback(itemState);
}

// Finds the objects by recorded name through the current scene, where RestoreRecords goes through
// the children of the game root. It must run before the names are cleared, since they are the link
// to the objects.
void SwitchOffRecords(const ProgressionItemState& itemState) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    for (const auto& object : itemState.wenloObjects)
        if (engine::SceneObject* found = scene->FindObject(object.wenloObject, true)) found->SetActive(false);
}

}  // namespace

void ProgressionRules::Install() {
    // Plain assignments, so a repeated call writes the same values again instead of adding a
    // second handler.
    ProgressionState::rules.onStart = &ProgressionRules::OnStart;
    ProgressionState::rules.onReturnToRoom = &ProgressionRules::OnReturnToRoom;
    ProgressionState::rules.doCalendarProgression = &ProgressionRules::DoCalendarProgression;
    ProgressionState::rules.doMessProgression = &ProgressionRules::DoMessProgression;
    ProgressionState::rules.onUseObject = &ProgressionRules::OnUseObject;
    ProgressionState::rules.onFindAltarThing = &ProgressionRules::OnFindAltarThing;
    ProgressionState::rules.resetProgression = &ProgressionRules::ResetProgression;
    ProgressionState::rules.advanceCalendar = &ProgressionRules::AdvanceCalendar;
    // The definition is looked up when the slot is called, not here. If there is none at that
    // moment, the altar record keeps the ID it has.
    ProgressionState::rules.firstInit = [](ProgressionState& state) {
        if (const ProgressionDefinition* definition = Definition())
            state.altarState.ID = definition->altarProgression.ID;
    };
    GameFlowHooks::installed.onReturnToRoom = [] { GameState::Instance().progressionState.OnReturnToRoom(); };
}

void ProgressionRules::OnStart(ProgressionState& state, float) {
    // Comes first because the restores below queue records, and a list growing afterwards could
    // move them.
    if (const ProgressionDefinition* definition = Definition()) EnsureStates(state, *definition);
    engine::SceneObject* root = GameRoot();
    // Has to precede the return step at the end: the bedroom is built with these objects off, and
    // PickHiddenItem judges by the active flag, so a draw made earlier could pick something the
    // player already has.
    RestoreRecords(root, state.altarState, true);
    RestoreRecords(root, state.calendarState, true);
    for (auto& collection : state.objectCollectionStates) RestoreRecords(root, collection, true);
    // Mess follows its saved flag, so recorded objects of a mess that has been tidied are switched
    // off here instead of on.
    for (auto& mess : state.objectMessStates) RestoreRecords(root, mess, mess.showMess);
    state.OnReturnToRoom();
}

void ProgressionRules::OnReturnToRoom(ProgressionState& state) {
    const ProgressionDefinition* definition = Definition();
    // Done before the date step, which may queue records itself.
    if (definition) EnsureStates(state, *definition);
    // However many days have passed, one step per return.
    if (WenloUtil::WasBeforeToday(FileTime::ToUtcDate(state.lastCalendarTimeUtc))) state.OnReturnToRoomDateAdvance();
    // The test sits below the date step so that the date still advances when there is no
    // definition.
    if (!definition) return;
    // Runs after the date step, so a mess flag changed there shows on this same return.
    // DoMessProgression and OnFindAltarThing just set the flag; the objects of the definition are
    // brought in line with it here.
    for (const auto& progression : definition->objectMessProgression) {
        ObjectMessProgressionState& mess = state.FindOrCreateObjectMessState(progression.ID);
        for (const Item& item : progression.items)
            if (item.wenloObject && item.wenloObject->ActiveSelf() != mess.showMess)
                item.wenloObject->SetActive(mess.showMess);
        if (progression.feedback) QueueFeedback(mess);
    }
}

// Moves one step along a fixed sequence per call. From a fresh record, the first call shows day1,
// the second shows day2 and sets skipDay, the third clears skipDay and shows nothing, and the
// fourth and later ones draw from the pool. Nothing in this sequence sets skipDay again, so there
// is a single day of rest.
void ProgressionRules::DoCalendarProgression(ProgressionState& state) {
    const ProgressionDefinition* definition = Definition();
    if (!definition) return;
    const auto& calendar = definition->calendarProgression;
    CalendarProgressionState& record = state.calendarState;
    const Item* item = nullptr;
    if (!record.day1) {
        // The flag is set before the object is checked, so a missing object uses up its day and
        // the sequence moves on.
        record.day1 = true;
        item = &calendar.day1;
    } else if (!record.day2) {
        record.day2 = true;
        record.skipDay = true;
        item = &calendar.day2;
    } else if (record.skipDay) {
        // A day of rest: nothing new.
        record.skipDay = false;
        return;
    } else {
        item = PickHiddenItem(calendar.items);
    }
    // Reached with null once the whole pool is on; the call then changes and reports nothing.
    if (!item || !item->wenloObject) return;
    item->wenloObject->SetActive(true);
    Record(record, item->wenloObject->Name());
    // The check above guarantees the object that ReportUnlock dereferences.
    ReportUnlock(*item);
    if (calendar.feedback) QueueFeedback(record);
}

void ProgressionRules::DoMessProgression(ProgressionState& state) {
    // A very good mood leaves the flags as they are: it keeps new mess away but does not tidy what
    // is there.
    if (GameState::Instance().state.CalculateCurrentMoodLevel() == MoodLevel::VeryGoodMood) return;
    const ProgressionDefinition* definition = Definition();
    if (!definition) return;
    for (const auto& progression : definition->objectMessProgression)
        state.FindOrCreateObjectMessState(progression.ID).showMess = true;
}

void ProgressionRules::OnUseObject(ProgressionState& state, WenloObjectState& objectState) {
    const ProgressionDefinition* definition = Definition();
    if (!definition) return;
    // Fixes the size of the lists first, because one use can queue several collections in the loop
    // below.
    EnsureStates(state, *definition);
    for (const auto& progression : definition->objectCollectionProgression) {
        ObjectCollectionProgressionState& itemState = state.FindOrCreateObjectCollectionState(progression.ID);
        bool member = false;
        // Membership is decided by definition ID, not by comparing objects, and null entries or
        // objects without a controller do not match.
        for (const engine::SceneObject* object : progression.wenloObjects) {
            const auto* controller = object ? object->GetComponent<WenloObjectController>() : nullptr;
            member = member || (controller && controller->definitionID == objectState.definitionID);
        }
        if (!member) continue;
        // The zero test must come first, as a remainder by zero is undefined. With uses at 3, the
        // counts 3, 6 and 9 get through. A count of 0 would too, which is why the use has to be
        // counted before this rule runs.
        if (progression.uses == 0 || objectState.progressionUses % progression.uses != 0) continue;
        // When the collection has nothing hidden left, the use passes without a reveal and nothing
        // is queued.
        if (const Item* item = PickHiddenItem(progression.items))
            Reveal(itemState, *item->wenloObject, progression.feedback);
    }
}

void ProgressionRules::OnFindAltarThing(ProgressionState& state, engine::SceneObject* wenloObject,
                                        const AltarState::AltarThing&) {
    const ProgressionDefinition* definition = Definition();
    if (!definition) return;
    const auto& altar = definition->altarProgression;
    // Only the first find: a tarot card or moonstone awarded while the room is covered finds
    // the altar already on by its own flag.
    if (!altar.altarObject || IsOn(altar.altarObject)) return;
    EnsureStates(state, *definition);
    state.altarState.ID = altar.ID;
    Reveal(state.altarState, *altar.altarObject, altar.feedback);
    const bool finderPresent = wenloObject != nullptr;
    for (const auto& progression : definition->objectMessProgression) {
        if ((progression.wenloObject != nullptr) != finderPresent) break;
        // Changes just the flag; the mess stays visible until OnReturnToRoom applies it.
        state.FindOrCreateObjectMessState(progression.ID).showMess = false;
    }
}

void ProgressionRules::ResetProgression(ProgressionState& state, float) {
    GameFlowManager* flow = GameFlowManager::Instance();
    // The queue points at records that are destroyed below, so it has to be emptied before the
    // lists are.
    if (flow) flow->ClearProgressionFeedbackQueue();
    state.altarState.ID = "";
    // Objects go off while their names are still recorded; clearing the lists first would leave
    // them on with nothing pointing to them.
    SwitchOffRecords(state.altarState);
    SwitchOffRecords(state.calendarState);
    for (const auto& collection : state.objectCollectionStates) SwitchOffRecords(collection);
    state.altarState.wenloObjects.clear();
    state.calendarState.wenloObjects.clear();
    state.objectCollectionStates.clear();
    state.calendarState.day1 = false;
    state.calendarState.day2 = false;
    // Has no effect until day1 and day2 have both been shown, because DoCalendarProgression tests
    // those two first.
    state.calendarState.skipDay = true;
    for (auto& mess : state.objectMessStates) {
        mess.showMess = false;
        SwitchOffRecords(mess);
    }
    state.objectMessStates.clear();
    // The collection and mess records are gone by now, so a pointer queued while objects were
    // being switched off must not remain either.
    if (flow) flow->ClearProgressionFeedbackQueue();
}

void ProgressionRules::AdvanceCalendar(ProgressionState& state) {
    // Puts the last calendar time far in the past, so the date check in OnReturnToRoom passes.
    // However large that gap is, the return takes one step.
    state.lastCalendarTimeUtc = 0;
    state.OnReturnToRoom();
}

}  // namespace wenlo
