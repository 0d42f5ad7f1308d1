// A shipped level played headless by tapping the screen points of toys through the input layer, and
// the same taps on the same seed giving the same game.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "board/BoardWorld.h"
#include "board/LevelToys.h"
#include "board/ToyTemplates.h"
#include "data/records/LevelData.h"
#include "engine/EngineLoop.h"
#include "engine/Files.h"
#include "levels/BundleDownloadConfig.h"
#include "levels/BundleManager.h"
#include "levels/LevelReader.h"
#include "levels/ToyItems.h"

using namespace Engine;
using namespace BoardTest;

namespace {

struct Outcome {
    bool won = false;
    bool lost = false;
    std::vector<int> taps;
    bool operator==(const Outcome&) const = default;
};

class LevelPlayTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        LevelReader::Reset();
        ToyItems::Reset();
        auto text = Files::ReadText(TestSupport::BuildResources() / "Json" / "Items.json");
        ASSERT_TRUE(text);
        ToyItems::Install(ToyItems::Parse(*text, nullptr));
        // The shipped toys: their models, fitted colliders and templates.
        ToyTemplates::Install();
        cubes = false;
        GameObject::Create("BundleManager")->AddComponent<BundleManager>()->Init(BundleDownloadConfig(false));
    }
    void TearDown() override {
        LevelReader::Reset();
        ToyItems::Reset();
        BoardWorld::TearDown();
    }

    /// The toy a player aims at: among the toys a tap can reach, one that joins the largest group in
    /// the row, a goal kind first, then the lowest index; a kind new to the row only while room is left.
    Toy* Choose() const {
        std::map<std::string, int> inRow;
        for (int idx : logic->targetIndexList) ++inRow[logic->toyDataList[static_cast<size_t>(idx)]->id()];
        Toy* best = nullptr;
        auto score = [&](const Toy* t) {
            int n = inRow.count(t->toyItem->id) ? inRow.at(t->toyItem->id) : 0;
            bool goal = logic->toyDataList[static_cast<size_t>(t->index)]->isGoal;
            return n * 2 + (goal ? 1 : 0);
        };
        for (auto& ref : board->toys) {
            Toy* t = ref.get();
            if (!t || t->isSelect) continue;
            if (board->PickAt(ScreenOf(t)) != t) continue;
            if (!best || score(t) > score(best) || (score(t) == score(best) && t->index < best->index)) best = t;
        }
        return best;
    }

    Outcome Play(int level, int seed) {
        Outcome out;
        auto data = LevelData::Load("normal", level);
        EXPECT_TRUE(data);
        if (!data) return out;
        LevelData::InitRandomIds(level, *data);
        Seed(seed);
        board->gameComplete = [&out] { out.won = true; };
        board->gameFail = [&out] { out.lost = true; };
        EXPECT_TRUE(Start(LevelToys::Make(*data)));
        Frames(60);
        for (int tap = 0; tap < 300 && !out.won && !out.lost; ++tap) {
            Toy* t = Choose();
            if (!t) {
                // Everything reachable is buried: a shuffle brings toys up.
                board->shuffleToys();
                Frames(60);
                continue;
            }
            out.taps.push_back(t->index);
            TapToy(t);
            SettleRow();
        }
        return out;
    }
};

TEST_F(LevelPlayTest, ALevelIsWonByTapsAndReplaysTheSame) {
    Outcome first = Play(10, 4242);
    EXPECT_TRUE(first.won);
    EXPECT_FALSE(first.lost);
    EXPECT_GE(first.taps.size(), 12u) << "every goal toy was tapped or hinted in";

    // A fresh world on the same seed.
    TearDown();
    SetUp();
    Outcome second = Play(10, 4242);
    EXPECT_EQ(first, second);
}

} // namespace
