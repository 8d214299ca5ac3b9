#pragma once

namespace wenlo {

class CustomizationState;

// Connects the stored choices to the catalogue at start, and the chosen names to the game
// flow's report. Installing twice is harmless.
class CustomizationRules {
public:
    static void Install();

    // Runs the actions of every stored item, in list order, with the stored type. Entries
    // that name no catalogue item are skipped.
    static void ReplayStoredCustomizations(CustomizationState& state);
};

}  // namespace wenlo
