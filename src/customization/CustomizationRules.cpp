/*
 * Hooks the stored customization choices into the rest of the game, by replaying their actions and
 * by naming the chosen item of a type. Install only assigns the hooks, so it must run before
 * CustomizationState calls onStart for the replay to happen.
 */
#include "customization/CustomizationRules.h"

#include <string>

#include "config/DefinitionManager.h"
#include "config/CustomizationItemDefinition.h"
#include "customization/CustomizationCatalogue.h"
#include "flow/GameFlowHooks.h"
#include "state/CustomizationState.h"
#include "state/GameState.h"

namespace wenlo {

void CustomizationRules::Install() {
    CustomizationState::onStart = &CustomizationRules::ReplayStoredCustomizations;
    GameFlowHooks::installed.chosenItemName = [](CustomizationItemType type) {
        const CustomizationState& state = GameState::Instance().customizationState;
        switch (type) {
            case CustomizationItemType::BedroomDuvet: return state.GetBedroomDuvetName();
            case CustomizationItemType::BedroomRug: return state.GetBedroomRugName();
            default: return state.GetItemDisplayName(type, "");
        }
    };
}

void CustomizationRules::ReplayStoredCustomizations(CustomizationState& state) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions) return;
    // IDs are compared after Lower on both sides. Only the first catalogue item that matches runs
    // its actions, and they get the type stored in the entry, not the item's own.
    for (const auto& entry : state.states) {
        const std::string id = CustomizationCatalogue::Lower(entry.itemID);
        if (id.empty()) continue;
        for (const auto& item : definitions->customizationItems) {
            if (CustomizationCatalogue::Lower(item.itemID) != id) continue;
            for (const auto& action : item.actions) action.ApplyCustomization(entry.type);
            break;
        }
    }
}

}  // namespace wenlo
