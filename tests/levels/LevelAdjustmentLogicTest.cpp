// The difficulty manager: toy-count scaling, grading phases by level, the level cache and the record.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdjustFixture.h"
#include "engine/Random.h"
#include "levels/LevelSourceFake.h"

namespace {

using namespace AdjustTest;

class LevelAdjustmentLogicTest : public AdjustFixture {};

TEST_F(LevelAdjustmentLogicTest, ToyCountScaling) {
    struct Case {
        const char* name;
        std::vector<LevelItem> items;
        float multiplier;
        int atLast, type;
        std::vector<int> counts; // empty: only the total is checked
        int total;
    } cases[] = {
        {"goals lose a triple from the first entry", {{"a", 9}, {"b", 6}, {"c", 3}}, 0.8f, 3, 0, {6, 6, 3}, 15},
        {"board loses from its largest entry, never a special toy", {{"a", 15}, {"b", 6}, {"lightning", 3}}, 0.8f, 9, 1,
         {9, 6, 3}, 18},
        {"board grows by random triples", {{"a", 6}, {"b", 6}}, 1.5f, 9, 1, {}, 18},
        {"goals at most atLast stay", {{"a", 3}}, 0.1f, 3, 0, {3}, 3},
        {"board at most atLast stays", {{"a", 6}, {"b", 3}}, 0.1f, 9, 1, {6, 3}, 9},
        {"board never below atLast", {{"a", 30}, {"b", 30}}, 0.0f, 9, 1, {}, 9},
        {"board entries that reach 0 go", {{"a", 3}, {"b", 3}, {"c", 3}, {"d", 3}}, 0.5f, 9, 1, {3, 3, 3}, 9},
        {"goal entries keep atLast each", {{"a", 9}, {"b", 9}}, 0.1f, 3, 0, {3, 3}, 6},
        // Nothing may lose a triple (a special toy among the goals): the walk stops instead of looping.
        {"special goals are left alone", {{"lightning", 9}}, 0.5f, 3, 0, {9}, 9},
        // Counts that are not whole triples never go below 0.
        {"board of pairs", {{"a", 2}, {"b", 2}, {"c", 2}, {"d", 2}, {"e", 2}}, 0.5f, 9, 1, {2, 2, 2, 2}, 8},
        {"goals of fours", {{"a", 4}, {"b", 4}}, 0.5f, 3, 0, {1, 4}, 5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto items = c.items;
        auto result = LevelAdjustmentLogic::ItemArrMultiple(items, c.multiplier, c.atLast, c.type);
        if (!c.counts.empty()) {
            EXPECT_EQ(Counts(result), c.counts);
        }
        EXPECT_EQ(Sum(result), c.total);
        for (const auto& item : result) EXPECT_GE(item.count, 0);
    }
    // Growth changes the given list itself and keeps its entries.
    std::vector<LevelItem> board{{"a", 6}, {"b", 6}};
    Engine::Random::InitState(3);
    auto grown = LevelAdjustmentLogic::ItemArrMultiple(board, 1.5f, 9, 1);
    EXPECT_EQ(grown, board);
    EXPECT_EQ(grown.size(), 2u);
}

TEST_F(LevelAdjustmentLogicTest, GradingPhasesFollowThePlayersLevel) {
    Start(true);
    auto& record = Record();
    // Level 1 counts nothing; 2 to 12 add their seconds; 13 grades on that sum without its own.
    Player().Level = 1;
    Win(500);
    EXPECT_EQ(record.ConsumingTime, 0);
    for (int level = 2; level <= 12; ++level) Win(80);
    EXPECT_EQ(record.ConsumingTime, 880);
    EXPECT_EQ(record.SelfTimeSchameGrade, 0);
    // Failures, quits and booster uses at 13 or below change nothing.
    Fail(0, 0);
    Fail(0, 0, true);
    Send(YarvEventName::UseItem);
    EXPECT_EQ(record.SelfTimeSchameFailedCount, 0);
    record.PerfomanceScoreSum = 5;
    Win(999);
    EXPECT_EQ(record.ConsumingTime, 880);
    EXPECT_EQ(record.SelfTimeSchameGrade, 5); // 865 <= 880 < 935
    EXPECT_EQ(record.PerfomanceScoreSum, 0);
    // Above 13 the scheme hears failures; an event without its payload is ignored.
    Fail(0, 0);
    EXPECT_EQ(record.SelfTimeSchameFailedCount, 1);
    Send(YarvEventName::LevelFailure);
    Send(YarvEventName::LevelCompleted);
    EXPECT_EQ(record.SelfTimeSchameFailedCount, 1);
}

TEST_F(LevelAdjustmentLogicTest, PerformanceSchemeHearsNoWinsUpToTheGradingLevel) {
    Start(false);
    auto& record = Record();
    record.SelfFailedCount = 2;
    record.ConsumingTime = 700;
    Player().Level = 13;
    Win(300);
    // At 13 it grades (700 s: grade 5, the window ends at 41) but its win handler does not run.
    EXPECT_EQ(record.SelfSchameGrade, 5);
    EXPECT_EQ(record.NextGradingLevel, 41);
    EXPECT_EQ(record.SelfFailedCount, 2);
}

TEST_F(LevelAdjustmentLogicTest, TheSameLevelComesFromTheCacheAlsoAfterARestart) {
    Start(true);
    Player().Level = 20;
    auto first = Manager().LoadLevel(20);
    ASSERT_TRUE(first);
    EXPECT_EQ(Manager().GetCurLevelData(), first);
    EXPECT_EQ(reads[20], 1);
    // A restart: the records are read again and the manager starts afresh.
    Restart();
    Start(true);
    EXPECT_EQ(Manager().LoadLevel(20), first);
    EXPECT_EQ(reads[20], 1);
    // Another level is read and replaces the cache; an unreadable one gives nothing.
    EXPECT_TRUE(Manager().LoadLevel(21));
    EXPECT_EQ(reads[21], 1);
    TestSupport::LevelSourceFake::Use([](int) -> std::optional<LevelData> { return std::nullopt; });
    EXPECT_FALSE(Manager().LoadLevel(22));
    EXPECT_EQ(Record().CurLevel, 21);
}

TEST_F(LevelAdjustmentLogicTest, ExpectedScoreIsTheStarsLessOneNotBelowZero) {
    Start(false);
    struct Case {
        int expStar;
        bool minus1;
        int score;
    } cases[] = {{3, true, 2}, {0, true, 0}, {1, true, 0}, {3, false, 3}};
    for (const auto& c : cases) {
        if (!c.minus1) SetRemote({{"IsPlanChangeTime", false}, {"IsExpStarMinus1", false}});
        Record().CurLevelData = DefaultLevel(30);
        Record().CurLevelData->expStar = c.expStar;
        EXPECT_EQ(Manager().GetCurLevelPrePerformanceScore(0), c.score) << c.expStar << c.minus1;
    }
}

TEST_F(LevelAdjustmentLogicTest, GradesOutsideTheirSchemeAreClampedOnLoad) {
    WriteRecordFile("LevelAdjustData", R"({"SelfSchameGrade":12,"SelfTimeSchameGrade":-2,"ConsumingTime":700})");
    DataMng::ResetInstance();
    EXPECT_EQ(Record().SelfSchameGrade, 9);
    EXPECT_EQ(Record().SelfTimeSchameGrade, 0);
    EXPECT_EQ(Record().ConsumingTime, 700);
    EXPECT_TRUE(log.Contains("SelfSchameGrade 12 is outside 0 to 9"));
}

} // namespace
