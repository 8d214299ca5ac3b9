#pragma once

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// Where the mini-games draw: above the bedroom's canvases, below the game flow's overlays.
constexpr int MINI_GAME_BACKGROUND_SORTING_ORDER = 20;
constexpr int MINI_GAME_INTERACTION_SORTING_ORDER = 21;
// A flash or glow over a game's own interaction.
constexpr int MINI_GAME_OVERLAY_SORTING_ORDER = 22;

// Makes the object a full-screen layer of a mini-game: its own canvas at that order, and the
// canvas group through which the host fades it.
engine::CanvasGroup* AddMiniGameLayer(engine::SceneObject& object, int sortingOrder);
// A full-screen part of a layer that fades when a round restarts.
engine::CanvasGroup* AddMiniGamePanel(engine::SceneObject& layer, const char* name);

}  // namespace wenlo
