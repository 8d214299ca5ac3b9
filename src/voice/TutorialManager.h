#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

class ScrollRectPinchAndZoom;

// The room's side of the tutorials: the two groups of objects that tutorial texts reveal and
// hide, and the room scroller.
class TutorialManager : public engine::Component {
public:
    std::vector<engine::SceneObject*> tutorialObjectsA;
    std::vector<engine::SceneObject*> tutorialObjectsB;
    // The room's scroll view; without one a tutorial's scroll does nothing.
    ScrollRectPinchAndZoom* scroller = nullptr;

    // The instance in the current scene, or null.
    static TutorialManager* Instance();

    void ScrollTo(engine::Vec2 targetPos);
};

}  // namespace wenlo
