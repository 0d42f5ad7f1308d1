// Opponent selection: the expected time, the rolls in their order and the player's win-time samples.
#include <deque>

#include <gtest/gtest.h>

#include "VersusFixture.h"
#include "core/storage/StorageHelp.h"
#include "data/records/OfflinePKData.h"
#include "data/tables/PKLevelDiffTable.h"
#include "engine/Time.h"
#include "versus/OfflinePKLogic.h"

namespace VersusTest {
namespace {

using json = nlohmann::json;

/// Hands out the scripted draws and fails the test on a draw that was not scripted.
class ScriptedRandom : public IPKRandom {
public:
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::pair<float, float>> floatRanges;
    // An integer draw is a percent roll and must ask for 0 to 99, the upper bound being exclusive.
    // EXPECT is used because an ASSERT macro cannot leave a function that returns a value.
    int Range(int minInclusive, int maxExclusive) override {
        EXPECT_EQ(minInclusive, 0);
        EXPECT_EQ(maxExclusive, 100);
        if (ints.empty()) {
            // The failure is noted but the draw still answers, so the selection runs on and later
            // checks can report too.
            ADD_FAILURE() << "an integer draw that was not expected";
            return 0;
        }
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    float Range(float minInclusive, float maxInclusive) override {
        floatRanges.emplace_back(minInclusive, maxInclusive);
        if (floats.empty()) {
            ADD_FAILURE() << "a float draw that was not expected";
            return minInclusive;
        }
        float v = floats.front();
        floats.pop_front();
        return v;
    }
};

class SelectionTest : public VersusFixture {
protected:
    // The table and the generator are assigned after Init, so the test's own objects are in place
    // when a test body starts. The fixture shares the generator with logic, which lets a test
    // refill the script between calls.
    void SetUp() override {
        VersusFixture::SetUp();
        logic.Init();
        logic.diffTable = std::make_shared<PKLevelDiffTable>();
        random = std::make_shared<ScriptedRandom>();
        logic.random = random;
    }
    // The element is built from texts, so 12, 60 and 50 go in as "12", "60" and "50". A second
    // call for the same id replaces the row.
    void Row(int id, int first, int further) {
        std::string a = std::to_string(id), b = std::to_string(first), c = std::to_string(further);
        PKLevelDiffElement::Cells cells{a, b, c};
        logic.diffTable->ElementList[id] = std::make_shared<PKLevelDiffElement>(cells);
    }
    // Goes straight into the list and past pushRecord, so neither its limit of ten nor its saving
    // takes part.
    void Sample(const std::string& level, int64_t seconds) {
        PKOperateQueue s;
        s.levelId = level;
        s.timeCost = seconds;
        logic.data->records.push_back(s);
    }
    // With the default streak and no losses the weak chance is 72, and with no samples the default
    // duration of 100 gives an expected time of 80.
    static GameRecordRequest Request(int level = 12, float duration = 100, int failCount = 0, int winStreak = 1,
                                     bool pERAD = false) {
        GameRecordRequest r;
        r.levelId = level;
        r.levelDataDuration = duration;
        r.failCount = failCount;
        r.winStreak = winStreak;
        r.pERAD = pERAD;
        return r;
    }
    /// One recording per result for level 12, each tapping a toy named for its result.
    void WriteRecordings() {
        // The empty map makes each key read the file of its own name, so the toy "r1" to "r4" in a
        // queue tells which result was chosen.
        WriteMap(json::object());
        for (int result = 1; result <= 4; ++result)
            WriteRecord("PKRecord_0012_" + std::to_string(result), Recording("0012", "r" + std::to_string(result), result));
    }

    OfflinePKLogic logic;
    std::shared_ptr<ScriptedRandom> random;
};

// Below three samples the expected time is the duration x 0.8 as a whole number: 100 gives 80, and
// 99 gives 79.2 and so 79.
TEST_F(SelectionTest, FewSamplesUseTheLevelDuration) {
    Row(12, 60, 50);
    for (int samples = 0; samples < 3; ++samples) {
        SCOPED_TRACE(samples);
        logic.data->records.clear();
        for (int i = 0; i < samples; ++i) Sample("0012", 40);
        EXPECT_EQ(logic.getTimeCost("0012", Request(12, 100, 4)), 80.0f) << "the loss streak does not enter";
        EXPECT_EQ(logic.getTimeCost("0012", Request(12, 99)), 79.0f);
    }
}

// A sample's ratio is its time over its level's table time. Here the ratios are 1, 1.5 and 3 with
// a mean of 1.83. The two nearest to it are 1.5 and 1, their average is 1.25, and 1.25 x 200 gives
// 250.
TEST_F(SelectionTest, ExpectedTimeFromTheSamplesClosestToTheMean) {
    Row(1, 100, 100);
    Row(12, 200, 200);
    Sample("0001", 100);
    Sample("0001", 150);
    Sample("0001", 300);
    EXPECT_EQ(logic.getTimeCost("0012", Request()), 250.0f) << "k = 2: ratios 1.5 and 1 averaged";

    logic.data->records.clear();
    // Ratios 1, 1, 1 and 4 have a mean of 1.75. With k = 3 the 4 is left out as the farthest, so
    // the slow duel does not raise the result.
    for (int t : {100, 100, 100, 400}) Sample("0001", t);
    EXPECT_EQ(logic.getTimeCost("0012", Request()), 200.0f) << "k = 3: the three 1.0 ratios";

    // 201 x 1.2 is 241.2, so a result rounded to 241 would miss the tolerance. Four losses in a
    // row enter here, unlike in the fallback to the duration.
    Row(12, 201, 201);
    EXPECT_NEAR(logic.getTimeCost("0012", Request(12, 100, 4)), 201 * 1.2, 1e-3) << "x 1.2, not rounded";
}

TEST_F(SelectionTest, TableTimesOfZeroFallBackToTheDuration) {
    Row(1, 100, 100);
    Row(12, 200, 200);
    for (int t : {100, 100, 100}) Sample("0001", t);
    Sample("0077", 50); // a level without a row: no ratio
    EXPECT_EQ(logic.getTimeCost("0012", Request()), 200.0f) << "the sample without a table time is skipped";

    // Three samples are stored but two belong to levels without a row. The minimum of three counts
    // usable ratios, not stored samples.
    logic.data->records.clear();
    Sample("0077", 50);
    Sample("0078", 50);
    Sample("0001", 100);
    EXPECT_EQ(logic.getTimeCost("0012", Request(12, 100)), 80.0f) << "one usable sample is too few";

    // Now three ratios are usable, so what forces the fallback is the missing row of the level
    // asked for.
    for (int t : {100, 100}) Sample("0001", t);
    log.Clear();
    EXPECT_EQ(logic.getTimeCost("0099", Request(99, 100)), 80.0f) << "the level has no table time: C = 0";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "expected time"));

    // A duration that is zero, negative, not a number or infinite is replaced by the duel length:
    // 120 x 0.8 = 96.
    for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(logic.getTimeCost("0099", Request(99, bad)), 96.0f) << "the duel length x 0.8";
    }
}

// The result is a percentage that the first roll is held against: at 72 a roll of 71 is weak and a
// roll of 72 is strong.
TEST_F(SelectionTest, WeakChance) {
    EXPECT_FLOAT_EQ(OfflinePKLogic::WeakChance(Request(12, 100, 0, 1)), 72.0f);
    EXPECT_FLOAT_EQ(OfflinePKLogic::WeakChance(Request(12, 100, 0, 5)), 18.0f);
    EXPECT_FLOAT_EQ(OfflinePKLogic::WeakChance(Request(12, 100, 2, 3)), 54.0f);
}

TEST_F(SelectionTest, RollsPickTheRecordingAndTheFactor) {
    WriteRecordings();
    struct Case {
        const char* what;
        std::vector<int> ints;
        std::vector<float> floats;
        bool pERAD;
        bool weak;
        std::string toy; // the recording chosen, by its result
        float factor;
        std::pair<float, float> range; // of the float draw, when there is one
    };
    // A weak pick rolls again: below 30 it takes the full-row recording at factor 1 with no float
    // draw. Otherwise a third roll picks boosters below 20, or below 50 when paid, and the plain
    // winner above. A strong pick skips the second roll, so in {72, 10} the 10 is already the
    // booster roll.
    const Case cases[] = {
        {"weak, roll2 29: full row", {71, 29}, {}, false, true, "r4", 1.0f, {}},
        {"weak, roll2 0: full row", {0, 0}, {}, false, true, "r4", 1.0f, {}},
        {"weak, roll2 30: winner, boosters", {0, 30, 19}, {1.15f}, false, true, "r2", 1.15f, {1.0f, 1.2f}},
        {"weak, roll3 20 unpaid: plain winner", {0, 99, 20}, {1.0f}, false, true, "r1", 1.0f, {1.0f, 1.2f}},
        {"paid, roll3 49: boosters", {0, 50, 49}, {1.2f}, true, true, "r2", 1.2f, {1.0f, 1.2f}},
        {"paid, roll3 50: plain winner", {0, 50, 50}, {1.1f}, true, true, "r1", 1.1f, {1.0f, 1.2f}},
        {"roll1 72: strong", {72, 10}, {0.9f}, false, false, "r2", 0.9f, {0.8f, 1.0f}},
        {"strong, roll3 99", {99, 99}, {0.8f}, true, false, "r1", 0.8f, {0.8f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One generator serves all cases, so the scripts are refilled and the noted ranges cleared
        // before each pick.
        random->ints.assign(c.ints.begin(), c.ints.end());
        random->floats.assign(c.floats.begin(), c.floats.end());
        random->floatRanges.clear();
        PKGameInfo info = logic.getOfflinePkGame(Request(12, 100, 0, 1, c.pERAD));
        EXPECT_TRUE(random->ints.empty() && random->floats.empty()) << "every scripted draw is made";
        EXPECT_EQ(info.LevelID, 12);
        EXPECT_EQ(info.expPlayerWin, c.weak);
        ASSERT_TRUE(info.operateQueue);
        ASSERT_EQ(info.operateQueue->operateQueues.size(), 1u);
        EXPECT_EQ(info.operateQueue->operateQueues[0].toyId, c.toy);
        EXPECT_EQ(info.expPlayerPlayTime, 80.0f);
        // No samples are stored, so the player's time is 100 x 0.8 = 80, and a factor of 1.15
        // makes the opponent's 92.
        EXPECT_FLOAT_EQ(info.expRobotPlayTime, 80.0f * c.factor);
        if (c.floats.empty()) EXPECT_TRUE(random->floatRanges.empty());
        else EXPECT_EQ(random->floatRanges, (std::vector<std::pair<float, float>>{c.range}));
    }
}

// No recording is written here. The rolls ask for the plain winner, and the caller still gets a
// queue that names the level and holds no operations.
TEST_F(SelectionTest, UnreadableRecordingStillGivesAGame) {
    random->ints = {99, 99};
    random->floats = {1.0f};
    PKGameInfo info = logic.getOfflinePkGame(Request(12));
    ASSERT_TRUE(info.operateQueue);
    EXPECT_EQ(info.operateQueue->levelId, "0012");
    EXPECT_TRUE(info.operateQueue->operateQueues.empty());
}

class SamplesTest : public SelectionTest {
protected:
    // Four frames of 0.25 s make a second; 0.25 has an exact binary form, so the sum gathers no
    // rounding error.
    static void Seconds(int s) { Frames(s * 4, 0.25f); }
};

// A new start replaces the open one. The win of 0003 therefore stores nothing, and the win of 0004
// is timed over its own 20 s, not the 30 s since the first start.
TEST_F(SamplesTest, WonDuelsAreTimedFromTheirOwnStart) {
    Seconds(3);
    logic.recordGameStart("0003");
    Seconds(10);
    logic.recordGameStart("0004"); // the 0003 duel was lost
    const auto started = static_cast<int64_t>(Engine::Time::time());
    Seconds(20);
    logic.recordGameWin("0003");
    EXPECT_TRUE(logic.data->records.empty()) << "not the open duel's level";
    logic.recordGameWin("0004");
    ASSERT_EQ(logic.data->records.size(), 1u);
    const auto& s = logic.data->records[0];
    EXPECT_EQ(s.levelId, "0004");
    EXPECT_EQ(s.updateTimestamp, started);
    EXPECT_NEAR(static_cast<double>(s.timeCost), 20.0, 1.0);
    EXPECT_EQ(s.gameResult, GameRecordResult::Default);
    EXPECT_TRUE(s.operateQueues.empty());
    // Storing the sample closes the open record, which is why the second win of the same level
    // finds nothing to store.
    EXPECT_FALSE(logic.nRecord);
    logic.recordGameWin("0004");
    EXPECT_EQ(logic.data->records.size(), 1u) << "a sample is stored once";
}

TEST_F(SamplesTest, TheNewestTenAreKeptAndSaved) {
    for (int i = 1; i <= 11; ++i) {
        PKOperateQueue s;
        s.levelId = "0001";
        s.timeCost = i;
        logic.pushRecord(s);
    }
    // An unset record adds nothing. If it took a place, the sample of 2 s would no longer be at
    // the front.
    logic.pushRecord(std::nullopt);
    ASSERT_EQ(logic.data->records.size(), 10u);
    EXPECT_EQ(logic.data->records.front().timeCost, 2);
    EXPECT_EQ(logic.data->records.back().timeCost, 11);

    // The test calls no save itself, so pushRecord must have written the list for a new object to
    // load it.
    auto reread = std::make_shared<OfflinePKData>();
    Orvane::Data::StorageHelp::Load(reread);
    EXPECT_EQ(reread->records, logic.data->records) << "a fresh process reads them back";
}

} // namespace
} // namespace VersusTest
