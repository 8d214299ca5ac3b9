#include "platform/ui/CanvasGroup.h"

#include "platform/SceneObject.h"
#include "platform/ui/Fades.h"

namespace wenlo::engine {

namespace {

// Visits the enabled groups from `o` upwards, stopping after one that ignores its parents.
template <class Fn>
void ForEachGroup(const SceneObject* o, Fn&& fn) {
    for (; o; o = o->Parent()) {
        bool stop = false;
        // No list is built: this runs for every selectable every frame.
        o->ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
            if (!g.Enabled()) return;
            fn(g);
            stop = stop || g.ignoreParentGroups;
        });
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject* o) {
    float a = 1;
    ForEachGroup(o, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* o) {
    bool ok = true;
    ForEachGroup(o, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* o) {
    bool ok = true;
    ForEachGroup(o, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

void CanvasGroup::OnDestroy() { Fades::StopFor(this); }

}  // namespace wenlo::engine
