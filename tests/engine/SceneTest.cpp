/*
 * Follows objects through creation, activation, frames, scene loads, copying and destruction.
 * Probe components write each callback to a shared event list, which an Events object provides for
 * the length of a test. A test acts, runs a Frame where the effect is deferred, then takes the
 * list and compares the exact order. The transform and lookup tests need no events and read the
 * objects directly.
 */
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class SceneTest : public TestSupport::EngineTest {};

// Null unless an Events object is alive, and then callbacks are dropped.
std::vector<std::string>* g_events = nullptr;

void Note(const std::string& e) {
    if (g_events) g_events->push_back(e);
}

// Deriving through Cloneable is what lets Instantiate copy the component. A copy carries the tag
// over, so its events bear the template's tag.
struct Probe : Cloneable<Probe> {
    std::string tag = "probe";
    void Awake() override { Note(tag + ":awake"); }
    void OnEnable() override { Note(tag + ":enable"); }
    void Start() override { Note(tag + ":start"); }
    void Update() override { Note(tag + ":update"); }
    void OnDisable() override { Note(tag + ":disable"); }
    void OnDestroy() override { Note(tag + ":destroy"); }
    void OnApplicationPause(bool p) override { Note(tag + (p ? ":pause" : ":resume")); }
    void OnApplicationQuit() override { Note(tag + ":quit"); }
};

// Just one may exist at a time, since both constructor and destructor overwrite the global
// pointer. Clearing it at the end keeps callbacks that run later from writing to a list that is
// gone.
struct Events {
    std::vector<std::string> list;
    Events() { g_events = &list; }
    ~Events() { g_events = nullptr; }
    // Hands over the list and leaves it empty, so each check covers what happened since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(list, {}); }
};

using V = std::vector<std::string>;

TEST_F(SceneTest, ComponentCallbacksFollowTheLifecycle) {
    Events ev;
    auto* go = GameObject::Create("A");
    go->AddComponent<Probe>();
    EXPECT_EQ(ev.Take(), (V{"probe:awake", "probe:enable"}));
    // Start is put off until the first frame, where it comes before that frame's Update.
    Frame();
    EXPECT_EQ(ev.Take(), (V{"probe:start", "probe:update"}));
    go->SetActive(false);
    Frame();
    EXPECT_EQ(ev.Take(), (V{"probe:disable"}));
    // Coming back to life brings OnEnable alone; Awake and Start do not run a second time.
    go->SetActive(true);
    Application::SendPause(true);
    EXPECT_EQ(ev.Take(), (V{"probe:enable", "probe:pause"}));
    Destroy(go);
    EXPECT_TRUE(ev.Take().empty()) << "Destroy waits for the end of the frame";
    Frame();
    // The object still gets its Update in the frame that destroys it, and is disabled before
    // OnDestroy.
    EXPECT_EQ(ev.Take(), (V{"probe:update", "probe:disable", "probe:destroy"}));
    EXPECT_EQ(Scene::Instance().ObjectCount(), 0u);
}

TEST_F(SceneTest, InactiveObjectAwakesOnFirstActivationAndDisabledComponentSkipsUpdate) {
    Events ev;
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    Frame();
    EXPECT_TRUE(ev.Take().empty());
    // Disabled before its object is ever active: activation then brings Awake but neither OnEnable
    // nor Start.
    p->setEnabled(false);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(ev.Take(), (V{"probe:awake"}));
    // The put-off Start runs in the first frame in which the component is enabled.
    p->setEnabled(true);
    Frame();
    EXPECT_EQ(ev.Take(), (V{"probe:enable", "probe:start", "probe:update"}));
}

TEST_F(SceneTest, ParentActivationCascadesAndFindSeesOnlyActiveObjects) {
    auto* root = GameObject::Create("Canvas");
    auto* mid = GameObject::Create("Main", root->transform());
    auto* leaf = GameObject::Create("Button", mid->transform());
    EXPECT_EQ(GameObject::Find("Canvas/Main/Button"), leaf);
    EXPECT_EQ(GameObject::Find("Button"), leaf);
    EXPECT_EQ(root->transform()->Find("Main/Button"), leaf->transform());
    root->SetActive(false);
    // The leaf keeps its own flag when an ancestor is switched off; what changes is its state in
    // the hierarchy, and that is what Find goes by.
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    // Unlike Find, FindRoot also sees an inactive root.
    EXPECT_EQ(Scene::Instance().FindRoot("Canvas"), root);
}

TEST_F(SceneTest, ReloadingTheFirstSceneKeepsOnlyPersistentObjects) {
    Events ev;
    int builds = 0;
    Scene::Instance().SetSceneBuilder(0, [&] {
        ++builds;
        GameObject::Create("SceneObject")->AddComponent<Probe>()->tag = "scene";
    });
    // Builds at once, whereas LoadScene below takes effect during the next frame. Together they
    // account for the two builds.
    Scene::Instance().LoadSceneNow(0);
    auto* kept = GameObject::Create("Kept");
    kept->AddComponent<Probe>()->tag = "kept";
    // The child is not marked itself; it survives because its root is.
    GameObject::Create("Child", kept->transform());
    DontDestroyOnLoad(kept);
    // Refers to the object of the first build, so it must be dead afterwards even though a new
    // object of the same name exists.
    Ref<GameObject> sceneObject(GameObject::Find("SceneObject"));
    Frame();
    ev.Take();
    Scene::Instance().LoadScene(0);
    Frame();
    auto events = ev.Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "scene:destroy"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "kept:destroy"), events.end());
    EXPECT_FALSE(sceneObject.Alive());
    EXPECT_EQ(builds, 2);
    EXPECT_NE(GameObject::Find("Kept/Child"), nullptr);
    EXPECT_NE(GameObject::Find("SceneObject"), nullptr) << "the scene was built again";
}

TEST_F(SceneTest, InstantiateCopiesTheTreeAndKeepsTheTemplatesActiveState) {
    Events ev;
    auto* tpl = GameObject::Create("Item");
    tpl->AddComponent<Probe>()->tag = "tpl";
    auto* child = GameObject::Create("Icon", tpl->transform());
    child->transform()->setLocalPosition({1, 2, 3});
    child->AddComponent<Probe>()->tag = "icon";
    tpl->SetActive(false);
    // Drops the template's own events, so that those below come from the copy.
    ev.Take();

    auto* parent = GameObject::Create("List");
    parent->transform()->setPosition({10, 0, 0});
    auto* copy = Instantiate(tpl, parent->transform());
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(ev.Take().empty()) << "an inactive copy does not awake";
    copy->SetActive(true);
    // The parent comes first, and each object is awakened and enabled before its child's turn.
    EXPECT_EQ(ev.Take(), (V{"tpl:awake", "tpl:enable", "icon:awake", "icon:enable"}));
    Transform* icon = copy->transform()->Find("Icon");
    ASSERT_NE(icon, nullptr);
    // The local position is copied and applied under the new parent: 10 + 1 = 11.
    EXPECT_TRUE(ApproxEqual(icon->position(), {11, 2, 3}));
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(tpl->transform()->childCount(), 1);
}

TEST_F(SceneTest, InstantiateRefusesComponentsThatCannotBeCopied) {
    // Derives straight from Component, without the copying that Cloneable provides.
    struct Plain : Component {};
    auto* tpl = GameObject::Create("T");
    tpl->AddComponent<Plain>();
    EXPECT_THROW(Instantiate(tpl), std::logic_error);
}

TEST_F(SceneTest, TransformsComposeParentPlacement) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a->transform());
    a->transform()->setPosition({1, 0, 0});
    a->transform()->setLocalRotation(Quaternion::Euler(0, 90, 0));
    a->transform()->setLocalScale({2, 2, 2});
    b->transform()->setLocalPosition({0, 0, 1});
    // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), a yaw of 90 degrees
    // turns it to (2, 0, 0), and adding the parent's position gives (3, 0, 0).
    EXPECT_TRUE(ApproxEqual(b->transform()->position(), {3, 0, 0}));
    EXPECT_TRUE(ApproxEqual(a->transform()->InverseTransformPoint({3, 0, 0}), {0, 0, 1}));
    // Keeping the world placement moves the parent's scale into the object's own.
    b->transform()->SetParent(nullptr, true);
    EXPECT_TRUE(ApproxEqual(b->transform()->position(), {3, 0, 0}));
    EXPECT_TRUE(ApproxEqual(b->transform()->localScale(), {2, 2, 2}));
    EXPECT_TRUE(ApproxEqual(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f));
}

TEST_F(SceneTest, RefTellsWhenItsObjectIsGoneAndDestroyCallbacksMayDestroyMore) {
    struct Chain : Component {
        GameObject* other = nullptr;
        // Asks for another destruction while one is being carried out; the same frame must deal
        // with both.
        void OnDestroy() override { Destroy(other); }
    };
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    a->AddComponent<Chain>()->other = b;
    Ref<GameObject> ra(a), rb(b);
    Destroy(a);
    Destroy(a); // twice is harmless
    Frame();
    EXPECT_FALSE(ra.Alive());
    EXPECT_FALSE(rb.Alive());
}

TEST_F(SceneTest, QuitIsBroadcastToActiveComponents) {
    Events ev;
    GameObject::Create("A")->AddComponent<Probe>();
    ev.Take();
    // The callbacks run inside this call, without a frame. It leaves a flag to be read and returns
    // to the test.
    EngineLoop::Quit();
    EXPECT_EQ(ev.Take(), (V{"probe:quit"}));
    EXPECT_TRUE(Application::QuitRequested());
}

} // namespace
