// ObjectPool: inactive copies of scene-object templates kept for reuse, one pool component per scene.
#pragma once
#include <concepts>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

enum class StartupPoolMode {
    /// When the pool component is created.
    WhenCreated = 0,
    /// When it starts.
    WhenStarted = 1,
    /// Only through CreateStartupPools.
    CallManually = 2,
};

/// A pool to make at start-up: `Size` copies of `Template`.
struct StartupPool {
    Engine::GameObject* Template = nullptr;
    int Size = 0;
};

template <class T>
concept PoolComponent = std::derived_from<T, Engine::Component>;

/// A template has a pool once CreatePool was called for it; each of its copies is then either pooled
/// (inactive) or spawned (handed out), never both. Copies of a template without a pool are not
/// tracked. The component forms use the component's object as template or copy and give copies
/// back as that component.
class ObjectPool : public Engine::Component {
public:
    using GameObject = Engine::GameObject;

    /// The scene's pool, found or created (an object "ObjectPool" at local zero, scale one).
    static ObjectPool& Instance();

    /// Makes each start-up pool, once per pool component.
    static void CreateStartupPools();
    /// Gives `prefab` a pool holding `initialPoolSize` inactive copies; nothing when it has one.
    static void CreatePool(GameObject* prefab, int initialPoolSize);
    /// A pooled copy (oldest first, skipping copies destroyed meanwhile) or a new one, at the given
    /// local position and rotation. A pooled copy is activated; a new copy keeps the template's
    /// active state; a copy of a template without a pool is not tracked.
    static GameObject* Spawn(GameObject* prefab, Engine::Vector3 position, Engine::Quaternion rotation);
    /// Returns a spawned copy to its pool (inactive); destroys any other object.
    static void Recycle(GameObject* obj);
    /// Puts `obj` into `prefab`'s pool; throws std::out_of_range (and changes nothing) without a pool.
    static void Recycle(GameObject* obj, GameObject* prefab);
    static void RecycleAll(GameObject* prefab);
    static void RecycleAll();
    static bool IsSpawned(GameObject* obj);
    static int CountPooled(GameObject* prefab);
    static int CountSpawned(GameObject* prefab);
    static int CountAllPooled();
    /// The inactive copies of `prefab`, into `list` (cleared first unless `appendList`).
    static std::vector<GameObject*>& GetPooled(GameObject* prefab, std::vector<GameObject*>& list, bool appendList);
    static std::vector<GameObject*> GetPooled(GameObject* prefab);
    /// The handed-out copies of `prefab`, likewise.
    static std::vector<GameObject*>& GetSpawned(GameObject* prefab, std::vector<GameObject*>& list, bool appendList);
    static std::vector<GameObject*> GetSpawned(GameObject* prefab);
    /// Destroys the inactive copies and empties the pool (the pool stays).
    static void DestroyPooled(GameObject* prefab);
    /// RecycleAll, then DestroyPooled.
    static void DestroyAll(GameObject* prefab);
    /// Calls `action` with each inactive copy that still exists.
    static void DoActionInPool(GameObject* prefab, const std::function<void(GameObject*)>& action);

    // ---- component forms ----
    template <PoolComponent T> static void CreatePool(T* prefab, int initialPoolSize) {
        CreatePool(Obj(prefab), initialPoolSize);
    }
    template <PoolComponent T> static T* Spawn(T* prefab, Engine::Vector3 position, Engine::Quaternion rotation) {
        GameObject* copy = Spawn(Obj(prefab), position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <PoolComponent T> static T* Spawn(T* prefab, Engine::Vector3 position) {
        return Spawn(prefab, position, Engine::Quaternion::Identity());
    }
    template <PoolComponent T> static T* Spawn(T* prefab) {
        return Spawn(prefab, Engine::Vector3::Zero(), Engine::Quaternion::Identity());
    }
    template <PoolComponent T> static void Recycle(T* obj) { Recycle(Obj(obj)); }
    template <PoolComponent T> static void RecycleAll(T* prefab) { RecycleAll(Obj(prefab)); }
    template <PoolComponent T> static int CountPooled(T* prefab) { return CountPooled(Obj(prefab)); }
    template <PoolComponent T> static int CountSpawned(T* prefab) { return CountSpawned(Obj(prefab)); }
    template <PoolComponent T>
    static std::vector<T*>& GetPooled(T* prefab, std::vector<T*>& list, bool appendList) {
        return AsComponents(GetPooled(Obj(prefab)), list, appendList);
    }
    template <PoolComponent T>
    static std::vector<T*>& GetSpawned(T* prefab, std::vector<T*>& list, bool appendList) {
        return AsComponents(GetSpawned(Obj(prefab)), list, appendList);
    }
    template <PoolComponent T> static void DestroyPooled(T* prefab) { DestroyPooled(Obj(prefab)); }
    template <PoolComponent T> static void DestroyAll(T* prefab) { DestroyAll(Obj(prefab)); }

    /// Scratch list of the recycle-all operations.
    static inline std::vector<GameObject*> TempList;

    /// Set on a pool placed in a scene (before the object is activated).
    std::vector<StartupPool> StartupPools;
    StartupPoolMode TheStartupPoolMode = StartupPoolMode::WhenCreated;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Pool {
        Engine::Ref<GameObject> prefab;
        std::vector<Engine::Ref<GameObject>> copies;
    };
    struct Spawned {
        Engine::Ref<GameObject> object;
        GameObject* prefab;
    };

    template <class T> static GameObject* Obj(T* c) { return c ? c->gameObject() : nullptr; }
    template <class T>
    static std::vector<T*>& AsComponents(const std::vector<GameObject*>& objects, std::vector<T*>& list,
                                         bool appendList) {
        if (!appendList) list.clear();
        for (GameObject* go : objects)
            if (T* c = go->GetComponent<T>()) list.push_back(c);
        return list;
    }
    /// The live pool of `prefab`, or null (a pool whose template was destroyed is dropped).
    Pool* FindPool(GameObject* prefab);
    /// The record of a live handed-out copy, or null.
    Spawned* FindSpawned(GameObject* obj);
    void CreateStartupPoolsOnce();

    static inline Engine::Ref<ObjectPool> _instance;
    std::unordered_map<GameObject*, Pool> _pooledObjects;
    std::unordered_map<GameObject*, Spawned> _spawnedObjects;
    bool _startupPoolsCreated = false;
};
