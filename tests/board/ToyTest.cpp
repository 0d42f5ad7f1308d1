// The toy object's states, instanced toy drawing and toy outlines, on the headless engine.
#include <algorithm>

#include "board/DynamicBatchMgr.h"
#include "board/OutlineCameraComponent.h"
#include "board/Toy.h"
#include "engine/Camera.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ToyTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mesh = Mesh::CreateBox({1, 1, 1});
        red = Mat("red");
        blue = Mat("blue");
        auto* cam = GameObject::Create("ToyCamera");
        cam->transform()->setPosition({0, 10, -10});
        cam->transform()->setRotation(Quaternion::Euler(45, 0, 0));
        camera = cam->AddComponent<Camera>();
    }
    static std::shared_ptr<Material> Mat(const char* name) {
        auto m = std::make_shared<Material>(Shader::Find("Lit"), name);
        m->enableInstancing = true;
        return m;
    }
    /// A toy whose model sits on its root, as the toy templates build them.
    Toy* MakeToy(Vector3 pos, std::vector<std::shared_ptr<Material>> mats = {}) {
        auto* go = GameObject::Create("Toy");
        go->transform()->setPosition(pos);
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        go->AddComponent<MeshRenderer>()->sharedMaterials = mats.empty() ? std::vector{red} : mats;
        go->AddComponent<Rigidbody>();
        go->AddComponent<BoxCollider>();
        auto* toy = go->AddComponent<Toy>();
        toy->resetNormal(true, true);
        return toy;
    }
    static int InstancesDrawn() {
        EngineLoop::Step(1.0f / 30);
        return DrawList::Last().instanceCount();
    }

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> red, blue;
    Camera* camera = nullptr;
};

TEST_F(ToyTest, ToysOfOneMeshAndMaterialsShareAGroupAndAreDrawnOnce) {
    Toy* a = MakeToy({0, 0.5f, 0});
    Toy* b = MakeToy({2, 0.5f, 0});
    Toy* other = MakeToy({4, 0.5f, 0}, {blue});
    Toy* twoMats = MakeToy({-2, 0.5f, 0}, {red, blue});
    Toy* swapped = MakeToy({-4, 0.5f, 0}, {blue, red});
    auto* nested = GameObject::Create("Nested");
    auto* model = GameObject::Create("Model", nested->transform());
    model->AddComponent<MeshFilter>()->sharedMesh = mesh;
    model->AddComponent<MeshRenderer>()->sharedMaterials = {red};
    auto* nestedToy = nested->AddComponent<Toy>();

    EXPECT_EQ(a->batchElem, b->batchElem);
    EXPECT_NE(a->batchElem, other->batchElem);
    EXPECT_NE(twoMats->batchElem, swapped->batchElem) << "material order matters";
    EXPECT_EQ(nestedToy->batchElem, nullptr) << "a model on a child node is never grouped";
    EXPECT_EQ(DynamicBatchMgr::batchList().size(), 4u);
    EXPECT_FALSE(a->mRenderer->enabled());
    EXPECT_TRUE(model->GetComponent<MeshRenderer>()->enabled());

    EngineLoop::Step(1.0f / 30);
    const FrameDraws& f = DrawList::Last();
    EXPECT_EQ(f.instancedDrawCount(), 6) << "one draw per group and material";
    EXPECT_EQ(f.draws.size(), 7u) << "plus the nested toy's own renderer";
    EXPECT_EQ(f.instanceCount(), 7);

    // Taken for the row: its own renderer draws it; undo brings it back into its group.
    a->setSelect(MatchType::Simple);
    EXPECT_TRUE(a->mRenderer->enabled());
    EXPECT_EQ(a->batchElem->transArr.size(), 1u);
    EXPECT_EQ(InstancesDrawn(), 6);
    a->Enject(1);
    EXPECT_TRUE(a->isSelect) << "not pickable until the eject ends";
    Frames(20);
    EXPECT_FALSE(a->isSelect);
    EXPECT_TRUE(a->mCollider->enabled());
    EXPECT_FALSE(a->mRenderer->enabled());
    EXPECT_EQ(a->batchElem, b->batchElem);
    EXPECT_EQ(InstancesDrawn(), 7);
}

TEST_F(ToyTest, TheThousandTwentyFourthToyOpensANewGroup) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1024; ++i) {
        auto* go = GameObject::Create("Plain");
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        go->AddComponent<MeshRenderer>()->sharedMaterials = {red};
        objects.push_back(go);
    }
    std::vector<std::shared_ptr<DynamicBatchElem>> groups;
    for (auto* go : objects) groups.push_back(DynamicBatchMgr::Batch(go));
    EXPECT_EQ(groups[1022], groups[0]);
    EXPECT_NE(groups[1023], groups[0]);
    EXPECT_EQ(groups[0]->transArr.size(), 1023u);
    EXPECT_EQ(InstancesDrawn(), 1024);

    // Back into a full group: refused with the warning, and the object's own renderer keeps drawing it.
    DynamicBatchMgr::UnBatch(groups[1023], objects[1023]->transform());
    log.Clear();
    DynamicBatchMgr::ReBatch(groups[0], objects[1023]->transform());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "warning : batch > MAX_SIZE_PER_BATCH");
    EXPECT_TRUE(objects[1023]->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(ToyTest, DrawingGoesOnAfterTheSceneIsLoadedAgain) {
    MakeToy({0, 0.5f, 0});
    MakeToy({1, 0.5f, 0}, {blue});
    EXPECT_EQ(InstancesDrawn(), 2);
    Ref<GameObject> driver = DynamicBatchMgr::Instance().go;
    ASSERT_TRUE(driver);

    Scene::Instance().LoadSceneNow(0);
    EXPECT_FALSE(driver) << "the scene load took the driver with it";
    EXPECT_EQ(InstancesDrawn(), 0);
    Toy* fresh = MakeToy({0, 0.5f, 0});
    EXPECT_TRUE(DynamicBatchMgr::Instance().go);
    EXPECT_EQ(InstancesDrawn(), 1) << "the new toys are drawn again";
    ASSERT_EQ(DynamicBatchMgr::batchList().size(), 1u) << "groups of destroyed toys are dropped";
    EXPECT_EQ(DynamicBatchMgr::batchList()[0], fresh->batchElem);
}

TEST_F(ToyTest, LiftingMovesOnceTowardTheCameraAndPuttingDownUndoesIt) {
    Toy* toy = MakeToy({1, 0.5f, 2});
    EXPECT_NEAR(toy->scale.x, 1.365f, 1e-5f) << "1.3 × 1.05 on a board of ratio 1";
    Vector3 start = toy->transform()->localPosition();
    toy->setPick(true);
    Vector3 lifted = toy->transform()->localPosition();
    EXPECT_TRUE(ApproxEqual(lifted, start - camera->transform()->forward(), 1e-5f));
    EXPECT_TRUE(toy->rigidBody->isKinematic());
    toy->setPick(true);
    EXPECT_EQ(toy->transform()->localPosition(), lifted) << "a second lift does not move it further";
    toy->setPick(false);
    EXPECT_TRUE(ApproxEqual(toy->transform()->localPosition(), start, 1e-5f));
    EXPECT_FALSE(toy->rigidBody->isKinematic());

    Toy* never = MakeToy({3, 0.5f, 2});
    never->rigidBody->setIsKinematic(true);
    never->transform()->setLocalScale({2, 2, 2});
    never->setPick(false);
    EXPECT_FALSE(never->rigidBody->isKinematic());
    EXPECT_EQ(never->transform()->localPosition(), (Vector3{3, 0.5f, 2}));
    EXPECT_EQ(never->transform()->localScale(), (Vector3{2, 2, 2})) << "position and scale stay";
}

TEST_F(ToyTest, AToyBelowTheBoardComesBackAboveItsPlaceStillMoving) {
    Toy* toy = MakeToy({1, 0.5f, 2});
    toy->transform()->setPosition({1, -2.5f, 2});
    toy->rigidBody->setVelocity({0.5f, -3, 0});
    EngineLoop::Step(1.0f / 30);
    Vector3 p = toy->transform()->position();
    EXPECT_EQ(p, (Vector3{1, 10.5f, 2}));
    EXPECT_NEAR(toy->rigidBody->velocity().x, 0.5f, 1e-3f);
    EXPECT_LT(toy->rigidBody->velocity().y, -3);
    EngineLoop::Step(1.0f / 30);
    EXPECT_LT(toy->transform()->position().y, 10.5f) << "keeps falling from there";
    EXPECT_GT(toy->transform()->position().x, 1);
}

TEST_F(ToyTest, TheMatchPopGrowsThenShrinksThenCallsBack) {
    Toy* toy = MakeToy({0, 0.5f, 0});
    toy->transform()->setLocalScale({1.43f, 1.43f, 1.43f});
    float peak = 0, when = -1, elapsed = 0;
    toy->PlayExplodeAnim([&] { when = elapsed; });
    for (int i = 0; i < 50 && when < 0; ++i) {
        EngineLoop::Step(0.02f);
        elapsed += 0.02f;
        peak = std::max(peak, toy->transform()->localScale().x);
    }
    EXPECT_NEAR(peak, 2.145f, 1e-3f);
    EXPECT_NEAR(toy->transform()->localScale().x, 0.715f, 1e-3f);
    EXPECT_NEAR(when, 0.62f, 0.03f) << "0.4 s up, 0.2 s down, from the frame after the start";

    toy->setDisappear(false);
    EngineLoop::Step(0.02f);
    EXPECT_TRUE(DynamicBatchMgr::batchList().empty());
}

TEST_F(ToyTest, OutlinesAddOnceFollowTheirTargetsAndKeepHints) {
    auto* outline = camera->gameObject()->AddComponent<OutlineCameraComponent>();
    Toy::shownOutline = outline;
    Toy* a = MakeToy({0, 0.5f, 0});
    Toy* b = MakeToy({2, 0.5f, 0});
    int refreshes = outline->refreshCount();
    outline->AddTarget(a);
    outline->AddTarget(a);
    EXPECT_EQ(outline->targetObjects.size(), 1u);
    EXPECT_EQ(outline->refreshCount(), refreshes + 1);
    ASSERT_TRUE(a->outLineMaterial);
    EXPECT_EQ(a->outLineMaterial->GetColor("_OutLineColor"), (Color{0, 1, 0, 1}));

    a->transform()->setPosition({0, 3, 0});
    EngineLoop::Step(1.0f / 30);
    const CameraView& v = DrawList::Last().cameras.at(0);
    auto draw = std::find_if(v.steps.begin(), v.steps.end(), [](const RenderStep& s) { return s.kind == RenderStep::Kind::Draw; });
    ASSERT_NE(draw, v.steps.end()) << "the silhouette of the grouped toy is drawn";
    EXPECT_GT(a->transform()->position().y, 2.9f);
    EXPECT_EQ(draw->draw.matrices[0].m[13], a->transform()->position().y) << "at the toy's place of this frame";
    EXPECT_EQ(draw->draw.material, a->outLineMaterial);
    int blits = static_cast<int>(std::count_if(v.steps.begin(), v.steps.end(), [](const RenderStep& s) { return s.kind == RenderStep::Kind::Blit; }));
    EXPECT_EQ(blits, 2 + 2 * outline->iteration + 2);
    EXPECT_EQ(v.steps.back().pass, 2);
    EXPECT_EQ(v.steps.back().source, v.sceneTarget);

    outline->addOutlineHintTarget(b);
    outline->RemoveTarget(b);
    EXPECT_EQ(outline->targetObjects.size(), 2u) << "a hint keeps its outline";
    outline->clearOutlineHintTarget();
    EXPECT_EQ(outline->targetObjects.size(), 1u);
    EXPECT_FALSE(b->outLineMaterial);
    refreshes = outline->refreshCount();
    outline->clearOutlineHintTarget();
    EXPECT_EQ(outline->refreshCount(), refreshes) << "no hints: nothing rebuilt";

    a->setDisappear(false);
    EXPECT_TRUE(outline->targetObjects.empty()) << "a removed toy leaves the targets first";
}

} // namespace
