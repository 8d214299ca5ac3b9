#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// "TextInputCanvas", switched off: a title with its underline, the one-line field
// "TextInputField", "TextInputSubmitButton" and the round cancel button "TextInputCloseButton".
std::unique_ptr<engine::SceneObject> BuildTextInputCanvas(int sortingOrder);

}  // namespace wenlo
