#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// "TutorialCanvas", switched off: a full-screen "TutorialBackground" and the bubble
// "TutorialBubble" (either advances the bubble when tapped) with its text "TutorialText", typed
// or faded, the hint "TutorialHint" and three arrows "TutorialArrow0".."TutorialArrow2".
std::unique_ptr<engine::SceneObject> BuildTutorialCanvas(int sortingOrder);

}  // namespace wenlo
