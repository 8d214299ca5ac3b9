#pragma once
#include <vector>

#include "platform/Math.h"

namespace wenlo::engine {

class SceneObject;

// What the event system knows about one finger (or the held mouse), handed to every handler.
// Positions are canvas units.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    // Movement since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    // Mouse wheel for scroll handlers; positive is the wheel turned away from the player.
    float scrollDelta = 0;

    // The topmost tap target under the pointer now, and the one under it when it went down.
    SceneObject* currentRaycast = nullptr;
    SceneObject* pressRaycast = nullptr;
    // The object that received the down (or can be clicked) and so gets up and click.
    SceneObject* pointerPress = nullptr;
    SceneObject* rawPointerPress = nullptr;
    // The object that gets the drag events.
    SceneObject* pointerDrag = nullptr;
    // The object the pointer is over, and every object from it up to the root.
    SceneObject* pointerEnter = nullptr;
    std::vector<SceneObject*> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    // Set false in an initialize-potential-drag handler to start dragging on the first move.
    bool useDragThreshold = true;
    // The press ended by a cancel (the system took the touch), not by lifting the finger.
    bool canceled = false;
    int clickCount = 0;
    double clickTime = 0;

    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

}  // namespace wenlo::engine
