#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class GameFlowManager;

// Canvas sorting orders of the room's layers, bottom to top.
namespace flowlayers {
inline constexpr int ROOM = 0;
// The top-level interface's usual place; a tutorial text may lift it above its bubble.
inline constexpr int TOP_LEVEL = 301;
inline constexpr int MENU_BACKGROUND = 390;
inline constexpr int MENUS = 395;
inline constexpr int SUB_MENUS = 396;
inline constexpr int POPUPS = 400;
inline constexpr int TUTORIAL = 410;
}  // namespace flowlayers

// Adds the GameFlowManager to `managers` and builds its overlays under `ui`: the shared dimmer
// "MenuBackgroundCanvas", the main menu, the interaction menu with its toggle-option and
// text-input menus, the found-thing popup, the voice bubble, the tutorial bubble and the
// top-level interface "TopLevelCanvas" with the menu button "MenuButton" and `moodBar`.
// `mainCanvas` is the room's own canvas (with a canvas group); `walls` its wall image.
GameFlowManager* AddGameFlow(engine::SceneObject& managers, engine::SceneObject& ui, engine::SceneObject* mainCanvas,
                             engine::Image* walls, std::unique_ptr<engine::SceneObject> moodBar);

}  // namespace wenlo
