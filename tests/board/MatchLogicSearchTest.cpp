// The hint and storm searches over the rule state; ties split by an injected generator.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/MatchLogic.h"
#include "BoardFixture.h"
#include "data/RecordTestSupport.h"

namespace {

using namespace BoardTest;

class MatchLogicSearchTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        logic.randomRange = [this](int lo, int hi) {
            draws.emplace_back(lo, hi);
            int value = answers.empty() ? lo : answers.front();
            if (!answers.empty()) answers.pop_front();
            return value;
        };
    }
    /// Loads `level`, then moves the kinds of `row` into the row in that order (upper case: the
    /// board's first toy of that kind, which must be a goal).
    void Set(const std::string& level, const std::string& row) {
        logic.initGameData();
        logic.initLevelData(Toys(level));
        for (char kind : row) {
            int index = OnBoard(logic, static_cast<char>(kind | 0x20));
            ASSERT_GE(index, 0);
            logic.selectToy(index);
        }
    }
    std::string Kinds(const std::vector<int>& indexes) const { return Row(logic, indexes); }

    MatchLogic logic;
    std::deque<int> answers;
    std::vector<std::pair<int, int>> draws;
};

TEST_F(MatchLogicSearchTest, HintSearches) {
    struct Case {
        const char* name;
        const char* level;
        const char* row;
        std::vector<int> answers;
        int goalSlots;     // 0: not asked
        const char* goals; // the goal-first search's moves
        const char* count; // the count-first search's moves
        std::vector<std::pair<int, int>> draws;
    } cases[] = {
        {"no goal in the row or on the board", "aaabbbccc", "abbc", {}, 8, "", "b", {}},
        {"the goal kind with more in the row", "AAABBBccc", "abb", {}, 8, "b", "b", {}},
        {"a later goal tie replaces on a 1", "AAABBBccc", "ab", {1}, 8, "bb", "aa", {{0, 2}}},
        {"a later goal tie keeps on a 0", "AAABBBccc", "ab", {0}, 8, "aa", "aa", {{0, 2}}},
        // The count-first search lets a goal kind win a tie, else the leftmost.
        {"count-first tie goes to the goal kind", "aaaBBB", "ab", {}, 0, "", "bb", {}},
        {"count-first tie among non-goals goes left", "aaabbbccc", "ba", {}, 0, "", "bb", {}},
        {"empty row: a random goal toy and two more", "aaaBBBCCC", "", {4}, 8, "ccc", "ccc", {{0, 6}}},
        {"empty row without goals on the board", "aaabbb", "", {}, 8, "", "", {}},
        {"no room for a triple without a goal in the row", "aaabbbcccdddeeefffGGG", "abcdef", {}, 8, "", "aa", {}},
        // Seven slots (the stoppable hint): a row of 6 whose best goal kind has 1 toy gets nothing.
        {"stoppable, one goal toy in a row of 6", "AAAbbbcccdddeeefff", "abcdef", {}, 7, "", "aa", {}},
        {"eight virtual slots, one goal toy in a row of 6", "AAAbbbcccdddeeefff", "abcdef", {}, 8, "aa", "aa", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.level, c.row);
        auto before = logic.groundIndexList;
        if (c.goalSlots) {
            answers.assign(c.answers.begin(), c.answers.end());
            draws.clear();
            EXPECT_EQ(Kinds(logic.FindHintToyPriorityGoals(c.goalSlots)), c.goals);
            EXPECT_EQ(draws, c.draws);
        }
        answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(Kinds(logic.FindHintToyPriorityNumber()), c.count);
        EXPECT_EQ(logic.groundIndexList, before); // the searches change nothing
    }
}

TEST_F(MatchLogicSearchTest, HintMovesComeFromTheBoardInBoardOrderAndComplete) {
    Set("aaabbbGGG", "");
    answers = {0};
    auto moves = logic.GetHintToys();
    EXPECT_EQ(moves, (std::vector<int>{6, 7, 8}));
    for (int index : moves) {
        logic.toyDataList[static_cast<size_t>(index)]->isChosenByHint = true;
        logic.selectToy(index);
    }
    EXPECT_EQ(Settle(logic), std::vector<std::string>{"ggg"});
    EXPECT_TRUE(logic.checkWin());
    // Fewer toys of the kind on the board than asked: what there is.
    EXPECT_EQ(logic.FindFromGround("a", 5).size(), 3u);
    EXPECT_TRUE(logic.FindFromGround("z", 3).empty());
}

TEST_F(MatchLogicSearchTest, TheRemoteSwitchesChooseTheSearch) {
    struct Case {
        bool goalFirst, stoppable;
        const char* moves;
    } cases[] = {
        {true, false, "aa"},  // goal-first finds nothing, count-first decides
        {true, true, ""},     // goal-first is final
        {false, true, "aa"},  // count-first only
    };
    for (const auto& c : cases) {
        SetRemote({{"IsHintMatchPriorityGoalOrNumber", c.goalFirst}, {"IsHintStoppable", c.stoppable}});
        Set("aaabbbcccdddeeefffGGG", "abcdef");
        EXPECT_EQ(Kinds(logic.GetHintToys()), c.moves) << c.goalFirst << c.stoppable;
        EXPECT_EQ(logic.CanHint(), *c.moves != '\0');
    }
}

TEST_F(MatchLogicSearchTest, StormTakesWholeTriplesNonGoalKindsFirst) {
    struct Case {
        const char* name;
        const char* level;
        const char* row;
        int count;
        const char* taken;
        int goalsLeft;
    } cases[] = {
        {"two non-goal triples, then the goal kind", "GGGaaaGGGbbb", "", 9, "aaabbbggg", 3},
        {"a lightning toy's storm of 3", "GGGaaabbb", "", 3, "aaa", 3},
        {"no kind of three on the board", "aabbL", "", 9, "", 0},
        {"row toys do not count toward a kind", "aaabbbb", "a", 9, "bbb", 0},
        {"special toys are never taken", "LLLKKKaaa", "", 9, "aaa", 0},
        {"six of a kind give two triples", "aaaaaa", "", 9, "aaaaaa", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.level, c.row);
        size_t boardBefore = logic.groundIndexList.size();
        auto taken = logic.RemoveByStorm(c.count);
        std::vector<int> indexes;
        for (const auto& toy : taken) {
            indexes.push_back(toy->index);
            EXPECT_TRUE(toy->isChosenByLightning);
        }
        EXPECT_EQ(Kinds(indexes), c.taken);
        EXPECT_EQ(logic.groundIndexList.size(), boardBefore - taken.size());
        EXPECT_EQ(logic.LeftGoals(), c.goalsLeft);
    }
    // The goal kind's toys go in index order: the first three.
    Set("GGGaaaGGGbbb", "");
    auto taken = logic.RemoveByStorm(9);
    ASSERT_EQ(taken.size(), 9u);
    EXPECT_EQ(taken[6]->index, 0);
    EXPECT_EQ(taken[8]->index, 2);
    // A count that is not a whole number of triples leaves the rest on the board, unmarked.
    Set("aaabbb", "");
    taken = logic.RemoveByStorm(4);
    EXPECT_EQ(Kinds(std::vector<int>{taken[0]->index, taken[3]->index}), "ab");
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(logic.groundIndexList, (std::vector<int>{4, 5}));
    EXPECT_FALSE(logic.toyDataList[4]->isChosenByLightning);
}

} // namespace
