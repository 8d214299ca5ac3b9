#pragma once
#include <string>

#include "config/CustomizationItemType.h"

namespace wenlo {

namespace engine {
class DateTime;
class SceneObject;
}  // namespace engine

class GameState;

// Connects the mood and care rules to the records that call them: the time away, the mood
// restart, the level-change notice, the welcome line, the use of a care object and the choices
// written into its record. Installing twice is harmless.
class CareRules {
public:
    // Call once before the game state is loaded; the care components also call it when created.
    static void Install();

    // The mood lost while away. More than an hour away, or a loss below 0, starts the mood over.
    static void SimulateMood(GameState& gameState, engine::DateTime lastTimePlayed);
    // A random mood in [1, 10].
    static void ResetMood(GameState& gameState);
    // An Interaction customization action: the choice goes into the record of the care object
    // whose controller `target` holds. Nothing happens without a controller or a saved record.
    static void ApplyInteractionCustomization(engine::SceneObject* target, CustomizationItemType itemType,
                                              const std::string& customizationID);
};

}  // namespace wenlo
