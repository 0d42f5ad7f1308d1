// ObjectPoolExtensions: the object pool's operations called on the template or on the copy.
#pragma once
#include <functional>
#include <vector>

#include "core/pool/ObjectPool.h"

// Holds no state of its own: each method hands its arguments to a static method of ObjectPool and
// returns that method's result. Most operations come in two forms. A GameObject* picks the plain
// one, because a non-template overload wins over an equally good template; another pointer type
// picks the template, provided it satisfies PoolComponent.
class ObjectPoolExtensions {
public:
    using GameObject = Engine::GameObject;

    static void CreatePool(GameObject* prefab, int initialPoolSize = 0) { ObjectPool::CreatePool(prefab, initialPoolSize); }
    /// At local position zero with no rotation, at a position, or at a position and rotation.
    static GameObject* Spawn(GameObject* prefab, Engine::Vector3 position = Engine::Vector3::Zero(),
                             Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
        // The defaults are filled in here, so the pool is handed all three arguments whatever the
        // caller left out. Being positional, a rotation can only be given together with a
        // position.
        return ObjectPool::Spawn(prefab, position, rotation);
    }
    static void Recycle(GameObject* obj) { ObjectPool::Recycle(obj); }
    static void RecycleAll(GameObject* prefab) { ObjectPool::RecycleAll(prefab); }
    static int CountPooled(GameObject* prefab) { return ObjectPool::CountPooled(prefab); }
    static int CountSpawned(GameObject* prefab) { return ObjectPool::CountSpawned(prefab); }
    static std::vector<GameObject*> GetPooled(GameObject* prefab) { return ObjectPool::GetPooled(prefab); }
    // The list goes through by reference, so it must outlive any use of the returned reference.
    static std::vector<GameObject*>& GetPooled(GameObject* prefab, std::vector<GameObject*>& list, bool appendList = false) {
        return ObjectPool::GetPooled(prefab, list, appendList);
    }
    static std::vector<GameObject*> GetSpawned(GameObject* prefab) { return ObjectPool::GetSpawned(prefab); }
    static std::vector<GameObject*>& GetSpawned(GameObject* prefab, std::vector<GameObject*>& list, bool appendList = false) {
        return ObjectPool::GetSpawned(prefab, list, appendList);
    }
    static void DestroyPooled(GameObject* prefab) { ObjectPool::DestroyPooled(prefab); }
    // Forwards to DestroyAll, not to DestroyPooled as the method above does; the two names here
    // differ by one word but reach different pool operations.
    static void DestroyAllPooled(GameObject* prefab) { ObjectPool::DestroyAll(prefab); }
    // A lambda passed here becomes a temporary std::function that lives until the caller's full
    // expression ends.
    static void DoActionInPool(GameObject* prefab, const std::function<void(GameObject*)>& action) {
        ObjectPool::DoActionInPool(prefab, action);
    }

    // ---- component forms ----
    template <PoolComponent T> static void CreatePool(T* prefab, int initialPoolSize = 0) {
        ObjectPool::CreatePool(prefab, initialPoolSize);
    }
    template <PoolComponent T>
    static T* Spawn(T* prefab, Engine::Vector3 position = Engine::Vector3::Zero(),
                    Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
        return ObjectPool::Spawn(prefab, position, rotation);
    }
    template <PoolComponent T> static void Recycle(T* obj) { ObjectPool::Recycle(obj); }
    template <PoolComponent T> static void RecycleAll(T* prefab) { ObjectPool::RecycleAll(prefab); }
    template <PoolComponent T> static int CountPooled(T* prefab) { return ObjectPool::CountPooled(prefab); }
    template <PoolComponent T> static int CountSpawned(T* prefab) { return ObjectPool::CountSpawned(prefab); }
    template <PoolComponent T> static std::vector<T*> GetPooled(T* prefab) {
        // The list form of the pool returns a reference, and the by-value return type copies the
        // vector before this local is destroyed. Returning a reference from here would dangle.
        // With a fresh, empty list there is nothing to append to, hence the false.
        std::vector<T*> list;
        return ObjectPool::GetPooled(prefab, list, false);
    }
    template <PoolComponent T> static std::vector<T*>& GetPooled(T* prefab, std::vector<T*>& list, bool appendList = false) {
        return ObjectPool::GetPooled(prefab, list, appendList);
    }
    template <PoolComponent T> static std::vector<T*> GetSpawned(T* prefab) {
        std::vector<T*> list;
        return ObjectPool::GetSpawned(prefab, list, false);
    }
    template <PoolComponent T> static std::vector<T*>& GetSpawned(T* prefab, std::vector<T*>& list, bool appendList = false) {
        return ObjectPool::GetSpawned(prefab, list, appendList);
    }
    template <PoolComponent T> static void DestroyPooled(T* prefab) { ObjectPool::DestroyPooled(prefab); }
    // As in the GameObject form, this reaches DestroyAll.
    template <PoolComponent T> static void DestroyAllPooled(T* prefab) { ObjectPool::DestroyAll(prefab); }
};
