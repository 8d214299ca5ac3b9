/*
 * Turns the mood index held in the game state into a pointer into the definition manager's own
 * list, so the caller does not own the result.
 */
#include "state/MoodStateUtil.h"

#include "config/DefinitionManager.h"
#include "state/GameState.h"

namespace wenlo {

const MoodParameterSet* MoodStateUtil::GetCurrentMoodParameterSet() {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions) return nullptr;
    const auto& sets = definitions->moodDefinition.moodParameterSets;
    int32_t index = GameState::Instance().state.moodState.currentMoodParameterSet;
    if (index >= 0 && static_cast<size_t>(index) < sets.size()) return &sets[static_cast<size_t>(index)];
    // With three sets, index 3 or -1 gives set 0; with one set, only index 0 gives a result.
    return sets.size() >= 2 ? &sets[0] : nullptr;
}

}  // namespace wenlo
