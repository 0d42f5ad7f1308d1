// Random play on random levels: after every settled step the row holds no triple and fits its
// slots, no toy is lost or made, and a won level has every goal met.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/MatchLogic.h"
#include "BoardFixture.h"
#include "support/EngineTest.h"

namespace {

using namespace BoardTest;

class MatchLogicPropertyTest : public TestSupport::EngineTest {};

/// A level of whole triples: some kinds are goals, and a few lightning and clock toys.
std::string RandomLevel(std::mt19937& rng) {
    std::string kinds;
    int kindCount = std::uniform_int_distribution(2, 9)(rng);
    for (int k = 0; k < kindCount; ++k) {
        bool goal = std::uniform_int_distribution(0, 2)(rng) == 0;
        char letter = static_cast<char>((goal ? 'A' : 'a') + k);
        int triples = std::uniform_int_distribution(1, 3)(rng);
        kinds.append(static_cast<size_t>(3 * triples), letter);
    }
    int specials = std::uniform_int_distribution(0, 2)(rng);
    for (int s = 0; s < specials; ++s) kinds += s % 2 ? 'K' : 'L';
    std::shuffle(kinds.begin(), kinds.end(), rng);
    return kinds;
}

TEST_F(MatchLogicPropertyTest, RandomPlayKeepsTheRules) {
    std::mt19937 rng(20261227);
    MatchLogic logic;
    logic.randomRange = [&](int lo, int hi) { return hi <= lo ? lo : std::uniform_int_distribution(lo, hi - 1)(rng); };
    int wins = 0, losses = 0, steps = 0;
    for (int round = 0; round < 10000; ++round) {
        std::string level = RandomLevel(rng);
        logic.initGameData();
        logic.initLevelData(Toys(level));
        const size_t total = logic.toyDataList.size();
        size_t matched = 0, ejected = 0;
        bool continued = false;
        for (int step = 0; step < 200; ++step) {
            ++steps;
            int action = std::uniform_int_distribution(0, 19)(rng);
            if (action == 0 && logic.CanUndo()) {
                logic.UndoData();
            } else if (action == 1 && !logic.checkOutOfSlots() && logic.CanHint()) {
                for (int index : logic.GetHintToys()) {
                    logic.toyDataList[static_cast<size_t>(index)]->isChosenByHint = true;
                    logic.selectToy(index);
                }
            } else if (action == 2) {
                ejected += logic.RemoveByStorm(std::uniform_int_distribution(0, 1)(rng) ? 3 : 9).size();
            } else if (action == 3 && std::uniform_int_distribution(0, 9)(rng) == 0) {
                logic.setIsTimeout(!logic.isTimeout);
            } else if (!logic.checkOver()) {
                auto pick = std::uniform_int_distribution<size_t>(0, logic.groundIndexList.size() - 1)(rng);
                logic.selectToy(logic.groundIndexList[pick]);
            }
            for (const auto& match : Settle(logic)) matched += match.size();

            // The row: no three of a kind, no special toy, within its slots.
            ASSERT_LE(logic.targetIndexList.size(), static_cast<size_t>(logic.slotsMax)) << level;
            std::string row = Row(logic, logic.targetIndexList);
            for (char kind : row) {
                ASSERT_LT(std::count(row.begin(), row.end(), kind), 3) << level << " row " << row;
                ASSERT_TRUE(kind != 'L' && kind != 'K') << level << " row " << row;
            }
            // Every toy in one place; the put-in order holds exactly the row.
            ASSERT_EQ(logic.groundIndexList.size() + logic.targetIndexList.size() + matched + ejected, total) << level;
            std::vector<int> places = logic.groundIndexList;
            places.insert(places.end(), logic.targetIndexList.begin(), logic.targetIndexList.end());
            std::sort(places.begin(), places.end());
            ASSERT_TRUE(std::adjacent_find(places.begin(), places.end()) == places.end()) << level;
            std::vector<int> pool = logic.targetPool, inRow = logic.targetIndexList;
            std::sort(pool.begin(), pool.end());
            std::sort(inRow.begin(), inRow.end());
            ASSERT_EQ(pool, inRow);
            // The goal counts are the goal toys still on the board.
            int goalsOnBoard = 0;
            for (int index : logic.groundIndexList) goalsOnBoard += logic.toyDataList[static_cast<size_t>(index)]->isGoal;
            ASSERT_EQ(logic.LeftGoals(), goalsOnBoard) << level;

            if (logic.checkWin()) {
                ASSERT_EQ(goalsOnBoard, 0);
                ASSERT_FALSE(logic.isTimeout);
                ++wins;
                break;
            }
            if (logic.checkOutOfSlotsWithOutMatch() || logic.isTimeout || logic.groundIndexList.empty()) {
                // One continue after a full row, as the paid continue does; then the attempt ends.
                if (!continued && logic.checkOutOfSlots()) {
                    continued = true;
                    logic.putbackTargetData();
                    continue;
                }
                if (logic.isTimeout) logic.setIsTimeout(false);
                if (!logic.checkOver()) continue;
                ++losses;
                break;
            }
        }
    }
    // The random play reaches both ends often.
    EXPECT_GT(wins, 1000);
    EXPECT_GT(losses, 1000);
    EXPECT_GT(steps, 50000);
}

} // namespace
