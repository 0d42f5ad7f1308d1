/*
 * Creates game objects, keeps their active state in step with the hierarchy, finds them by name,
 * queues their destruction and copies whole trees. The scene takes over each new object, which in
 * turn owns its components. Attach and RefreshActive share awoken_ and enabledCalled_, so Awake
 * runs at most once and OnEnable isn't repeated without an OnDisable between. During Instantiate,
 * building_ holds these callbacks back until the tree is complete and its references are remapped.
 */
#include "engine/GameObject.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/Scene.h"

namespace Engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : Object(std::move(name)) {
    transform->gameObject_ = this;
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* CreateGameObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    GameObject* go = Scene::Instance().Adopt(std::move(owned));
    if (GameObject::buildScope_) {
        // Inside a build scope the object starts inactive, so components attached to it are
        // registered but get no Awake yet. The scope's list lets a failed build find and free it.
        go->building_ = true;
        go->activeInHierarchy_ = false;
        GameObject::buildScope_->push_back(go);
    }
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateGameObject(std::move(name), std::make_unique<Transform>(), parent);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (destroyed_) throw std::logic_error("AddComponent on a destroyed object: " + name());
    Component* c = component.get();
    c->gameObject_ = this;
    c->hierActive_ = activeInHierarchy_;
    components_.push_back(std::move(component));
    Scene::Instance().Register(c);
    if (activeInHierarchy_ && !building_) {
        c->awoken_ = true;
        detail::RunCallback(*c, "Awake", [c] { c->Awake(); });
        // Awake may have destroyed or disabled the component or switched the object off, so the
        // state is read again. If it switched the object off and on, OnEnable has already run.
        if (!c->destroyed_ && c->enabled_ && activeInHierarchy_ && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            detail::RunCallback(*c, "OnEnable", [c] { c->OnEnable(); });
        }
    }
    return c;
}

// activeSelf_ is the object's own switch; the effective state also needs the parent. Under an
// inactive parent, SetActive(true) sets activeSelf_, but activeInHierarchy_ stays false and no
// Awake runs.
void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    RefreshActive(parent ? parent->gameObject()->activeInHierarchy_ : true);
    Transform::NotifyChildrenChanged(parent);
}

void GameObject::ParentChanged() {
    Transform* parent = transform_->parent();
    RefreshActive(parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && !building_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        // All components get the new state before the first callback runs, so a callback never
        // meets siblings still holding the old one.
        for (auto& c : components_) {
            c->hierActive_ = now;
            c->SyncRunnable();
        }
        // Callbacks may add components; walk by index.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyed_ || c->IsTransform()) continue;
            if (now) {
                if (!c->awoken_) {
                    c->awoken_ = true;
                    detail::RunCallback(*c, "Awake", [c] { c->Awake(); });
                }
                if (activeInHierarchy_ && c->enabled_ && !c->enabledCalled_ && !c->destroyed_) {
                    c->enabledCalled_ = true;
                    detail::RunCallback(*c, "OnEnable", [c] { c->OnEnable(); });
                }
            } else if (c->enabledCalled_) {
                // Cleared before the call, so a nested RefreshActive from inside OnDisable can't
                // send a second one.
                c->enabledCalled_ = false;
                detail::RunCallback(*c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    // Children are visited even if this object's state didn't change. The list is copied because
    // callbacks may reparent children, and activeInHierarchy_ is passed instead of now because a
    // callback may have switched this object again.
    std::vector<Transform*> kids = transform_->children();
    for (Transform* child : kids) child->gameObject()->RefreshActive(activeInHierarchy_);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const auto& roots = Scene::Instance().RootObjects();
    size_t slash = nameOrPath.find('/');
    // "Canvas/Main/Button" becomes the root name "Canvas" and the rest "Main/Button". If the rest
    // isn't found or is inactive, the next root of that name is tried.
    if (slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        for (GameObject* r : roots) {
            if (r->name() != first || !r->activeInHierarchy()) continue;
            if (Transform* t = r->transform()->Find(nameOrPath.substr(slash + 1)))
                if (t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    // Depth-first in sibling order: roots A, B are stacked as B, A, so A and its subtree are
    // searched before B. An inactive object hides everything below it.
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeInHierarchy() || go->destroyed_) continue;
        if (go->name() == nameOrPath) return go;
        const auto& kids = go->transform()->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return nullptr;
}

void Destroy(Object* object) {
    if (!object) return;
    auto& scene = Scene::Instance();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyed_ || go->pendingDestroy_) return;
        go->pendingDestroy_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->IsDestroyed()) return;
    }
    scene.pendingDestroy_.emplace_back(object);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    // Inside a callback or flow the tree may be in use further up the stack.
    if (Scene::IsLocked()) return Destroy(object);
    Scene::Instance().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    object->transform()->root()->gameObject()->keepOnLoad_ = true;
}

// Copies the transform, the other components, then the children. map pairs originals with copies
// and made lists the copied components, both for the remapping in Instantiate. A throw leaves
// partial copies in the scene for the caller to free.
GameObject* GameObject::CopyForInstantiate(const GameObject* src, CloneMap& map, std::vector<Component*>& made,
                                           bool isRoot) {
    std::unique_ptr<Transform> t(static_cast<Transform*>(src->transform()->Clone().release()));
    GameObject* copy = CreateGameObject(isRoot ? src->name() + "(Clone)" : src->name(), std::move(t), nullptr);
    copy->building_ = true;
    copy->activeInHierarchy_ = false;
    copy->activeSelf_ = src->activeSelf_;
    copy->layer_ = src->layer_;
    copy->tag_ = src->tag_;
    map.Add(src, copy);
    map.Add(src->transform(), copy->transform());
    made.push_back(copy->transform());
    for (const auto& c : src->components()) {
        if (c->IsDestroyed() || c.get() == src->transform()) continue;
        std::unique_ptr<Component> clone = c->Clone();
        if (!clone)
            throw std::logic_error(std::string("Instantiate: component cannot be copied: ") + typeid(*c).name());
        Component* added = copy->Attach(std::move(clone));
        map.Add(c.get(), added);
        made.push_back(added);
    }
    for (Transform* child : src->transform()->children()) {
        GameObject* kid = CopyForInstantiate(child->gameObject(), map, made, false);
        kid->transform()->SetParent(copy->transform(), false);
        kid->transform()->CopyPlacementFrom(*child);
    }
    return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) throw std::invalid_argument("Instantiate: the original is null");
    CloneMap map;
    std::vector<Component*> made;
    std::vector<GameObject*> built;
    std::vector<GameObject*>* outer = GameObject::buildScope_;
    GameObject::buildScope_ = &built;
    GameObject* copy = nullptr;
    try {
        copy = GameObject::CopyForInstantiate(original, map, made, true);
        // Waits for the whole tree, since a component may refer to an object that is copied after
        // it.
        for (Component* c : made) c->RemapReferences(map);
    } catch (...) {
        GameObject::buildScope_ = outer;
        // Nothing of the copy has been awoken: free it at once, each loose part from its top.
        std::vector<GameObject*> tops;
        // A child whose copying threw has no parent yet, so it is a top beside the root copy. Tops
        // are gathered before any is freed, while every parent can still be read.
        for (GameObject* go : built)
            if (!go->transform()->parent()) tops.push_back(go);
        for (GameObject* go : tops) Scene::Instance().DestroyObjectNow(go);
        throw;
    }
    // Restored before activation, so objects created in an Awake don't land in built, which ends
    // with this call.
    GameObject::buildScope_ = outer;
    // A template being built around this call keeps what it made, to clean up if it fails.
    if (outer) outer->insert(outer->end(), built.begin(), built.end());
    std::vector<GameObject*> all{copy};
    for (size_t i = 0; i < all.size(); ++i)
        for (Transform* child : all[i]->transform()->children()) all.push_back(child->gameObject());
    // RefreshActive keeps a building_ object inactive, so the flag must be off throughout the tree
    // before activation starts at the top.
    for (GameObject* go : all) go->building_ = false;
    if (parent) {
        copy->transform()->SetParent(parent, worldPositionStays);
        if (!worldPositionStays) copy->transform()->CopyPlacementFrom(*original->transform());
    } else {
        // A copy whose activeSelf_ is false stays inactive here, and nothing in it is awoken.
        copy->RefreshActive(true);
    }
    return copy;
}

} // namespace Engine
