#include "platform/Scene.h"

#include <algorithm>

namespace wenlo::engine {

namespace {
Scene* g_current = nullptr;
// Shared by all scenes, so a new scene never repeats an old scene's generation.
uint64_t g_generation = 1;
}  // namespace

Scene::Scene() : root_(std::make_unique<SceneObject>("Root")), generation_(++g_generation) {
    previous_ = g_current;
    g_current = this;
    RectTransform& t = root_->Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {0, 0};
    t.sizeDelta = {CANVAS_WIDTH, CANVAS_HEIGHT};
    root_->SetSceneRecursive(this);
}

Scene::~Scene() {
    Close();
    root_.reset();
    g_generation++;
    if (g_current == this) g_current = previous_;
}

Scene* Scene::Current() { return g_current; }

void Scene::Close() {
    if (closed_) return;
    closed_ = true;
    // Components see OnDisable and OnDestroy, as when an application closes.
    root_->DestroyNow();
    sequences_.StopAll(nullptr);
}

void CloseSceneAtExit(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    scene->Close();
#if defined(WENLO_CHECK_LEAKS) || defined(__SANITIZE_ADDRESS__)
    scene.reset();
#else
    // The scene stays current, closed, for anything that still asks before the process ends.
    (void)scene.release();
#endif
}

// Drawn from the shared counter, so no two scenes ever pass through the same generation and a
// cache of an old scene's component cannot look valid in a new one.
void Scene::ComponentDestroyed() { generation_ = ++g_generation; }

SceneObject* Scene::Add(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    return (parent ? parent : root_.get())->AddChild(std::move(tree));
}

void Scene::CollectLive(SceneObject* o, std::vector<Component*>& out) {
    if (!o->ActiveSelf()) return;
    for (auto& c : o->components_)
        if (c->live_) out.push_back(c.get());
    for (auto& ch : o->children_) CollectLive(ch.get(), out);
}

template <class Fn>
void Scene::ForEachLive(SceneObject* o, Fn&& fn) {
    if (liveLists_.size() <= liveDepth_) liveLists_.resize(liveDepth_ + 1);
    // Taken out for the walk, so a nested walk growing liveLists_ cannot move it.
    std::vector<Component*> list = std::move(liveLists_[liveDepth_]);
    list.clear();
    ++liveDepth_;
    CollectLive(o, list);
    for (Component* c : list)
        if (c->live_ && !c->destroyed_) fn(c);
    --liveDepth_;
    liveLists_[liveDepth_] = std::move(list);
}

void Scene::Step(float deltaTime, float realDeltaTime, const std::function<void()>& draw) {
    Scene* outer = g_current;
    g_current = this;
    time_.deltaTime = deltaTime;
    time_.time += deltaTime;
    time_.realDeltaTime = realDeltaTime < 0 ? deltaTime : realDeltaTime;
    time_.realtimeSinceStartup += time_.realDeltaTime;
    time_.frameCount++;
    input_.BeginFrame();
    onInputFrame.Raise();

    ForEachLive(root_.get(), [](Component* c) {
        if (!c->started_) {
            c->started_ = true;
            c->Start();
        }
    });
    ForEachLive(root_.get(), [deltaTime](Component* c) {
        if (c->started_) c->Update(deltaTime);
    });
    sequences_.Tick(SequenceScheduler::Phase::Normal);
    ForEachLive(root_.get(), [deltaTime](Component* c) {
        if (c->started_) c->LateUpdate(deltaTime);
    });
    onLateFrame.Raise();
    if (draw) draw();
    sequences_.Tick(SequenceScheduler::Phase::EndOfFrame);
    ProcessDestroyQueue();
    g_current = outer;
}

void Scene::SetApplicationPaused(bool paused) {
    paused_ = paused;
    ForEachLive(root_.get(), [paused](Component* c) { c->OnApplicationPause(paused); });
}

SceneObject* Scene::FindObject(std::string_view name, bool includeInactive) {
    std::function<SceneObject*(SceneObject*)> find = [&](SceneObject* o) -> SceneObject* {
        if (!includeInactive && !o->ActiveSelf()) return nullptr;
        if (o->Name() == name) return o;
        for (auto& c : o->children_)
            if (auto* f = find(c.get())) return f;
        return nullptr;
    };
    return find(root_.get());
}

void Scene::ProcessDestroyQueue() {
    while (!destroyQueue_.empty()) {
        std::vector<SceneObject*> batch;
        batch.swap(destroyQueue_);
        for (SceneObject* o : batch) {
            // A child whose parent is also going is destroyed with it.
            bool ancestorGoing = false;
            for (SceneObject* p = o->parent_; p; p = p->parent_)
                if (p->destroyRequested_) ancestorGoing = true;
            if (ancestorGoing && std::find(batch.begin(), batch.end(), o->parent_) != batch.end()) continue;
            o->DestroyNow();
        }
        for (SceneObject* o : batch) {
            SceneObject* parent = o->parent_;
            if (!parent) continue;
            bool ancestorGoing = false;
            for (SceneObject* p = parent; p; p = p->parent_)
                if (p->destroyRequested_) ancestorGoing = true;
            if (ancestorGoing) continue;
            auto& kids = parent->children_;
            std::erase_if(kids, [o](auto& c) { return c.get() == o; });
        }
    }
}

}  // namespace wenlo::engine
