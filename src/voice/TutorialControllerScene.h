#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// "TutorialCanvas", switched off: a full-screen "TutorialBackground" and the bubble
// "TutorialBubble" (either advances the bubble when tapped) with its text "TutorialText", typed
// or faded, the hint "TutorialHint" with its tap icon, and four arrows: "TutorialArrow0" points
// down, "TutorialArrow1" up, "TutorialArrow2" left and "TutorialArrow3" right. A text's arrow
// position is the point the arrow's tip touches, in canvas units from the screen's centre.
std::unique_ptr<engine::SceneObject> BuildTutorialCanvas(int sortingOrder);

}  // namespace wenlo
