#pragma once
#include <vector>

#include "platform/SceneObject.h"

namespace wenlo::engine {

// Delivers an event to handler components: `fn(handler)` for each one.
namespace ExecuteEvents {

// The active, enabled components of `o` that implement H.
template <class H>
std::vector<H*> HandlersOn(const SceneObject* o) {
    std::vector<H*> out;
    if (!o || !o->ActiveInHierarchy()) return out;
    for (auto& c : o->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) out.push_back(h);
    return out;
}

template <class H>
bool HasHandler(const SceneObject* o) {
    return !HandlersOn<H>(o).empty();
}

// The first object from `o` upwards with a handler for H.
template <class H>
SceneObject* GetEventHandler(SceneObject* o) {
    for (; o; o = o->Parent())
        if (HasHandler<H>(o)) return o;
    return nullptr;
}

// Calls every handler on `o`; true when there was one.
template <class H, class Fn>
bool Execute(SceneObject* o, Fn&& fn) {
    auto handlers = HandlersOn<H>(o);
    for (H* h : handlers) {
        // An earlier handler may have switched this one off.
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->IsActiveAndEnabled()) fn(*h);
    }
    return !handlers.empty();
}

// Executes on the first object from `o` upwards that handles H, and returns it.
template <class H, class Fn>
SceneObject* ExecuteHierarchy(SceneObject* o, Fn&& fn) {
    SceneObject* target = GetEventHandler<H>(o);
    if (target) Execute<H>(target, fn);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace wenlo::engine
