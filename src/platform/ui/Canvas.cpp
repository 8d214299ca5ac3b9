/*
 * Finds the canvas that decides an object's drawing order by climbing its parents.
 */
#include "platform/ui/Canvas.h"

#include "platform/SceneObject.h"

namespace wenlo::engine {

bool Canvas::IsSortingRoot() const {
    if (overrideSorting) return true;
    // Enabled is not checked, so a switched-off canvas above still counts.
    for (SceneObject* p = Owner()->Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas* Canvas::SortingCanvasOf(const SceneObject* o) {
    for (; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->IsSortingRoot()) return c;
    return nullptr;
}

}  // namespace wenlo::engine
