#pragma once
#include <memory>
#include <string>

#include "analytics/WenloMiniGameId.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class WenloMiniGame;

// The frame of a calm mini-game: a background layer and an interaction layer above the room,
// each with a full-screen panel that fades when a round restarts, and the host on the
// interaction layer. Both layers start switched off; the game flow switches the interaction on.
struct CalmGameLayers {
    std::unique_ptr<engine::SceneObject> root;
    engine::SceneObject* background = nullptr;
    engine::SceneObject* backgroundPanel = nullptr;
    engine::SceneObject* interaction = nullptr;
    engine::SceneObject* interactionPanel = nullptr;
    WenloMiniGame* host = nullptr;
};

// `name` prefixes every object: "<name>Background", "<name>Interaction", "<name>Panel"...
CalmGameLayers BuildCalmGameLayers(const std::string& name, WenloMiniGameId gameId, engine::Color backdrop);

// A picture of the given size at a position from the parent's centre; it takes no taps.
engine::Image* AddCalmPicture(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                              engine::Vec2 position, engine::Vec2 size);
engine::Text* AddCalmText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color);

}  // namespace wenlo
