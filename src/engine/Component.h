// Components and their callbacks, called by the scene and the frame loop.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Object.h"

namespace Engine {

class GameObject;
class Transform;

/// Maps the objects of a template to their copies while a tree is instantiated.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    /// The copy of `original` when it belongs to the copied tree, else `original` itself.
    template <class T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

namespace detail {
/// Runs one callback of `owner`'s: as the owner of the flows it starts, under the scene lock, with an
/// exception logged (naming `what` and the object) instead of ending the frame.
template <class F>
void RunCallback(const Object& owner, const char* what, F&& f) {
    OwnerScope scope(&owner.flowOwner());
    SceneLock lock;
    try {
        f();
    } catch (...) {
        LogException(what, &owner);
    }
}
} // namespace detail

/// A component's callbacks run from the scene and the frame loop. One that throws is logged with the
/// object's name and the rest of the frame runs; the component stays as it was left and keeps getting
/// its callbacks (an Update that throws every frame is logged every frame), and a Start that threw is
/// not called again.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    template <class T> T* GetComponent() const;
    template <class T> T* AddComponent();

    /// A copy of this component for Instantiate; components that can be copied override it.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// Called on a fresh copy so that it can point at the copies of objects in its tree.
    virtual void RemapReferences(const CloneMap&) {}

    /// Facts about this component's type that engine systems look up often, worked out once (0: not yet).
    uint32_t cachedRoles() const { return roles_; }
    void cacheRoles(uint32_t roles) const { roles_ = roles; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}
    /// A child was added, removed, moved in order, activated or deactivated under this object.
    virtual void OnTransformChildrenChanged() {}
    /// This object was moved under another parent.
    virtual void OnTransformParentChanged() {}
    /// Transform components are never updated and never listed.
    virtual bool IsTransform() const { return false; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Transform;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    int slot_ = -1;
    /// Places in the scene's lists of components that get Update, LateUpdate and OnGUI (-1: none).
    int phaseSlots_[3] = {-1, -1, -1};
    int startSlot_ = -1;
    /// Mirrors the object's activeInHierarchy, so a frame's walk stays inside the component.
    bool hierActive_ = false;
    bool Runnable() const { return enabled_ && !destroyed_ && hierActive_; }
    /// Tells the scene's phase lists whether this component now gets its frame callbacks; called
    /// whenever started, enabled, destroyed or active changes.
    void SyncRunnable();
    mutable uint32_t roles_ = 0;
};

/// A component that copies itself with its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Engine
