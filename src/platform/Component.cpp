/*
 * Passes a component's enable switch and its sequence calls on to the scene object that owns it
 * and, through that, to the scene's sequence runner. Without an owner or a scene, starting returns
 * an empty handle, stopping does nothing and the running query answers false.
 */
#include "platform/Component.h"

#include "platform/Log.h"
#include "platform/Scene.h"

namespace wenlo::engine {

// Reads owner_ without a check, so the component must already be attached to an object.
RectTransform& Component::Transform() const { return owner_->Transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // enabled_ already holds the new value when the owner is told.
    if (owner_) owner_->RefreshComponent(this, owner_->ActiveInHierarchy());
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    Scene* scene = owner_ ? owner_->GetScene() : nullptr;
    if (!scene) {
        LogWarning("A sequence cannot start on a component outside a live scene");
        return {};
    }
    if (!owner_->ActiveInHierarchy()) {
        LogWarning("A sequence cannot start because \"" + owner_->Name() + "\" is inactive");
        return {};
    }
    return scene->Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    if (Scene* scene = owner_ ? owner_->GetScene() : nullptr) scene->Sequences().Stop(handle);
}

void Component::StopAllSequences() {
    if (Scene* scene = owner_ ? owner_->GetScene() : nullptr) scene->Sequences().StopAll(this);
}

bool Component::IsSequenceRunning(SequenceHandle handle) const {
    Scene* scene = owner_ ? owner_->GetScene() : nullptr;
    return scene && scene->Sequences().IsRunning(handle);
}

}  // namespace wenlo::engine
