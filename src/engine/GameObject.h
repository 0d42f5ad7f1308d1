// Scene objects: a transform, components, an active state and a place in the hierarchy.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace Engine {

class GameObject : public Object {
public:
    /// A new active root object (or a child of `parent`, local placement zero).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// The same with a transform of another kind (a rect transform, for instance).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_; }

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    bool IsDestroyed() const { return destroyed_; }

    /// An active object by name anywhere, or by a path from a root ("Canvas/Main/Button").
    static GameObject* Find(std::string_view nameOrPath);

private:
    friend class Scene;
    friend class Transform;
    friend GameObject* Instantiate(const GameObject*, Transform*, bool);
    friend GameObject* CreateGameObject(std::string, std::unique_ptr<Transform>, Transform*);
    friend void Destroy(Object*);
    friend void DontDestroyOnLoad(GameObject*);
    friend class Prefab;
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);
    void ParentChanged();
    void RefreshActive(bool parentActive);
    static GameObject* CopyForInstantiate(const GameObject* src, CloneMap& map, std::vector<Component*>& made,
                                          bool isRoot);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool keepOnLoad_ = false;
    bool building_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    /// While a template builds its tree, the objects it creates (their callbacks wait for the whole tree).
    static inline std::vector<GameObject*>* buildScope_ = nullptr;
};

/// Destroys at the end of the frame (object with its children, or one component).
void Destroy(Object* object);
/// Destroys at once, with the destroy callbacks; inside a callback or a flow (while the scene is
/// locked) it is Destroy, since the object may be in use further up the stack.
void DestroyImmediate(Object* object);
/// Keeps a root object across scene loads.
void DontDestroyOnLoad(GameObject* object);
/// A copy of `original` and its children, under `parent` (local placement kept unless worldPositionStays).
/// When a copy fails (a component that cannot be copied) nothing of it stays behind.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

/// Creates an object around a given transform (used by CreateWith).
GameObject* CreateGameObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

// ---- templates ----

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    return CreateGameObject(std::move(name), std::make_unique<TTransform>(), parent);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return gameObject_ ? gameObject_->GetComponent<T>() : nullptr; }

template <class T>
T* Component::AddComponent() { return gameObject_->AddComponent<T>(); }

} // namespace Engine
