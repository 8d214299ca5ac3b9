/*
 * Puts the process-wide hooks and rules back to their unset state. They are statics that outlive a
 * scene, so callbacks left in them would still run in the next test.
 */
#include "flow/GameFlowHooks.h"

#include "analytics/Privacy.h"
#include "config/CustomizationAction.h"
#include "state/AltarState.h"
#include "state/CustomizationState.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/ProgressionState.h"
#include "state/TutorialState.h"
#include "state/WenloObjectState.h"
#include "state/WenloState.h"

namespace wenlo {

void ResetGameGlobals() {
    // GameFlowManager::hooks refers to this same object, so the flow sees the emptied set at once.
    GameFlowHooks::installed = {};
    GameState::moodRules = {};
    WenloState::onUpdateMoodLevel = nullptr;
    WenloObjectState::useRules = {};
    GameStateManager::doWelcomeMessage = nullptr;
    GameStateManager::isRoomFree = nullptr;
    ProgressionState::rules = {};
    CustomizationState::onStart = nullptr;
    CustomizationAction::applyInteraction = nullptr;
    AltarState::onThingFound = nullptr;
    TutorialState::onTutorialDone = nullptr;
    Privacy::Reset();
}

}  // namespace wenlo
