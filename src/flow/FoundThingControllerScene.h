#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// "FoundThingCanvas", switched off: a full-screen tappable "FoundThingBackground" with the frame
// "FoundThingBox" (a title on its ribbon, the thing's picture "FoundThingImage" in its starry
// well, its line "FoundThingText") and a tap hint under it.
std::unique_ptr<engine::SceneObject> BuildFoundThingCanvas(int sortingOrder);

}  // namespace wenlo
