/*
 * Passes the hands-on games' mood reads and feedback drawing on to the game state, the definitions
 * and the care helpers, keeping no state of its own.
 */
#include "games/handson/HandsOnCare.h"

#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "state/GameState.h"
#include "state/WenloState.h"

namespace wenlo {

float HandsOnCare::Mood() { return GameState::Instance().state.GetMood(); }

MoodLevel HandsOnCare::CurrentMoodLevel() { return WenloState::CalculateMoodLevel(Mood()); }

float HandsOnCare::BoostMultiplier(MoodLevel level) {
    const DefinitionManager* definitions = DefinitionManager::Instance();
    // Without definitions the multiplier is 1, which leaves the boost unscaled.
    return definitions ? definitions->moodDefinition.boostAlphaMultiplier.GetValue(level) : 1.0f;
}

void HandsOnCare::DoMoodFeedback(engine::Image* moodFeedback, engine::Image* boostFeedback, float mood) {
    // The multiplier follows the stored mood's level, so a passing `mood` does not change it.
    WenloUtil::DoMoodFeedback(moodFeedback, boostFeedback, mood, BoostMultiplier(CurrentMoodLevel()),
                              WenloUtil::MOOD_PULSE_PER_SECOND, WenloUtil::MOOD_FADE_PER_SECOND, false);
}

}  // namespace wenlo
