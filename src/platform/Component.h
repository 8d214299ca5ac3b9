#pragma once
#include "platform/Sequence.h"

namespace wenlo::engine {

class SceneObject;
class RectTransform;

// A behaviour attached to a scene object. The scene calls, in order: Awake once when the
// object first becomes active in a live scene; OnEnable each time the component becomes active
// and enabled; Start once before its first Update; Update and LateUpdate each frame in tree
// order; OnDisable; OnDestroy. OnApplicationPause tells of the application going to the
// background (true) and coming back (false).
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject* Owner() const { return owner_; }
    RectTransform& Transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its scene object active in the hierarchy of a live scene.
    bool IsActiveAndEnabled() const { return live_; }

    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceHandle handle) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
};

}  // namespace wenlo::engine
