#pragma once

namespace wenlo {

namespace engine {
class DateTime;
}

class GameState;

// Connects the mood and care rules to the records that call them: the time away, the mood
// restart, the level-change notice and the welcome line. Installing twice is harmless.
class CareRules {
public:
    // Call once before the game state is loaded; the care components also call it when created.
    static void Install();

    // The mood lost while away. More than an hour away, or a loss below 0, starts the mood over.
    static void SimulateMood(GameState& gameState, engine::DateTime lastTimePlayed);
    // A random mood in [1, 10].
    static void ResetMood(GameState& gameState);
};

}  // namespace wenlo
