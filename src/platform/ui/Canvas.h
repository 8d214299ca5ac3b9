#pragma once
#include "platform/Component.h"

namespace wenlo::engine {

// A root of drawing order. Canvases are drawn by ascending sorting order (ties in tree order)
// and hit in the reverse. A canvas inside another one shares its parent's place unless
// overrideSorting is set. Graphics outside every canvas belong to an implicit canvas of order 0.
// Switching the Canvas component off hides everything below it.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The canvas whose sorting order applies to this object, or null for the implicit one.
    static const Canvas* SortingCanvasOf(const SceneObject* o);
    bool IsSortingRoot() const;
};

}  // namespace wenlo::engine
