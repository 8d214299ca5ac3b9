#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// "MainMenuCanvas", switched off: the panel "MainMenuPanel" with its round close button
// "MainMenuCloseButton", the page buttons "MainMenuSkinButton", "MainMenuRoomButton",
// "MainMenuOtherButton", "MainMenuPrivacyButton", "MainMenuCreditsButton" and the save-and-quit
// button "MainMenuExitButton".
std::unique_ptr<engine::SceneObject> BuildMainMenuCanvas(engine::CanvasGroup* menuBackground, int sortingOrder);

}  // namespace wenlo
