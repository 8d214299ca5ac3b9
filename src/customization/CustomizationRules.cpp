#include "customization/CustomizationRules.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "config/DefinitionManager.h"
#include "config/CustomizationItemDefinition.h"
#include "flow/GameFlowHooks.h"
#include "state/CustomizationState.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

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
    for (const auto& entry : state.states) {
        const std::string id = Lower(entry.itemID);
        if (id.empty()) continue;
        for (const auto& item : definitions->customizationItems) {
            if (Lower(item.itemID) != id) continue;
            for (const auto& action : item.actions) action.ApplyCustomization(entry.type);
            break;
        }
    }
}

}  // namespace wenlo
