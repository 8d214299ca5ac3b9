#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// "FoundThingCanvas", switched off: a full-screen tappable "FoundThingBackground" with the box,
// the thing's picture and its line.
std::unique_ptr<engine::SceneObject> BuildFoundThingCanvas(int sortingOrder);

}  // namespace wenlo
