/*
 * Supplies the mood and care rules as callbacks that the state and customization code call, so
 * that code needn't include the managers. Install must run before a load can use the rules. After
 * time away, SimulateMood either lowers the mood or hands over to ResetMood, and both mark the
 * objects' random counts for renewal.
 */
#include "care/CareRules.h"

#include "care/MoodManager.h"
#include "care/WenloManager.h"
#include "care/WenloObjectController.h"
#include "care/WenloObjectUse.h"
#include "config/CustomizationAction.h"
#include "config/StringHash.h"
#include "debug/DebugUI.h"
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "state/FileTime.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace wenlo {

namespace {

// Only sets a flag on the saved records; no new counts are drawn here. Marking twice, as happens
// when SimulateMood resets the mood, changes nothing more.
void MarkRandomCountsForRenewal(GameState& gameState) {
    for (auto& objectState : gameState.objectStates) objectState.randomCountDirty = true;
}

}  // namespace

void CareRules::Install() {
    GameState::moodRules.simulateMood = &CareRules::SimulateMood;
    GameState::moodRules.resetMood = &CareRules::ResetMood;
    // The manager is looked up when the level changes, not at install time, so this can be
    // installed before a scene exists. Without a manager the notice is dropped.
    WenloState::onUpdateMoodLevel = [](MoodLevel moodLevel, MoodLevel oldMoodLevel) {
        if (MoodManager* moodManager = MoodManager::Instance()) moodManager->OnUpdateMoodLevel(moodLevel, oldMoodLevel);
    };
    GameStateManager::doWelcomeMessage = [](bool quick) {
        if (WenloManager* wenloManager = WenloManager::Instance()) wenloManager->DoWelcomeMessage(quick);
    };
    CustomizationAction::applyInteraction = &CareRules::ApplyInteractionCustomization;
    WenloObjectUse::Install();
}

void CareRules::SimulateMood(GameState& gameState, engine::DateTime lastTimePlayed) {
    engine::DateTime now = FileTime::ToUtcDate(FileTime::Now());
    // A clock set back puts the last play in the future: no time has passed.
    engine::TimeSpan span = lastTimePlayed > now ? engine::TimeSpan{} : now - lastTimePlayed;
    if (span.TotalHours() > 1.0) {
        ResetMood(gameState);
    } else {
        // Whole minutes within the hour; exactly one hour counts as 0.
        auto minutes = static_cast<int>((span.ticks / (60 * engine::DateTime::TICKS_PER_SECOND)) % 60);
        // The loss grows with the square of the minutes: 6 minutes cost 1, 30 minutes cost 25.
        // Seconds are cut off, so 6 minutes 59 seconds still cost 1.
        float newMood = gameState.state.GetMood() - static_cast<float>(minutes * minutes) / 36.0f;
        if (newMood < 0) ResetMood(gameState);
        else gameState.state.SetMood(newMood);
    }
    MarkRandomCountsForRenewal(gameState);
}

// Without a random service the mood becomes 1, the bottom of the range.
void CareRules::ResetMood(GameState& gameState) {
    engine::Random* random = engine::Services::Current().random;
    gameState.state.SetMood(random ? random->Range(1.0f, 10.0f) : 1.0f);
    MarkRandomCountsForRenewal(gameState);
}

void CareRules::ApplyInteractionCustomization(engine::SceneObject* target, CustomizationItemType itemType,
                                              const std::string& customizationID) {
    if (!target) return;
    auto* controller = target->GetComponent<WenloObjectController>();
    if (!controller) return;
    WenloObjectState* state = GameState::Instance().FindWenloObjectState(StringHash(controller->definitionID));
    if (!state) return;
    // The first entry of this type is overwritten and the search ends, so choosing again replaces
    // the old choice instead of adding a second one.
    for (auto& entry : state->customizations) {
        if (entry.type != itemType) continue;
        entry.customizationID = customizationID;
        return;
    }
    // No entry of this type yet, so the first choice is appended.
    state->customizations.push_back({itemType, customizationID});
}

}  // namespace wenlo
