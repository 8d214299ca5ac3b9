#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// "ToggleOptionsCanvas", switched off: a title, five exclusive toggles "ToggleOption0".."4"
// and the close button "ToggleOptionsCloseButton".
std::unique_ptr<engine::SceneObject> BuildToggleOptionsCanvas(int sortingOrder);

}  // namespace wenlo
