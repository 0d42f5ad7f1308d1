/*
 * Exercises the object pool through its static functions, its extension helpers and its scene
 * component. Each test starts from a fresh template object with a Marker on it and follows copies
 * as they move between the pooled and the spawned set, checking counts, active state and identity.
 * The template is the key to its pool, whether it is passed as the object or as its component.
 * Copies are inactive while pooled and active while spawned, and a copy the pool does not track is
 * destroyed when it is recycled.
 */
#include <gtest/gtest.h>

#include "core/pool/ObjectPool.h"
#include "core/pool/ObjectPoolExtensions.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

// An empty component that can be cloned with its object, which lets the component forms of the
// helpers be called with a type of their own.
class Marker : public Engine::Cloneable<Marker> {};

class ObjectPoolTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        prefab = GameObject::Create("Coin");
        marker = prefab->AddComponent<Marker>();
    }
    GameObject* prefab = nullptr;
    Marker* marker = nullptr;
};

TEST_F(ObjectPoolTest, PoolsHandOutTheOldestCopiesFirst) {
    ObjectPoolExtensions::CreatePool(prefab, 3);
    EXPECT_TRUE(prefab->activeSelf()) << "the template keeps its active state";
    EXPECT_EQ(ObjectPool::CountPooled(prefab), 3);
    // Kept as a list of its own, so it still shows the original order after the spawns below have
    // emptied the pool.
    std::vector<GameObject*> pooled = ObjectPoolExtensions::GetPooled(prefab);
    for (GameObject* copy : pooled) EXPECT_FALSE(copy->activeSelf());
    EXPECT_NE(Engine::Scene::Instance().FindRoot("ObjectPool"), nullptr);

    Engine::DestroyImmediate(pooled[0]); // destroyed meanwhile: skipped
    GameObject* a = ObjectPoolExtensions::Spawn(prefab, Vector3{1, 2, 3});
    GameObject* b = ObjectPoolExtensions::Spawn(prefab);
    // Three copies were pooled and the first is destroyed, so a and b take the remaining two and
    // the pool has to make c anew. That gives 3 spawned and 0 pooled below; recycling a makes it 1
    // pooled, and recycling the rest makes it 3.
    GameObject* c = ObjectPoolExtensions::Spawn(prefab);
    EXPECT_EQ(a, pooled[1]);
    EXPECT_EQ(b, pooled[2]);
    EXPECT_NE(c, pooled[1]);
    EXPECT_EQ(a->transform()->localPosition(), (Vector3{1, 2, 3}));
    for (GameObject* go : {a, b, c}) {
        EXPECT_TRUE(go->activeSelf());
        EXPECT_TRUE(ObjectPool::IsSpawned(go));
    }
    EXPECT_EQ(ObjectPool::CountSpawned(prefab), 3);
    EXPECT_EQ(ObjectPool::CountPooled(prefab), 0);

    ObjectPoolExtensions::Recycle(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(ObjectPool::IsSpawned(a));
    EXPECT_EQ(ObjectPool::CountPooled(prefab), 1);
    ObjectPoolExtensions::RecycleAll(prefab);
    EXPECT_EQ(ObjectPool::CountPooled(prefab), 3);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
    EXPECT_EQ(ObjectPool::CountSpawned(prefab), 0);
}

TEST_F(ObjectPoolTest, ObjectsThePoolDidNotHandOutAreDestroyed) {
    GameObject* stray = GameObject::Create("Stray");
    ObjectPool::Recycle(stray);
    // The destruction gets a frame to take effect before the scene is searched.
    Frame();
    EXPECT_EQ(Engine::Scene::Instance().FindRoot("Stray"), nullptr);

    GameObject* loose = ObjectPool::Spawn(prefab, Vector3{}, Engine::Quaternion::Identity());
    EXPECT_FALSE(ObjectPool::IsSpawned(loose)) << "a template without a pool gives untracked copies";
    // Naming the template asks for its pool, and it has none, so the lookup throws before the copy
    // is touched.
    EXPECT_THROW(ObjectPool::Recycle(loose, prefab), std::out_of_range);
    EXPECT_TRUE(loose->activeSelf()) << "a failed recycle changes nothing";
}

TEST_F(ObjectPoolTest, ListsAndComponentForms) {
    ObjectPoolExtensions::CreatePool(marker, 2);
    Marker* m = ObjectPoolExtensions::Spawn(marker);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(marker), 1);

    // One of the two copies is spawned, so one is pooled. Appending it to the template already in
    // the list gives 2, and clearing first gives 1.
    std::vector<GameObject*> list{prefab};
    ObjectPoolExtensions::GetPooled(prefab, list, true);
    EXPECT_EQ(list.size(), 2u) << "appended after what the list held";
    ObjectPoolExtensions::GetPooled(prefab, list, false);
    EXPECT_EQ(list.size(), 1u) << "cleared first";

    std::vector<Marker*> spawned;
    ObjectPoolExtensions::GetSpawned(marker, spawned);
    EXPECT_EQ(spawned, std::vector<Marker*>{m});

    int seen = 0;
    // An active object adds 0, so the sum counts the inactive copies that were visited.
    ObjectPoolExtensions::DoActionInPool(prefab, [&](GameObject* go) { seen += go->activeSelf() ? 0 : 1; });
    EXPECT_EQ(seen, 1);

    ObjectPoolExtensions::DestroyAllPooled(marker);
    EXPECT_EQ(ObjectPool::CountPooled(prefab), 0);
    // The spawned copy m is no longer counted either, although it was out of the pool at the time.
    EXPECT_EQ(ObjectPool::CountSpawned(prefab), 0);
    EXPECT_NE(ObjectPoolExtensions::Spawn(prefab), nullptr) << "the pool itself stays";
    EXPECT_EQ(ObjectPool::CountSpawned(prefab), 1);
}

TEST_F(ObjectPoolTest, StartupPoolsOfAScenePool) {
    GameObject* holder = GameObject::Create("ScenePool");
    // Switched off first, so that the component does not start up before its list of pools has
    // been filled in.
    holder->SetActive(false);
    auto* pool = holder->AddComponent<ObjectPool>();
    pool->StartupPools = {{prefab, 2}};
    holder->SetActive(true); // created: the pools are made once
    EXPECT_EQ(ObjectPool::CountPooled(prefab), 2);
    ObjectPool::CreateStartupPools();
    // The explicit call must not make the pools a second time, which would give 4.
    EXPECT_EQ(ObjectPool::CountPooled(prefab), 2);
    EXPECT_EQ(&ObjectPool::Instance(), pool);
}

} // namespace
