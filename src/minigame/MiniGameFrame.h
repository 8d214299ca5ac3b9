#pragma once
#include <memory>
#include <string>

#include "analytics/WenloMiniGameId.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class SceneObject;
}  // namespace engine

class WenloMiniGame;

// What a mini-game shows under its interaction: a picture, or a plain fill when `sprite` is
// empty, with the room's vignette over it or not; or nothing, for a game that draws its own.
struct MiniGameBackdrop {
    std::string sprite{};
    engine::Color color = engine::Color::White();
    bool vignette = false;
    bool drawn = true;
};

// The frame every mini-game's scene starts from: a background layer and an interaction layer
// above the room, each with a full-screen panel that fades when a round restarts, and the host
// on the interaction layer. The background starts switched off and the host brings it in; the
// caller switches the interaction off once the game is built on it, if it should wait for the
// game flow.
struct MiniGameFrame {
    // Set when the frame was built on a root of its own.
    std::unique_ptr<engine::SceneObject> root;
    engine::SceneObject* background = nullptr;
    // What stays on screen through a restart: the backdrop picture; a game may add more of it here.
    engine::SceneObject* backdrop = nullptr;
    // The background's panel, over the backdrop, for what a game shows behind its interaction per round.
    engine::SceneObject* backgroundPanel = nullptr;
    engine::SceneObject* interaction = nullptr;
    // The interaction's panel, holding the game.
    engine::SceneObject* panel = nullptr;
    WenloMiniGame* host = nullptr;
};

// Objects are named `name` + "Background", + "Backdrop", + "BackgroundPanel", + "Interaction" and + "Panel".
MiniGameFrame BuildMiniGameFrame(engine::SceneObject& root, const std::string& name, WenloMiniGameId gameId,
                                 const MiniGameBackdrop& backdrop);
// The same on a new root called `rootName`, which the frame holds.
MiniGameFrame BuildMiniGameFrame(const std::string& rootName, const std::string& name, WenloMiniGameId gameId,
                                 const MiniGameBackdrop& backdrop);

// The room's vignette over the backdrop. The frame adds it with `vignette`; a game that draws more
// of its backdrop first adds it itself afterwards, so the edges darken that too: on the background
// layer when that is in the background panel, so it lies over the panel and stays through a restart.
void AddMiniGameVignette(engine::SceneObject& parent);

}  // namespace wenlo
