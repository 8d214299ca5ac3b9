#pragma once
#include <functional>
#include <string>

#include "analytics/WenloMiniGameId.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class WenloMiniGame;

// What every mini-game's scene starts from: a background layer showing one picture under the
// room's vignette, and an interaction layer whose panel holds the game, with the host on it.
struct MiniGameFrame {
    WenloMiniGame* host = nullptr;
    // Holds the host and the game; switched off until the game flow opens it.
    engine::SceneObject* interaction = nullptr;
    // Stretched over the screen; fades when a round restarts.
    engine::SceneObject* panel = nullptr;
};

// `name` prefixes the objects: "CatBackground", "CatInteraction", "CatPanel"...
MiniGameFrame BuildMiniGameFrame(engine::SceneObject& root, const std::string& name, WenloMiniGameId gameId,
                                 const std::string& backgroundSprite);

// A picture that takes no taps; an empty sprite name leaves it without one.
engine::Image* AddPicture(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size, engine::Color color = engine::Color::White());

// The round close button in the top right corner, below the menu button.
void AddCloseButton(engine::SceneObject& panel, const std::string& name, std::function<void()> onClose);

}  // namespace wenlo
