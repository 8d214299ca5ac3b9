#pragma once
#include <functional>
#include <memory>

#include "platform/Component.h"

namespace wenlo {

// The developer's start screen, before the bedroom exists: Continue loads the game; Reset Save
// Game deletes the player file from the data folder first.
class DebugStartMenu : public engine::Component {
public:
    static constexpr const char* GAME_SCENE = "Game";
    static constexpr const char* PLAYER_FILE = "playerInfo.dat";

    // Builds the scene named GAME_SCENE into the running scene.
    std::function<void()> loadGame;

    void Continue();
    void ResetSaveGame();
};

// The menu's canvas with its two buttons, "Continue" and "Reset Save Game".
std::unique_ptr<engine::SceneObject> CreateDebugStartMenu(std::function<void()> loadGame);

}  // namespace wenlo
