#pragma once
#include <memory>

#include "analytics/WenloMiniGameId.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

// The test mini-game's template: a background layer and an interaction layer whose full-screen
// tap area, "TestMiniGameTapArea", finishes the round. Both layers start switched off; the game
// flow switches the interaction layer on ("TestMiniGameInteraction", which holds the host).
std::unique_ptr<engine::SceneObject> BuildTestMiniGame(WenloMiniGameId gameId);

}  // namespace wenlo
