#pragma once

namespace wenlo {

namespace engine {
class Scene;
}

struct GameSceneOptions {
    // The developer's overlay: a players' build leaves it out.
    bool debugOverlay = false;
    // The developer's start menu comes first; its Continue builds the game.
    bool debugStartMenu = false;
};

// Whether a run with or without `--debug` gets the developer's overlay: a Debug build always does.
bool WantsDebugOverlay(bool debugFlag);

// Builds the whole game into a fresh scene: the managers, the bedroom and its overlays.
void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options = {});
// The first scene of a run: the game, or with `debugStartMenu` the developer's start menu.
void BuildStartScene(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace wenlo
