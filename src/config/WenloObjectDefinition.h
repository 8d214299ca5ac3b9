#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigText.h"
#include "config/ConfigValues.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

// One care object of the bedroom: its identity, its texts and its mini-game.
class WenloObjectDefinition {
public:
    // Builds the mini-game's scene object; a template in the scene data.
    using MiniGameTemplate = std::function<std::unique_ptr<engine::SceneObject>()>;

    std::string ID;
    ConfigValues configValues;
    OptionalConfigText mainConfig;
    OptionalConfigText variablesConfig;
    OptionalConfigText tutorialConfig;
    std::vector<ConfigText> effectConfigs;
    // Unset for a care that finishes at once.
    MiniGameTemplate miniGameTemplate;
    // Where Initialize puts the created mini-game; the scene's root when null.
    engine::SceneObject* miniGameParent = nullptr;
    // The mini-game created from the template, alive for the whole run; null for an instant care.
    engine::SceneObject* miniGame = nullptr;

    // Parses the four kinds of text, then creates the mini-game. False when a text held a value
    // that does not parse.
    bool Initialize();
    // The two halves of Initialize.
    bool ParseConfigs();
    void CreateMiniGame();
    bool ParseMainConfig();
    bool ParseEffectConfigs();
    bool ParseEffectConfig(const ConfigText& text);
    void ParseVariablesConfig();
    bool ParseTutorialConfig();
};

}  // namespace wenlo
