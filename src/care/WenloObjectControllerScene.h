#pragma once
#include <memory>
#include <string>

#include "platform/Math.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

// A tappable care object of the bedroom: a plain shape of `size` at `position` (canvas units,
// relative to its parent's centre), with a button, the controller for `definitionID` and a
// "Highlight" ring shown while the object wants attention.
std::unique_ptr<engine::SceneObject> BuildWenloObject(const std::string& name, const std::string& definitionID,
                                                      engine::Vec2 position, engine::Vec2 size, engine::Color color);

}  // namespace wenlo
