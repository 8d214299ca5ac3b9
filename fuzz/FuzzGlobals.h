#pragma once
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace wenlo::fuzz {

// Every global the save code keeps, back to a fresh start between inputs.
inline void ForgetRun() {
    GameState::ResetInstance();
    GameStateManager::ResetRun();
    GameStateManager::doWelcomeMessage = nullptr;
    GameStateManager::isRoomFree = nullptr;
    GameState::moodRules = {};
    WenloState::onUpdateMoodLevel = nullptr;
    ProgressionState::rules = {};
    CustomizationState::onStart = nullptr;
    TutorialState::onTutorialDone = nullptr;
}

}  // namespace wenlo::fuzz
