#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// "ToggleOptionsCanvas", switched off: a title, five exclusive toggles "ToggleOption0".."4"
// (the unused ones fold away), the "Done" button "ToggleOptionsCloseButton" and the round
// "ToggleOptionsDismissButton", which closes it too.
std::unique_ptr<engine::SceneObject> BuildToggleOptionsCanvas(int sortingOrder);

}  // namespace wenlo
