#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// "InteractionMenuCanvas", switched off: the panel with "InteractionMenuBackButton",
// "InteractionMenuCloseButton", "InteractionMenuTutorialButton" and three hidden customization
// buttons "InteractionMenuCustomization0".."2".
std::unique_ptr<engine::SceneObject> BuildInteractionMenuCanvas(engine::CanvasGroup* menuBackground, int sortingOrder);

}  // namespace wenlo
