#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentCast.h"
#include "platform/RectTransform.h"

namespace wenlo::engine {

class Scene;

// A node of the scene tree. It owns its children and components. Later siblings draw on top
// and are hit first. Objects are built detached (by a template function) and come to life
// when attached under an object of a live scene.
class SceneObject {
public:
    explicit SceneObject(std::string name = "GameObject");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Root/Child/Name".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    // The scene this object lives in, or null while detached.
    Scene* GetScene() const { return scene_; }
    SceneObject* Parent() const { return parent_; }

    // Attaches a tree as the last child and brings it to life if this object is in a scene.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    SceneObject* CreateChild(std::string name);
    // Moves this object under another parent of the same scene, keeping it alive.
    void SetParent(SceneObject* newParent, int siblingIndex = -1);

    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t i) const { return children_[i].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // A path of child names, "A/B/C", inactive children included.
    SceneObject* Find(std::string_view path) const;
    // The first descendant with this name, depth first, inactive ones included.
    SceneObject* FindDescendant(std::string_view name) const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }

    // Calls fn(T&) for each live component of type T, in order, without building a list.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) fn(*t);
    }

    // fn(T&) for the live components of type T here and below, in the order
    // GetComponentsInChildren gives them, without building the list.
    template <class T, class Fn>
    void ForEachComponentInChildren(Fn&& fn, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        ForEachComponent<T>(fn);
        for (auto& ch : children_) ch->ForEachComponentInChildren<T>(fn, includeInactive);
    }

    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Marks the object for destruction at the end of the frame; a detached one goes at once
    // when its owner lets go of it.
    void Destroy();
    bool IsDestroyed() const { return destroyRequested_; }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> c);
    void SetSceneRecursive(Scene* scene);
    // Brings every component below this object to the state its flags ask for.
    void RefreshLife();
    void RefreshComponent(Component* c, bool objectActive);
    void DestroyNow();

    std::string name_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    RectTransform transform_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace wenlo::engine
