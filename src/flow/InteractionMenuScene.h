#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// "InteractionMenuCanvas", switched off: a panel that fits its column of buttons:
// "InteractionMenuBackButton" (as is the round "InteractionMenuDismissButton"),
// "InteractionMenuTutorialButton", three hidden customization buttons
// "InteractionMenuCustomization0".."2" and "InteractionMenuCloseButton", which leaves the game.
std::unique_ptr<engine::SceneObject> BuildInteractionMenuCanvas(engine::CanvasGroup* menuBackground, int sortingOrder);

}  // namespace wenlo
