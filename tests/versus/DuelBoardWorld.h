// Fixture for duel board tests: the duel board template on the headless physics with cube toys, the
// duel controller on a fake clock and screen, and a touch surface over the whole screen.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DuelSupport.h"
#include "board/GroundMgr.h"
#include "board/Toy.h"
#include "core/util/ListExtension.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "levels/ToyAssetsLoader.h"
#include "support/CubeToys.h"
#include "support/UIHarness.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKGroundTouchArea.h"
#include "versus/PKGroundView.h"
#include "versus/PKSlotsComponent.h"
#include "versus/PKTargetView.h"
#include "versus/PKToy.h"

namespace VersusTest {

/// Runs "after" delays when told; the interval timer is only remembered.
class ManualDuelClock : public IPKDuelClock {
public:
    double now = 1000;
    std::vector<std::function<void()>> after;
    std::function<void()> tick, done;
    double Now() override { return now; }
    void After(float, std::function<void()> f) override { after.push_back(std::move(f)); }
    void StartInterval(float, float, std::function<void()> t, std::function<void()> d) override {
        tick = std::move(t);
        done = std::move(d);
    }
    void CancelInterval() override { tick = done = nullptr; }
    void RunAfter() {
        auto list = std::move(after);
        after.clear();
        for (auto& f : list) f();
    }
};

class RecordingDuelScreen : public IPKDuelScreen {
public:
    int results = 0;
    bool panel = false;
    void ShowOutOfSpacePanel(bool show) override { panel = show; }
    void ShowResult() override { ++results; }
};

class DuelBoardWorld : public TestSupport::UITest, protected TestSupport::CubeToys {
protected:
    void SetUp() override {
        UITest::SetUp();
        PKGameCtrl::ResetInstance();
        Toy::CurGroundRatio = 1;
        Seed(7);
        MakeCubes(false);
        auto& ctrl = PKGameCtrl::Instance();
        ctrl.screen = screen;
        ctrl.clock = clock;
        auto* scene = Engine::GameObject::Create("GameScene");
        loader = scene->AddComponent<ToyAssetsLoader>();
        mgr = scene->AddComponent<GroundMgr>();
        PKGroundView::RegisterTemplate();
        mgr->pkGroundPrefab = Engine::Templates::Find(PKGroundView::TemplatePath);
        mgr->OnPKGameStart();
        board = mgr->PKGroundView()->GetComponent<PKGroundView>();
        auto* surface = TestSupport::MakeUIObject("ToyRawImage", canvasRoot(), true);
        board->toyRawImage = surface->AddComponent<Engine::RawImage>();
        surface->AddComponent<PKGroundTouchArea>()->board = board;
        self = board->targetView->selfSlotsComponent.get();
        other = board->targetView->otherSlotsComponent.get();
    }
    void TearDown() override {
        PKGameCtrl::ResetInstance();
        Toy::CurGroundRatio = 1;
        UITest::TearDown();
    }

    /// Spawns a duel of letter kinds (missing kinds have no template) and leaves it preparing.
    void Spawn(const std::string& kinds) {
        auto& ctrl = PKGameCtrl::Instance();
        ctrl.toyDataList = Toys(kinds);
        for (const auto& t : ctrl.toyDataList) {
            if (missing.count(t->id())) loader->ResourcePrefabDic.erase(t->id());
            else loader->ResourcePrefabDic[t->id()] = toyPrefab;
        }
        ctrl.isPreparing = true;
        board->initWalls(nullptr);
        board->initGame();
        board->startGame();
    }
    /// Spawns and ends the settling: touch and play on.
    void Play(const std::string& kinds) {
        Spawn(kinds);
        clock->RunAfter();
        Frame(0.02f);
    }

    PKToy* SelfToy(char kind, int nth = 0) const { return Of(board->selfToys, kind, nth); }
    PKToy* OtherToy(char kind, int nth = 0) const { return Of(board->otherToys, kind, nth); }
    static PKToy* Of(const std::vector<Engine::Ref<PKToy>>& list, char kind, int nth) {
        for (const auto& ref : list)
            if (PKToy* t = ref.get(); t && t->toyItem->id[0] == kind && nth-- == 0) return t;
        return nullptr;
    }
    /// Holds a board toy still at a point, so that taps find it.
    static void Place(Toy* toy, Engine::Vector3 at) {
        toy->rigidBody->setIsKinematic(true);
        toy->transform()->setPosition(at);
        toy->transform()->setRotation(Engine::Quaternion::Identity());
    }
    Engine::Vector2 ScreenOf(const Toy* toy) const {
        Engine::Vector3 p = board->toyCamera->WorldToScreenPoint(toy->transform()->position());
        return {p.x, p.y};
    }
    void TapToy(const Toy* toy) {
        Engine::Physics::SyncTransforms();
        TestSupport::TapAt(ScreenOf(toy));
    }
    std::string RowKinds(const PKMatchLogic& side) const {
        std::string s;
        for (int i : side.targetIndexList) s += side.Find(i)->id();
        return s;
    }

    std::shared_ptr<RecordingDuelScreen> screen = std::make_shared<RecordingDuelScreen>();
    std::shared_ptr<ManualDuelClock> clock = std::make_shared<ManualDuelClock>();
    std::set<std::string> missing;
    ToyAssetsLoader* loader = nullptr;
    GroundMgr* mgr = nullptr;
    PKGroundView* board = nullptr;
    PKSlotsComponent* self = nullptr;
    PKSlotsComponent* other = nullptr;
};

} // namespace VersusTest
