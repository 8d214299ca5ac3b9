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

// Canvas orders of a mini-game: above the bedroom's canvases, below the game flow's overlays.
inline constexpr int MINI_GAME_BACKGROUND_SORTING_ORDER = 20;
inline constexpr int MINI_GAME_INTERACTION_SORTING_ORDER = 21;

// Makes the object a full-screen layer with its own canvas; returns the group the host fades.
engine::CanvasGroup* AddMiniGameLayer(engine::SceneObject& object, int sortingOrder);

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
