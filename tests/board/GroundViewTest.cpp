// The board: wall fitting, the walls as drawn and as they collide, spawn order and positions, the
// refusal of a level whose goal toy has no model, picking through the pointer input, and the end tests.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "board/BoardWorld.h"
#include "board/ToyTemplates.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/Files.h"
#include "engine/physics/Physics.h"
#include "levels/ToyItems.h"
#include "shell/GameConfig.h"

using namespace Engine;
using namespace BoardTest;

namespace {

class GroundViewTest : public BoardWorld {
protected:
    /// The world box of wall `i` (1 to 4) as it collides.
    Bounds WallBox(int i) const {
        auto* box = board->planeList[static_cast<size_t>(i)]->gameObject()->GetComponent<BoxCollider>();
        return {board->planeList[static_cast<size_t>(i)]->position() + box->center, box->size * 0.5f};
    }
};

TEST_F(GroundViewTest, WallsFollowTheScreenShape) {
    struct Case {
        int width, height;
        float ratio;
    };
    // Design shape: the box is 9.8 by 9.2. Wider: X = 10.8 (the larger axis grows by 10.2 %, half
    // of it applies). Taller: X = 8.185, Z stays 9.2 (the smaller axis shrinks by 16.5 %).
    for (const Case& c : {Case{1080, 1920, 1.0f}, Case{1200, 1920, 1.05102f}, Case{1080, 2340, 0.91758f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The screen shape is read once per run: a fresh world for each shape.
        EngineLoop::Reset();
        SystemInfo::Current().screenWidth = c.width;
        SystemInfo::Current().screenHeight = c.height;
        auto* scene = GameObject::Create("GameScene");
        scene->AddComponent<MatchLogic>();
        auto* owner = scene->AddComponent<GroundMgr>();
        owner->OnGameStart();
        board = owner->groundView;
        ASSERT_NE(board, nullptr);
        EXPECT_NEAR(Toy::CurGroundRatio, c.ratio, 1e-3);
        float x = board->planeList[3]->position().x - board->planeList[1]->position().x;
        float z = board->planeList[2]->position().z - board->planeList[4]->position().z;
        EXPECT_NEAR(GroundView::CurGroundSize, x * z, 1e-3);
        EXPECT_NEAR(z, 9.2f, 1e-3);
        EXPECT_NEAR(board->spaceHalfSize.x * 2 + 0.8f, x, 1e-3);
    }
}

TEST_F(GroundViewTest, EveryWallIsDrawnAsTheBoxItCollidesWith) {
    // A wall drawn lower than it stands lets a toy lying against it show over its top in the
    // camera's perspective, as if the toy were inside the wall.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("wall " + std::to_string(i));
        Bounds collides = WallBox(i);
        std::vector<MeshFilter*> looks = board->planeList[static_cast<size_t>(i)]->gameObject()
                                             ->GetComponentsInChildren<MeshFilter>();
        ASSERT_EQ(looks.size(), 1u);
        Bounds mesh = looks[0]->sharedMesh->bounds();
        Vector3 lo = looks[0]->transform()->TransformPoint(mesh.min());
        Vector3 hi = looks[0]->transform()->TransformPoint(mesh.max());
        EXPECT_NEAR((lo - collides.min()).Magnitude(), 0, 1e-3);
        EXPECT_NEAR((hi - collides.max()).Magnitude(), 0, 1e-3);
        EXPECT_EQ(looks[0]->GetComponent<MeshRenderer>()->shadowCastingMode, ShadowCastingMode::Off)
            << "a wall as high as the camera would shade the board";
    }
}

TEST_F(GroundViewTest, ShippedToysSpawnClearOfEveryWall) {
    // The catalogue's models, each kind filling a board of three layers: whatever its size, turn and
    // place in the spawn area, no toy starts with a part inside a wall (a toy started deep in a thin
    // wall may be pushed out on its far side).
    auto text = Files::ReadText(TestSupport::BuildResources() / "Json" / "Items.json");
    ASSERT_TRUE(text);
    ToyItems::Install(ToyItems::Parse(*text, nullptr));
    ToyTemplates::Install();
    cubes = false;
    float left = WallBox(1).max().x, right = WallBox(3).min().x;
    float top = WallBox(2).min().z, bottom = WallBox(4).max().z;
    for (const auto& item : ToyItems::Instance().items) {
        SCOPED_TRACE(item->id);
        std::vector<ToyDataPtr> toys;
        for (int i = 0; i < 90; ++i) {
            auto toy = std::make_shared<ToyData>();
            toy->toyItem = item;
            toy->index = i;
            toy->isSpecial = ToyItems::IsSpecialItem(item->id);
            toys.push_back(toy);
        }
        Seed(11);
        ASSERT_TRUE(Start(toys));
        ASSERT_EQ(board->toys.size(), 90u);
        float worst = 0;
        for (auto& ref : board->toys) {
            Matrix4x4 m = ref->transform()->localToWorldMatrix();
            for (const Vector3& v : ref->meshFilter->sharedMesh->vertices()) {
                Vector3 w = m.MultiplyPoint(v);
                worst = std::max({worst, left - w.x, w.x - right, bottom - w.z, w.z - top});
            }
        }
        EXPECT_LE(worst, 0.0f) << "a toy starts this deep inside a wall";
    }
    ToyItems::Reset();
}

TEST_F(GroundViewTest, PositionsFillLayersOfThirty) {
    board->spaceHalfSize = {4.5f, 5};
    float s = Toy::ModeScale();
    for (int n : {1, 30, 31, 65}) {
        auto positions = board->CreatePositions(n);
        ASSERT_EQ(static_cast<int>(positions.size()), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_FLOAT_EQ(positions[static_cast<size_t>(i)].y, s * static_cast<float>(i / 30)) << n << " " << i;
            EXPECT_LE(std::abs(positions[static_cast<size_t>(i)].x), 4.5f - s + 1e-4f);
            EXPECT_LE(std::abs(positions[static_cast<size_t>(i)].z), 5 - s + 1e-4f);
        }
        if (n >= 2) {
            float dx = positions[1].x - positions[0].x, dz = positions[1].z - positions[0].z;
            EXPECT_GT(dx * dx + dz * dz, s * s) << "the second position of a layer keeps its distance";
        }
    }
}

TEST_F(GroundViewTest, DegenerateSpawnAreaStillFinishes) {
    // Half sizes smaller than a toy: no candidate can ever be far enough apart.
    for (Vector2 half : {Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{-3, 2}}) {
        board->spaceHalfSize = half;
        auto positions = board->CreatePositions(40);
        ASSERT_EQ(positions.size(), 40u);
        for (const auto& p : positions) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
            EXPECT_LE(std::abs(p.x), std::max(0.0f, half.x - Toy::ModeScale()) + 1e-4f);
        }
    }
}

TEST_F(GroundViewTest, SpawnOrderPutsSpecialOrWeeklyToysLast) {
    struct Case {
        const char* name;
        int weekly, special;
        bool passGuideFinished;
        // Which records must close the order, in list order.
        bool weeklyLast, specialLast;
    };
    for (const Case& c : {Case{"special only", 0, 1, true, false, true},
                          Case{"weekly, pass tutorial finished, no special", 2, 0, true, false, false},
                          Case{"weekly with the pass tutorial unfinished", 2, 0, false, true, false},
                          Case{"both, pass tutorial unfinished", 2, 1, false, true, false}}) {
        SCOPED_TRACE(c.name);
        auto toys = Toys(std::string(38, 'a') + std::string(static_cast<size_t>(c.special), 'L'));
        for (int i = 0; i < c.weekly; ++i) toys[static_cast<size_t>(i * 5)]->isWeekly = true;
        boardHost.isGuideFinished = [&c](BoardGuide) { return c.passGuideFinished; };
        for (int round = 0; round < 5; ++round) {
            auto order = board->SpawnOrder(toys);
            ASSERT_EQ(order.size(), toys.size());
            if (c.weeklyLast) {
                EXPECT_EQ(order[order.size() - 2], toys[0]);
                EXPECT_EQ(order[order.size() - 1], toys[5]);
            }
            if (c.specialLast) {
                EXPECT_TRUE(order.back()->isSpecial);
            }
        }
    }
}

TEST_F(GroundViewTest, ThirtyOneToysSpawnThirtyOnTheFloorAndOneAbove) {
    ASSERT_TRUE(Start(std::string(30, 'a') + "L"));
    ASSERT_EQ(board->toys.size(), 31u);
    float s = Toy::ModeScale();
    int low = 0, high = 0;
    for (auto& ref : board->toys) {
        float y = ref->transform()->position().y;
        if (std::abs(y) < 1e-4f) ++low;
        if (std::abs(y - s) < 1e-4f) ++high;
    }
    EXPECT_EQ(low, 30);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(Letter(board->toys.back().get()), 'L') << "the special toy spawns last, in the upper layer";
    EXPECT_NEAR(board->toys.back()->transform()->position().y, s, 1e-4f);
    // The toys come to rest inside the walls.
    Frames(90);
    for (auto& ref : board->toys) {
        Vector3 p = ref->transform()->position();
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(std::abs(p.x), 4.5f);
    }
}

TEST_F(GroundViewTest, GoalToyWithoutModelRefusesTheLevelAndOtherMissingToysAreSkipped) {
    missing = {"a"};
    EXPECT_FALSE(Start("AAAbbb")) << "a goal kind without a model would leave the level unwinnable";
    EXPECT_TRUE(board->toys.empty());
    EXPECT_TRUE(logic->toyDataList.empty()) << "the rules are not loaded";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "goal toy a"));

    missing = {"b"};
    EXPECT_TRUE(Start("AAAbbb"));
    EXPECT_EQ(board->toys.size(), 3u);
    EXPECT_EQ(logic->groundIndexList.size(), 6u) << "a skipped toy keeps its record";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the prefab is null"));
}

} // namespace
