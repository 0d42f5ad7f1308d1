// ObjectPool: pools of inactive copies keyed by template, and the record of the handed-out copies.
#include "core/pool/ObjectPool.h"

#include <stdexcept>

#include "engine/Scene.h"

using Engine::GameObject;

// The static operations all work through this one component. A destroyed pool leaves the reference
// empty, so the next call finds or makes another.
ObjectPool& ObjectPool::Instance() {
    if (!_instance) {
        if (auto* found = Engine::Scene::Instance().FindObjectOfType<ObjectPool>()) {
            _instance = found;
        } else {
            auto* go = GameObject::Create("ObjectPool");
            go->transform()->setLocalPosition(Engine::Vector3::Zero());
            go->transform()->setLocalRotation(Engine::Quaternion::Identity());
            go->transform()->setLocalScale(Engine::Vector3::One());
            _instance = go->AddComponent<ObjectPool>();
        }
    }
    return *_instance;
}

void ObjectPool::Awake() {
    // Must come before the start-up pools are made: CreatePool goes through Instance(), which
    // would otherwise search the scene or create a second pool component.
    _instance = this;
    if (TheStartupPoolMode == StartupPoolMode::WhenCreated) CreateStartupPoolsOnce();
}

void ObjectPool::Start() {
    if (TheStartupPoolMode == StartupPoolMode::WhenStarted) CreateStartupPoolsOnce();
}

// Gives up the role only if this pool still holds it; another pool that has since awoken and taken
// over stays in place.
void ObjectPool::OnDestroy() {
    if (_instance.get() == this) _instance = Engine::Ref<ObjectPool>();
}

void ObjectPool::CreateStartupPools() { Instance().CreateStartupPoolsOnce(); }

void ObjectPool::CreateStartupPoolsOnce() {
    if (_startupPoolsCreated) return;
    // Set before the loop, so a manual CreateStartupPools after Awake or Start finds the work done
    // and returns.
    _startupPoolsCreated = true;
    for (const StartupPool& pool : StartupPools) CreatePool(pool.Template, pool.Size);
}

// Every access by template goes through here or repeats its liveness check, since the map is keyed
// by bare address. The returned pointer survives insertions into the map but not the removal of
// its own entry. Dropping a pool destroys its inactive copies only; handed-out ones live on.
ObjectPool::Pool* ObjectPool::FindPool(GameObject* prefab) {
    auto it = _pooledObjects.find(prefab);
    if (it == _pooledObjects.end()) return nullptr;
    if (!it->second.prefab) {
        // The template is gone (its address may be reused by another object): drop its pool.
        for (auto& copy : it->second.copies)
            if (copy) Engine::Destroy(copy.get());
        _pooledObjects.erase(it);
        return nullptr;
    }
    return &it->second;
}

// The record's reference tells whether the copy still exists. Without that check, a new object at
// a destroyed copy's address would pass for a spawned one.
ObjectPool::Spawned* ObjectPool::FindSpawned(GameObject* obj) {
    auto it = _spawnedObjects.find(obj);
    if (it == _spawnedObjects.end()) return nullptr;
    if (!it->second.object) {
        _spawnedObjects.erase(it);
        return nullptr;
    }
    return &it->second;
}

void ObjectPool::CreatePool(GameObject* prefab, int initialPoolSize) {
    ObjectPool& self = Instance();
    // An existing pool is neither refilled nor grown, whatever size is asked for.
    if (!prefab || self.FindPool(prefab)) return;
    Pool& pool = self._pooledObjects[prefab];
    pool.prefab = prefab;
    // A size of zero or less still leaves an empty pool behind, which is enough for Spawn to start
    // tracking copies.
    if (initialPoolSize <= 0) return;
    bool active = prefab->activeSelf();
    // Copies take over the template's active state, so it is switched off while they are made and
    // then put back as it was.
    prefab->SetActive(false);
    while (static_cast<int>(pool.copies.size()) < initialPoolSize) pool.copies.emplace_back(Engine::Instantiate(prefab));
    prefab->SetActive(active);
}

GameObject* ObjectPool::Spawn(GameObject* prefab, Engine::Vector3 position, Engine::Quaternion rotation) {
    if (!prefab) return nullptr;
    ObjectPool& self = Instance();
    auto place = [&](GameObject* go) {
        go->transform()->setLocalPosition(position);
        go->transform()->setLocalRotation(rotation);
    };
    Pool* pool = self.FindPool(prefab);
    // Without a pool no record is kept, so a later Recycle destroys this copy instead of storing
    // it.
    if (!pool) {
        GameObject* copy = Engine::Instantiate(prefab);
        place(copy);
        return copy;
    }
    while (!pool->copies.empty()) {
        // The reference is copied before the erase, which shifts the remaining elements. For a
        // pool of a destroyed copy and a live B, the first pass discards the dead entry and the
        // second hands out B, leaving the pool empty.
        Engine::Ref<GameObject> front = pool->copies.front();
        pool->copies.erase(pool->copies.begin());
        if (!front) continue;
        GameObject* copy = front.get();
        // Placed before activation, so code that runs on activation already sees the new position
        // and rotation.
        place(copy);
        copy->SetActive(true);
        self._spawnedObjects[copy] = {front, prefab};
        return copy;
    }
    // The pool has run dry and grows on demand: this copy joins `copies` when it is first
    // recycled.
    GameObject* copy = Engine::Instantiate(prefab);
    place(copy);
    self._spawnedObjects[copy] = {Engine::Ref<GameObject>(copy), prefab};
    return copy;
}

void ObjectPool::Recycle(GameObject* obj) {
    if (!obj) return;
    ObjectPool& self = Instance();
    // The template pointer is passed by value, so the other form may erase the record it came
    // from.
    if (Spawned* s = self.FindSpawned(obj)) Recycle(obj, s->prefab);
    else Engine::Destroy(obj);
}

void ObjectPool::Recycle(GameObject* obj, GameObject* prefab) {
    if (!obj) return;
    ObjectPool& self = Instance();
    Pool* pool = self.FindPool(prefab);
    // Checked before anything is changed, so a throw leaves the object active and its record
    // intact.
    if (!pool) throw std::out_of_range("ObjectPool.Recycle: the template has no pool");
    pool->copies.emplace_back(obj);
    self._spawnedObjects.erase(obj);
    // Comes last, so code triggered by the deactivation finds the object already pooled and no
    // longer spawned.
    obj->SetActive(false);
}

void ObjectPool::RecycleAll(GameObject* prefab) {
    ObjectPool& self = Instance();
    // Copies are gathered first because Recycle erases from _spawnedObjects, which would
    // invalidate the iterator of a loop running over that map.
    TempList.clear();
    for (auto& [obj, s] : self._spawnedObjects)
        if (s.prefab == prefab && s.object) TempList.push_back(obj);
    for (GameObject* obj : TempList) Recycle(obj);
    TempList.clear();
}

// Each copy returns to the pool of its own template, taken from its record, in the map's
// unspecified order.
void ObjectPool::RecycleAll() {
    ObjectPool& self = Instance();
    TempList.clear();
    for (auto& [obj, s] : self._spawnedObjects)
        if (s.object) TempList.push_back(obj);
    for (GameObject* obj : TempList) Recycle(obj);
    TempList.clear();
}

bool ObjectPool::IsSpawned(GameObject* obj) { return obj && Instance().FindSpawned(obj) != nullptr; }

// Copies destroyed elsewhere stay listed until Spawn or DestroyPooled removes them, so they are
// skipped: three entries with one destroyed count as 2.
int ObjectPool::CountPooled(GameObject* prefab) {
    Pool* pool = Instance().FindPool(prefab);
    if (!pool) return 0;
    int n = 0;
    for (const auto& copy : pool->copies) n += copy ? 1 : 0;
    return n;
}

// Walks the records of all templates, so the cost grows with everything handed out, not just with
// this template's copies.
int ObjectPool::CountSpawned(GameObject* prefab) {
    int n = 0;
    for (const auto& [obj, s] : Instance()._spawnedObjects) n += (s.prefab == prefab && s.object) ? 1 : 0;
    return n;
}

// Tests the template directly instead of calling FindPool, which may erase an entry and break this
// loop.
int ObjectPool::CountAllPooled() {
    ObjectPool& self = Instance();
    int n = 0;
    for (const auto& [prefab, pool] : self._pooledObjects)
        if (pool.prefab)
            for (const auto& copy : pool.copies) n += copy ? 1 : 0;
    return n;
}

// Copies come out oldest first, the order in which Spawn would take them. The result is `list`
// itself, not a new vector.
std::vector<GameObject*>& ObjectPool::GetPooled(GameObject* prefab, std::vector<GameObject*>& list, bool appendList) {
    if (!appendList) list.clear();
    if (Pool* pool = Instance().FindPool(prefab))
        for (const auto& copy : pool->copies)
            if (copy) list.push_back(copy.get());
    return list;
}

std::vector<GameObject*> ObjectPool::GetPooled(GameObject* prefab) {
    std::vector<GameObject*> list;
    GetPooled(prefab, list, false);
    return list;
}

// Unlike the pooled form, the order is that of the hash map and therefore unspecified.
std::vector<GameObject*>& ObjectPool::GetSpawned(GameObject* prefab, std::vector<GameObject*>& list, bool appendList) {
    if (!appendList) list.clear();
    for (const auto& [obj, s] : Instance()._spawnedObjects)
        if (s.prefab == prefab && s.object) list.push_back(obj);
    return list;
}

std::vector<GameObject*> ObjectPool::GetSpawned(GameObject* prefab) {
    std::vector<GameObject*> list;
    GetSpawned(prefab, list, false);
    return list;
}

void ObjectPool::DestroyPooled(GameObject* prefab) {
    Pool* pool = Instance().FindPool(prefab);
    if (!pool) return;
    for (auto& copy : pool->copies)
        if (copy) Engine::Destroy(copy.get());
    // Only the list is emptied; the entry remains, so later spawns of this template are still
    // tracked.
    pool->copies.clear();
}

// The order matters: recycling first moves the handed-out copies into the pool, so with 2 spawned
// and 3 pooled the second step destroys all 5.
void ObjectPool::DestroyAll(GameObject* prefab) {
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

void ObjectPool::DoActionInPool(GameObject* prefab, const std::function<void(GameObject*)>& action) {
    Pool* pool = Instance().FindPool(prefab);
    if (!pool || !action) return;
    // Iterates over a snapshot, since `action` may spawn or recycle and so change the pool's own
    // list. The liveness test in the loop skips copies destroyed by an earlier call of `action`.
    std::vector<Engine::Ref<GameObject>> copies = pool->copies;
    for (auto& copy : copies)
        if (copy) action(copy.get());
}
