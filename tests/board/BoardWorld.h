// Fixture for board tests: the board template on the headless physics, cube toys, the rules, and a
// full-screen touch surface that takes taps through the engine's pointer input.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/BoardHostFake.h"
#include "board/GroundMgr.h"
#include "board/GroundTouchArea.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "board/TargetView.h"
#include "board/Toy.h"
#include "core/util/ListExtension.h"
#include "engine/Camera.h"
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

namespace BoardTest {

class BoardWorld : public TestSupport::UITest, protected TestSupport::CubeToys {
protected:
    /// The level and tutorial around the board; unset calls answer as no host.
    FakeBoardHost boardHost;
    void SetUp() override {
        UITest::SetUp();
        BoardHost::Attach(&boardHost);
        Toy::CurGroundRatio = 1;
        Seed(7);
        MakeCubes(true);
        MakeBoard();
    }
    void TearDown() override {
        BoardHost::Detach();
        Toy::CurGroundRatio = 1;
        UITest::TearDown();
    }

    /// The scene's rules and board owner, the board, and the touch surface over the whole screen.
    void MakeBoard() {
        auto* scene = Engine::GameObject::Create("GameScene");
        logic = scene->AddComponent<MatchLogic>();
        loader = scene->AddComponent<ToyAssetsLoader>();
        mgr = scene->AddComponent<GroundMgr>();
        mgr->OnGameStart();
        board = mgr->groundView;
        auto* surface = TestSupport::MakeUIObject("ToyRawImage", canvasRoot(), true);
        board->toyRawImage = surface->AddComponent<Engine::RawImage>();
        surface->AddComponent<GroundTouchArea>()->board = board;
    }

    /// Starts a level of letter-kind toys (see Toys).
    bool Start(const std::string& kinds) { return Start(Toys(kinds)); }
    bool Start(const std::vector<ToyDataPtr>& toys) {
        UseCubes(toys);
        board->initGame();
        return board->startGame(toys);
    }

    /// Letter kinds are not in any catalogue: the toy cache answers them with the cube, unless missing.
    void UseCubes(const std::vector<ToyDataPtr>& toys) {
        if (!cubes) return;
        for (const auto& r : toys) {
            if (missing.count(r->id())) loader->ResourcePrefabDic.erase(r->id());
            else loader->ResourcePrefabDic[r->id()] = toyPrefab;
        }
    }

    Engine::Vector2 ScreenOf(const Toy* toy) const {
        Engine::Vector3 p = board->toyCamera->WorldToScreenPoint(toy->transform()->position());
        return {p.x, p.y};
    }
    /// Taps the screen point of a toy through the input layer.
    void TapToy(const Toy* toy) { TestSupport::TapAt(ScreenOf(toy)); }

    /// Steps until the row is still, then until the last pop has ended and been reported.
    void SettleRow() {
        StepUntil([this] { return !board->IsTargetViewMoving(); }, 600, 0.01f);
        Frames(50, 0.01f);
    }

    /// Holds a toy still at a world point (kinematic), as stacked toys lie.
    void Place(Toy* toy, Engine::Vector3 at) {
        toy->rigidBody->setIsKinematic(true);
        toy->transform()->setPosition(at);
        toy->transform()->setRotation(Engine::Quaternion::Identity());
    }
    /// Makes every board toy kinematic and lines them up off the tap line, so a test places only the ones it names.
    void Park() {
        float x = -3;
        for (auto& ref : board->toys)
            if (Toy* t = ref.get()) {
                Place(t, {x, 0.5f, -3});
                x += 0.5f;
            }
    }

    Toy* BoardToy(char kind, int nth = 0) const {
        for (auto& ref : board->toys)
            if (Toy* t = ref.get(); t && Letter(t) == kind && nth-- == 0) return t;
        return nullptr;
    }
    static char Letter(const Toy* t) {
        const auto& id = t->toyItem->id;
        return id == "lightning" ? 'L' : id == "extraTime" ? 'K' : id[0];
    }
    std::string RowLetters() const { return Row(*logic, logic->targetIndexList); }

    std::set<std::string> missing;
    /// Letter kinds are played with cubes; off, the catalogue's own toy templates are used.
    bool cubes = true;
    ToyAssetsLoader* loader = nullptr;
    MatchLogic* logic = nullptr;
    GroundMgr* mgr = nullptr;
    GroundView* board = nullptr;
};

} // namespace BoardTest
