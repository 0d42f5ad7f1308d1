/*
 * Owns the game objects and drives their components through each frame: starts, the update phases,
 * destruction and scene loads. Components sit in flat lists and remember their slots, so
 * registering, switching and removing them takes no search. Removal during a frame leaves holes
 * that Compact closes in FinishFrame, after the queued destroys and any pending load. User
 * callbacks may add, destroy or load while a list is walked, so the walks use indices and fixed
 * bounds, and a load or a clear is put off or refused while SceneLock is held.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Debug.h"

namespace Engine {

Scene& Scene::Instance() {
    static Scene scene;
    return scene;
}

// A new object begins as a root; Reparent takes it off that list when it gets a parent.
GameObject* Scene::Adopt(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    objects_.emplace(raw, std::move(go));
    roots_.push_back(raw);
    return raw;
}

namespace {
using Call = void (*)(Component*);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// The function a virtual call of the callback would reach (a GCC extension), or null when the
// component's type keeps the plain component's empty one.
template <class M>
Call Resolve(Component* c, M method) {
    static Component plain;
    Call call = reinterpret_cast<Call>(c->*method);
    return call == reinterpret_cast<Call>(plain.*method) ? nullptr : call;
}
#pragma GCC diagnostic pop
#else
// Elsewhere every component is listed and called through a virtual call.
template <class M>
Call Resolve(Component*, M) {
    return nullptr;
}
#endif
} // namespace

void Scene::Register(Component* c) {
    // Transforms get no slots, so they are never started, updated or sent broadcasts.
    if (c->IsTransform()) return;
    c->slot_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(c);
    c->startSlot_ = static_cast<int>(starting_.size());
    starting_.push_back(c);
    Call calls[PhaseCount] = {Resolve(c, &Component::Update), Resolve(c, &Component::LateUpdate),
                              Resolve(c, &Component::OnGUI)};
#if !defined(__GNUC__) || defined(__clang__)
    calls[UpdatePhase] = [](Component* x) { x->Update(); };
    calls[LatePhase] = [](Component* x) { x->LateUpdate(); };
    calls[GuiPhase] = [](Component* x) { x->OnGUI(); };
#endif
    // The entry is listed either way but carries a null call until the component is started and
    // runnable. phaseCalls_ runs parallel to phases_ and keeps the real call for SyncRunnable to
    // put back.
    const bool live = c->started_ && c->Runnable();
    for (int p = 0; p < PhaseCount; ++p) {
        if (!calls[p]) continue;
        c->phaseSlots_[p] = static_cast<int>(phases_[p].size());
        phases_[p].push_back({c, live ? calls[p] : nullptr});
        phaseCalls_[p].push_back(calls[p]);
    }
}

// Must run after started_ or the result of Runnable changes, since RunPhase looks only at the
// stored call.
void Scene::SyncRunnable(Component* c) {
    const bool live = c->started_ && c->Runnable();
    for (int p = 0; p < PhaseCount; ++p)
        if (int slot = c->phaseSlots_[p]; slot >= 0)
            phases_[p][static_cast<size_t>(slot)].call = live ? phaseCalls_[p][static_cast<size_t>(slot)] : nullptr;
}

void Scene::Unregister(Component* c) {
    if (c->slot_ < 0) return;
    // Slots are blanked, not erased, because a walk may be under way and other components rely on
    // their indices.
    behaviours_[static_cast<size_t>(c->slot_)] = nullptr;
    c->slot_ = -1;
    ++holes_;
    for (int p = 0; p < PhaseCount; ++p) {
        if (c->phaseSlots_[p] < 0) continue;
        phases_[p][static_cast<size_t>(c->phaseSlots_[p])] = {nullptr, nullptr};
        c->phaseSlots_[p] = -1;
        ++phaseHoles_[p];
    }
    if (c->startSlot_ >= 0) {
        // Holes here need no counter: RunStarts packs this list each time.
        starting_[static_cast<size_t>(c->startSlot_)] = nullptr;
        c->startSlot_ = -1;
    }
}

// Closes the holes in place, keeping the order, and renumbers the slots: in [A, hole, B], B moves
// from slot 2 to 1. It must not run during a walk, as entries would shift under the index.
void Scene::Compact() {
    if (holes_ > 0) {
        size_t w = 0;
        for (size_t r = 0; r < behaviours_.size(); ++r) {
            if (!behaviours_[r]) continue;
            behaviours_[w] = behaviours_[r];
            behaviours_[w]->slot_ = static_cast<int>(w);
            ++w;
        }
        behaviours_.resize(w);
        holes_ = 0;
    }
    for (int p = 0; p < PhaseCount; ++p) {
        if (phaseHoles_[p] == 0) continue;
        auto& list = phases_[p];
        auto& calls = phaseCalls_[p];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r].component) continue;
            list[w] = list[r];
            // The call moves along with its entry, or SyncRunnable would restore another
            // component's function.
            calls[w] = calls[r];
            list[w].component->phaseSlots_[p] = static_cast<int>(w);
            ++w;
        }
        list.resize(w);
        calls.resize(w);
        phaseHoles_[p] = 0;
    }
}

// Keeps only the root list; an object that becomes a root goes to its end.
void Scene::Reparent(GameObject* go, GameObject* oldParent, GameObject* newParent) {
    if (!oldParent) std::erase(roots_, go);
    if (!newParent) roots_.push_back(go);
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (GameObject* r : roots_)
        if (r->name() == name && !r->IsDestroyed()) return r;
    return nullptr;
}

int Scene::RootIndex(const GameObject* go) const {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::SetSceneBuilder(int index, std::function<void()> builder) { builders_[index] = std::move(builder); }

// Only the latest request is kept, and FinishFrame carries it out. A negative index means nothing
// is pending.
void Scene::LoadScene(int index) { pendingLoad_ = index; }

void Scene::LoadSceneNow(int index) {
    if (detail::SceneLock::Held()) {
        Debug::LogWarning("LoadSceneNow inside a callback or flow: the scene loads at the end of the frame (LoadScene)");
        LoadScene(index);
        return;
    }
    // Cleared first, so a LoadScene asked for by a destroy callback or the builder stays pending
    // for a later FinishFrame.
    pendingLoad_ = -1;
    // The roots are copied as Refs because destroying one edits roots_, and its callbacks may
    // destroy others on the list.
    std::vector<Ref<GameObject>> doomed;
    for (GameObject* r : roots_)
        if (!r->keepOnLoad_) doomed.emplace_back(r);
    for (auto& r : doomed)
        if (GameObject* go = r.get()) DestroyObjectNow(go);
    // Destroys still queued are finished before the builder runs, so it doesn't start among
    // objects about to go.
    DestroyPending();
    activeScene_ = index;
    auto it = builders_.find(index);
    if (it != builders_.end()) {
        auto builder = it->second; // the builder may replace itself
        builder();
    } else if (index != 0) {
        Debug::LogError("Scene " + std::to_string(index) + " has no builder");
    }
}

// Works in passes over the whole tree: mark, OnDisable, OnDestroy, then free. No memory is
// released until the callbacks of the tree have run, so they can still reach each other's objects.
void Scene::DestroyObjectNow(GameObject* go) {
    if (!go || go->destroyed_) return;
    // Children first in the list below, then the object: all lose their callbacks before memory goes.
    std::vector<GameObject*> tree{go};
    // The list grows while it is walked, which gathers each object ahead of its children.
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform()->children()) tree.push_back(child->gameObject());
    // Marked before any callback, so a callback that destroys part of the same tree returns at the
    // check above.
    for (GameObject* g : tree) g->destroyed_ = true;
    for (GameObject* g : tree) {
        // Indexed, with the size read anew each time, because a callback may change components_
        // and invalidate iterators.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_) continue;
            if (c->enabledCalled_) {
                // Cleared before the call, so OnDisable isn't sent twice.
                c->enabledCalled_ = false;
                detail::RunCallback(*c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            Unregister(c);
            if (c->awoken_ && !c->IsTransform()) detail::RunCallback(*c, "OnDestroy", [c] { c->OnDestroy(); });
            // The token expires after OnDestroy, so Refs to the component still hold during that
            // callback; its flows are cancelled here.
            c->ExpireLifeToken();
        }
        g->ExpireLifeToken();
    }
    Transform* parent = go->transform()->parent();
    // Only the top object is unlinked; its descendants hang on objects that are freed with it.
    if (parent) std::erase(parent->children_, go->transform());
    else std::erase(roots_, go);
    // Backwards through the list, so children are freed before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) objects_.erase(*it);
    Transform::NotifyChildrenChanged(parent);
}

void Scene::DestroyComponentNow(Component* c) {
    if (!c || c->destroyed_) return;
    // Other code here calls transform() on objects without checking, so the transform goes only
    // with its object.
    if (c->IsTransform()) {
        Debug::LogError("Destroying the transform component is not allowed; destroy the object instead");
        return;
    }
    GameObject* go = c->gameObject_;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        detail::RunCallback(*c, "OnDisable", [c] { c->OnDisable(); });
    }
    c->destroyed_ = true;
    Unregister(c);
    if (c->awoken_) detail::RunCallback(*c, "OnDestroy", [c] { c->OnDestroy(); });
    c->ExpireLifeToken();
    auto& list = go->components_;
    // Searched after the callbacks, since they may have shifted the list. The erase frees the
    // component, so c is not used afterwards.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Scene::RunStarts() {
    // Components added by a Start wait for the next frame; inactive ones stay in line.
    size_t n = starting_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = starting_[i];
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        // Started and made live before Start runs, so the update phases of the same frame can
        // already include it. Its place in line is given up first as well, since nothing may refer
        // to it later.
        c->started_ = true;
        c->SyncRunnable();
        starting_[i] = nullptr;
        c->startSlot_ = -1;
        detail::RunCallback(*c, "Start", [c] { c->Start(); });
    }
    // Packs out those started or removed; the ones still inactive keep their order and get new
    // slots.
    size_t w = 0;
    for (size_t r = 0; r < starting_.size(); ++r) {
        Component* c = starting_[r];
        if (!c) continue;
        starting_[w] = c;
        c->startSlot_ = static_cast<int>(w);
        ++w;
    }
    starting_.resize(w);
}

// Components added while the list is walked wait for the next frame; removed ones leave a hole.
template <class F>
void Scene::ForEachActive(bool startedOnly, F fn) {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && (!startedOnly || c->started_) && c->isActiveAndEnabled()) fn(c);
    }
}

void Scene::RunPhase(Phase phase, const char* what) {
    // One lock and one saved owner for the whole walk; each call only names its owner. Updaters added
    // while the list is walked wait for the next frame; removed ones leave a hole, not live.
    detail::OwnerScope scope(nullptr);
    // Held for the whole walk, so LoadSceneNow called from an update is postponed to the end of
    // the frame.
    detail::SceneLock lock;
    detail::FlowOwner*& current = detail::CurrentOwner();
    const auto& list = phases_[phase];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied, because an update that adds components may reallocate the list. It is read only
        // now, so a component disabled earlier in this walk is skipped.
        const Updater u = list[i];
        if (!u.call) continue;
        Component* c = u.component;
        // Flows started by the call then belong to this component.
        current = &c->flowOwner();
        try {
            u.call(c);
        } catch (...) {
            // One failing component is logged and the walk goes on with the next.
            detail::LogException(what, c);
        }
    }
}

void Scene::RunUpdates() { RunPhase(UpdatePhase, "Update"); }
void Scene::RunLateUpdates() { RunPhase(LatePhase, "LateUpdate"); }
void Scene::RunGUI() { RunPhase(GuiPhase, "OnGUI"); }

void Scene::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
}

void Scene::DestroyPending() {
    // Destroy callbacks may ask for more destroys; take them in rounds.
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Object>> batch;
        // Swapped out so that callbacks queue into a fresh list. An object queued twice is
        // destroyed once, as its second Ref has expired.
        batch.swap(pendingDestroy_);
        for (auto& ref : batch)
            if (Object* o = ref.get()) DestroyNow(o);
    }
}

void Scene::FinishFrame() {
    DestroyPending();
    if (pendingLoad_ >= 0) LoadSceneNow(pendingLoad_);
    Compact();
}

void Scene::BroadcastPause(bool paused) {
    // Passing false also reaches enabled components whose Start hasn't run yet.
    ForEachActive(false, [&](Component* c) {
        detail::RunCallback(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    });
}
void Scene::BroadcastFocus(bool focused) {
    ForEachActive(false, [&](Component* c) {
        detail::RunCallback(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    });
}
void Scene::BroadcastQuit() {
    ForEachActive(false, [](Component* c) { detail::RunCallback(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
}
void Scene::BroadcastLowMemory() {
    ForEachActive(false, [](Component* c) { detail::RunCallback(*c, "OnLowMemory", [c] { c->OnLowMemory(); }); });
}

void Scene::Clear() {
    if (detail::SceneLock::Held()) {
        Debug::LogError("Scene.Clear inside a callback or flow refused; use EngineLoop::RequestReset");
        return;
    }
    pendingDestroy_.clear();
    pendingLoad_ = -1;
    // Destroy callbacks may ask for more destroys, or create objects; take them in rounds.
    while (!roots_.empty()) {
        // The last root is looked up anew each round, since callbacks may change the list. Objects
        // marked keepOnLoad_ go too.
        DestroyObjectNow(roots_.back());
        DestroyPending();
    }
    pendingDestroy_.clear();
    objects_.clear();
    behaviours_.clear();
    holes_ = 0;
    for (int p = 0; p < PhaseCount; ++p) {
        phases_[p].clear();
        phaseCalls_[p].clear();
        phaseHoles_[p] = 0;
    }
    starting_.clear();
    // Builders are dropped as well, so they must be set again before the next scene load.
    builders_.clear();
    activeScene_ = -1;
}

} // namespace Engine
