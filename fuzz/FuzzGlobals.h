#pragma once
#include "flow/GameFlowHooks.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace wenlo::fuzz {

// Every global the game keeps, back to a fresh start between inputs.
inline void ForgetRun() {
    GameState::ResetInstance();
    GameStateManager::ResetRun();
    ResetGameGlobals();
}

}  // namespace wenlo::fuzz
