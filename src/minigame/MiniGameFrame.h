#pragma once
#include <memory>
#include <string>

#include "analytics/WenloMiniGameId.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

class WenloMiniGame;

// The frame of a mini-game drawn on one picture: a background layer showing it full screen and
// an interaction layer that carries the host, both switched off until the host brings them in.
struct MiniGameFrame {
    std::unique_ptr<engine::SceneObject> root;
    engine::SceneObject* interaction = nullptr;
    // The picture's object, under which a game may add more of its backdrop.
    engine::SceneObject* backdrop = nullptr;
    WenloMiniGame* host = nullptr;
};
// Objects are named `prefix` + "Background", + "Backdrop" and + "Interaction".
MiniGameFrame BuildMiniGameFrame(const std::string& rootName, const std::string& prefix, WenloMiniGameId gameId,
                                 const std::string& backdropSprite);

}  // namespace wenlo
