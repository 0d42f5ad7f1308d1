// The loaded scene: owns every object, runs the component callbacks and loads the first scene anew.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"

namespace Engine {

class Scene {
public:
    static Scene& Instance();

    /// The objects without a parent, in creation order.
    const std::vector<GameObject*>& RootObjects() const { return roots_; }
    /// A root object by name, active or not.
    GameObject* FindRoot(std::string_view name) const;
    int RootIndex(const GameObject* go) const;
    size_t ObjectCount() const { return objects_.size(); }

    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    /// The function that builds scene `index` (the app registers the start scene).
    void SetSceneBuilder(int index, std::function<void()> builder);
    /// Destroys every object not kept across loads and builds the scene again, at the end of this frame.
    void LoadScene(int index);
    /// Structural changes asked for inside a callback or flow (DestroyImmediate, LoadSceneNow) are
    /// deferred to the end of the frame, so that nothing that runs is freed under it.
    static bool IsLocked() { return detail::SceneLock::Held(); }
    bool SceneLoadPending() const { return pendingLoad_ >= 0; }
    int activeSceneIndex() const { return activeScene_; }
    /// Builds scene `index` at once (start-up); inside a callback it becomes LoadScene.
    void LoadSceneNow(int index);

    // Frame phases, called by the frame loop.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunGUI();
    void FinishFrame();

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    void BroadcastLowMemory();

    /// Destroys every object (callbacks run) and forgets the scene builders.
    void Clear();

private:
    friend class GameObject;
    friend class Transform;
    friend GameObject* CreateGameObject(std::string, std::unique_ptr<Transform>, Transform*);
    friend void Destroy(Object*);
    friend void DestroyImmediate(Object*);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const GameObject*, Transform*, bool);
    friend class Prefab;

    GameObject* Adopt(std::unique_ptr<GameObject> go);
    void Register(Component* c);
    void Unregister(Component* c);
    void Reparent(GameObject* go, GameObject* oldParent, GameObject* newParent);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void DestroyNow(Object* object);
    /// Runs the deferred destroys, in rounds (their callbacks may ask for more).
    void DestroyPending();
    void Compact();
    /// Calls `fn` on each enabled, active component (only the started ones when asked).
    template <class F> void ForEachActive(bool startedOnly, F fn);

    enum Phase { UpdatePhase, LatePhase, GuiPhase, PhaseCount };
    /// What a frame callback needs, side by side in one list per phase, so that a frame's walk reads
    /// the list and calls without looking into the components first.
    struct Updater {
        using Call = void (*)(Component*);
        Component* component;
        /// The component's override of the phase's callback while the component is started, enabled,
        /// not destroyed and active (kept up by SyncRunnable), else null.
        Call call;
    };
    /// Calls each live updater of `phase`, once per frame under one scene lock; `what` names the
    /// callback in the log of an exception.
    void RunPhase(Phase phase, const char* what);
    friend class Component;
    void SyncRunnable(Component* c);

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> behaviours_;
    size_t holes_ = 0;
    // A frame walks only the components that implement a phase, and the ones still to start.
    std::vector<Updater> phases_[PhaseCount];
    /// Each updater's override, whether or not it runs now (same places as phases_).
    std::vector<Updater::Call> phaseCalls_[PhaseCount];
    size_t phaseHoles_[PhaseCount] = {};
    std::vector<Component*> starting_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::unordered_map<int, std::function<void()>> builders_;
    int pendingLoad_ = -1;
    int activeScene_ = -1;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Component* c : behaviours_)
        if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyed() && (includeInactive || c->isActiveAndEnabled()))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : behaviours_)
        if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyed() && (includeInactive || c->isActiveAndEnabled()))
            out.push_back(t);
    return out;
}

} // namespace Engine
