#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/SequenceScheduler.h"
#include "platform/Time.h"

namespace wenlo::engine {

// The live scene: the root of the tree, the frame loop, the clocks, input and sequences.
// One scene is current at a time; tests build a fresh one each.
class Scene {
public:
    static constexpr float CANVAS_WIDTH = 750;
    static constexpr float CANVAS_HEIGHT = 1334;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();

    // Closes the scene as quitting the application does: every component is disabled and
    // destroyed (the game saves there) and every sequence stopped. The tree itself stays until
    // the scene is deleted. Closing again does nothing.
    void Close();

    // The root spans the reference canvas; its lower-left corner is the canvas origin.
    SceneObject& Root() { return *root_; }
    // Attaches a built tree (under the root by default) and brings it to life.
    SceneObject* Add(std::unique_ptr<SceneObject> tree, SceneObject* parent = nullptr);

    // One frame: input (and onInputFrame), Start, Update, sequences, LateUpdate, `draw`, end-of-frame sequences,
    // destruction. realDeltaTime < 0 means the same as deltaTime.
    void Step(float deltaTime, float realDeltaTime = -1, const std::function<void()>& draw = {});
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return paused_; }

    const FrameTime& Time() const { return time_; }
    engine::Input& Input() { return input_; }
    SequenceScheduler& Sequences() { return sequences_; }

    // Changes whenever a component or an object is destroyed or the scene is torn down, so
    // caches of found components or objects know to look again.
    uint64_t Generation() const { return generation_; }
    // Changes whenever a component or an object joins the tree, so a cache that found nothing
    // knows to look again.
    uint64_t Additions() const { return additions_; }

    template <class T>
    T* FindComponent(bool includeInactive = false) {
        return root_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) {
        return root_->GetComponentsInChildren<T>(includeInactive);
    }
    // The first object with this name anywhere in the tree.
    SceneObject* FindObject(std::string_view name, bool includeInactive = true);

    // Raised once per frame right after input is read, before Start and Update: the pointer
    // event system runs here so that handlers see this frame's taps before anything else.
    Event<> onInputFrame;
    // Raised once per frame after LateUpdate, before drawing.
    Event<> onLateFrame;

private:
    friend class SceneObject;
    void QueueDestroy(SceneObject* o) { destroyQueue_.push_back(o); }
    void Joined() { ++additions_; }
    void ComponentDestroyed();
    // Calls fn for each component live when the walk began and still live when its turn comes.
    template <class Fn>
    void ForEachLive(SceneObject* o, Fn&& fn);
    void CollectLive(SceneObject* o, std::vector<Component*>& out);
    void ProcessDestroyQueue();

    std::unique_ptr<SceneObject> root_;
    FrameTime time_;
    engine::Input input_;
    SequenceScheduler sequences_;
    std::vector<SceneObject*> destroyQueue_;
    // The lists of the walks in progress, kept so that a steady frame allocates none. A walk
    // started from inside another (a pause during Update) takes the next list.
    std::vector<std::vector<Component*>> liveLists_;
    size_t liveDepth_ = 0;
    uint64_t generation_;
    uint64_t additions_ = 0;
    bool closed_ = false;
    bool paused_ = false;
    Scene* previous_ = nullptr;
};

// Closes a scene at the end of the process. Its tree's memory is left to the process's exit,
// which frees it all at once (freeing thousands of objects one by one was a fifth of a short
// run), except in builds that check for leaks, where it is deleted as usual.
void CloseSceneAtExit(std::unique_ptr<Scene> scene);

// Finds a component of this type in the current scene on first use and remembers it until the
// scene changes. Used by the game's `X::Instance()` functions. Finding none is remembered too,
// until something joins the tree: the log asks for a console that a headless run never has.
template <class T>
T* FindSceneInstance() {
    static T* cached = nullptr;
    static uint64_t generation = 0;
    static uint64_t additions = 0;
    Scene* s = Scene::Current();
    if (!s) return nullptr;
    if (generation != s->Generation() || (!cached && additions != s->Additions())) {
        cached = s->FindComponent<T>(true);
        generation = s->Generation();
        additions = s->Additions();
    }
    return cached;
}

}  // namespace wenlo::engine
