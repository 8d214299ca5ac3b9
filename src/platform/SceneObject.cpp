/*
 * Keeps a tree of named objects, each owning its children and components, and decides when
 * components receive their life callbacks. A tree can be built outside a scene, where its
 * components stay dormant; AddChild hands it the scene and RefreshLife then wakes it. Changes of
 * activity or parent run through RefreshLife too, which brings each component's live state in line
 * with its object. Removal has two stages: Destroy marks and queues, and the scene later calls
 * DestroyNow and drops the object from its parent.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace wenlo::engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(this) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshLife();
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // The parent link must be set by now, because activity is worked out by climbing it, and the
    // scene must be passed down before RefreshLife, which does nothing without one.
    if (scene_) {
        scene_->Joined();
        raw->SetSceneRecursive(scene_);
        raw->RefreshLife();
    }
    return raw;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

void SceneObject::SetParent(SceneObject* newParent, int siblingIndex) {
    if (!parent_ || !newParent) {
        LogWarning("SetParent needs a current and a new parent: \"" + name_ + "\"");
        return;
    }
    // The climb begins at the new parent itself, so moving an object under itself is refused as
    // well.
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            LogWarning("Cannot move \"" + name_ + "\" under its own descendant");
            return;
        }
    auto& from = parent_->children_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    auto& to = newParent->children_;
    int n = static_cast<int>(to.size());
    // The index counts places after the object has left its old list: in A, B, C, moving A to
    // index 1 of the same parent gives B, A, C. A negative or too large index means the end.
    int index = siblingIndex < 0 || siblingIndex > n ? n : siblingIndex;
    to.insert(to.begin() + index, std::move(self));
    if (newParent->scene_ != scene_) SetSceneRecursive(newParent->scene_);
    if (scene_) scene_->Joined();
    RefreshLife();
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = SiblingIndex();
    // The target is the final position, so no correction is needed after the erase: moving A from
    // 0 to 2 in A, B, C leaves B, C and then A at 2.
    int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(self));
}

void SceneObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        // Only the first child of a matching name is followed; if the rest of the path fails below
        // it, a later namesake is not tried.
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives null, not the object itself.
    return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    // Depth first, so a match deep under the first child wins over a direct child further along.
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (auto* d = c->FindDescendant(name)) return d;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (!scene_) return;
    scene_->Joined();
    RefreshComponent(raw, ActiveInHierarchy());
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void SceneObject::RefreshComponent(Component* c, bool objectActive) {
    if (!scene_ || c->destroyed_) return;
    // Awake runs once, the first time the object is active in a scene, even if the component
    // itself is disabled.
    if (objectActive && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Read after Awake, which may itself have disabled the component or asked for the object's
    // destruction.
    bool shouldLive = objectActive && c->enabled_ && !c->destroyed_ && !destroyRequested_;
    if (shouldLive && !c->live_) {
        // The flag changes before the callback, so a refresh started from inside OnEnable does not
        // enable the component a second time.
        c->live_ = true;
        c->OnEnable();
    } else if (!shouldLive && c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    // Switching the object off ends its sequences; disabling only the component does not.
    if (!objectActive) scene_->Sequences().StopAll(c);
}

namespace {

// The pointers of a list as they were when the walk began: a callback may add components or
// children while we walk. Most objects hold a few, which stay on the stack.
template <class T>
class Snapshot {
public:
    template <class List>
    explicit Snapshot(const List& list) : size_(list.size()) {
        // Up to 8 pointers fit inline; a ninth moves the whole list to the heap. The snapshot owns
        // nothing it points to.
        if (size_ > INLINE) heap_.resize(size_);
        T** out = data();
        for (size_t i = 0; i < size_; ++i) out[i] = list[i].get();
    }
    T** begin() { return data(); }
    T** end() { return data() + size_; }

private:
    static constexpr size_t INLINE = 8;
    T** data() { return size_ > INLINE ? heap_.data() : inline_; }
    size_t size_;
    T* inline_[INLINE];
    std::vector<T*> heap_;
};

}  // namespace

void SceneObject::RefreshLife() {
    if (!scene_) return;
    bool active = ActiveInHierarchy();
    // Activity is asked again for each component, since a callback of an earlier one may have
    // switched the object or an ancestor off.
    for (Component* c : Snapshot<Component>(components_)) RefreshComponent(c, active && ActiveInHierarchy());
    // A child that a callback moved to another parent is skipped here, as SetParent has already
    // refreshed it there.
    for (SceneObject* k : Snapshot<SceneObject>(children_))
        if (k->parent_ == this) k->RefreshLife();
}

void SceneObject::Destroy() {
    if (destroyRequested_) return;
    // The mark keeps the object from being queued twice and stops its components from being
    // enabled in the meantime.
    destroyRequested_ = true;
    if (scene_) scene_->QueueDestroy(this);
}

// Ends the life of the whole subtree, children before their parent's components, but frees
// nothing: the objects stay in their lists until the scene erases them. Components already
// destroyed are skipped, so a second pass repeats no callbacks.
void SceneObject::DestroyNow() {
    for (auto& ch : children_) ch->DestroyNow();
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
        if (scene_) scene_->Sequences().StopAll(c.get());
        // Set before OnDestroy, so a refresh triggered from that callback leaves this component
        // alone. One that never awoke gets no OnDestroy.
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        if (scene_) scene_->ComponentDestroyed();
    }
    // An object without components going still changes what pointers to objects may hold.
    if (scene_) scene_->ComponentDestroyed();
}

}  // namespace wenlo::engine
