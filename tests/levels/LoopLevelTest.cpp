// The loop mapping, the unlock rule, and refusing loop files that cannot be walked.
#include <gtest/gtest.h>

#include "levels/LevelFixture.h"
#include "core/util/Random.h"
#include "levels/LoopLevelLogic.h"

using namespace LevelTest;

namespace {

class LoopLevelTest : public LevelFixture {
protected:
    int Map(int level) {
        LoopLevelLogic logic;
        logic.Init();
        return logic.getLevelIdInLoopLevel(level);
    }
};

TEST_F(LoopLevelTest, MappingFollowsThePeriods) {
    GameConfig::LevelAdjustment::MaxLevel = 1000;
    std::vector<int> base;
    for (int i = 1; i <= 20; ++i) base.push_back(100 + i);
    GameConfig::LoopLevel::levelsPool = {{0, base}, {5, {501, 502, 503, 504}}, {10, {1001, 1002}}};
    const std::pair<int, int> cases[] = {
        {1013, 111},  // positions 5 and 10 are taken: base index 11
        {1015, 503},  // pool 5, index 3
        {1020, 1002}, // pool 10, index 2
        {1000, 101},  // raised to position 1
        {1, 101},
        {1001, 101},
        {1004, 104},
        {1005, 501},
        {1010, 1001},
        {1030, 1001}, // pool 10 index 3 wraps
        {1025, 501},  // pool 5 index 5 wraps
        {1026, 101},   // 26 - 5 taken = 21 wraps to the first
    };
    for (auto [level, file] : cases) EXPECT_EQ(Map(level), file) << level;
    EXPECT_EQ(DataMng::Instance().LoopLevelData->loopIndex, 26);
    // Huge level numbers are counted, not listed.
    int far = Map(2000000000);
    EXPECT_GE(far, 101);
}

TEST_F(LoopLevelTest, SmallMaps) {
    GameConfig::LevelAdjustment::MaxLevel = 10;
    GameConfig::LoopLevel::levelsPool = {{0, {1, 2, 3}}};
    std::vector<int> walked;
    for (int level = 11; level <= 17; ++level) walked.push_back(Map(level));
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));

    GameConfig::LoopLevel::levelsPool = {{0, {1}}, {1, {7, 8}}};
    EXPECT_EQ(Map(11), 7);
    EXPECT_EQ(Map(12), 8);
    GameConfig::LoopLevel::levelsPool = {{0, {4, 5}}, {50, {9}}};  // a period beyond n takes nothing
    EXPECT_EQ(Map(12), 5);

    GameConfig::LoopLevel::levelsPool.clear();
    EXPECT_EQ(Map(12), -1);
}

TEST_F(LoopLevelTest, UnlockNeedsThePlayerBeyondTheLastLevelAndPools) {
    GameConfig::LevelAdjustment::MaxLevel = 10;
    GameConfig::LoopLevel::levelsPool = {{0, {1}}};
    LoopLevelLogic logic;
    logic.Init();
    DataMng::Instance().PlayerData->Level = 10;
    EXPECT_FALSE(logic.checkLoopLevelUnlock());
    DataMng::Instance().PlayerData->Level = 11;
    EXPECT_TRUE(logic.checkLoopLevelUnlock());
    GameConfig::LoopLevel::levelsPool.clear();
    EXPECT_FALSE(logic.checkLoopLevelUnlock());
}

TEST_F(LoopLevelTest, InvalidLoopFilesAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"loopLevelsMap": {"0": [], "5": [3]}})", "holds no level"},
        {R"({"loopLevelsMap": {"5": [3], "10": [4]}})", "no base pool 0"},
        {R"({"loopLevelsMap": {}})", "no base pool 0"},
        {R"({"loopLevelsMap": {"x": [3], "0": [1]}})", "not a number"},
        {R"({"loopLevelsMap": {"-5": [3], "0": [1]}})", "negative"},
        {R"({"loopLevelsMap": {"0": [1, "2"]}})", "not a level number"},
        {R"({"loopLevelsMap": {"0": [0]}})", "not a level number"},
        {R"({"loopLevelsMap": [1]})", "no \"loopLevelsMap\""},
        {R"({"loop)", "bad JSON"},
    };
    for (auto [json, why] : cases) {
        std::string reason;
        EXPECT_FALSE(LevelReader::ParseLoopLevels(json, &reason, 0)) << json;
        EXPECT_NE(reason.find(why), std::string::npos) << json << ": " << reason;
    }
}

TEST_F(LoopLevelTest, ShuffleIsFixedBySeedAndRunsInFileOrder) {
    std::string why;
    auto a = LevelReader::ParseLoopLevels(R"({"loopLevelsMap": {"5": [1,2,3,4,5,6], "0": [7,8,9,10,11,12]}})", &why, 0);
    auto b = LevelReader::ParseLoopLevels(R"({"loopLevelsMap": {"0": [7,8,9,10,11,12], "5": [1,2,3,4,5,6]}})", &why, 0);
    ASSERT_TRUE(a && b);
    // One generator for all pools: the pool shuffled first takes the first draws.
    std::vector<int> first{1, 2, 3, 4, 5, 6};
    Orvane::Random random(0);
    random.Shuffle(first);
    EXPECT_EQ(a->at(5), first);
    EXPECT_NE(a->at(5), b->at(5));
    EXPECT_EQ(*LevelReader::ParseLoopLevels(R"({"loopLevelsMap": {"0": [1,2,3]}})", &why, std::nullopt), (std::map<int, std::vector<int>>{{0, {1, 2, 3}}}));
}

// A bad loop file must not stop the start: a bad download gives way to the bundle's, and with no
// valid file at all the loops stay locked, so levels beyond the last replay it.
TEST_F(LoopLevelTest, BadLoopFileFallsBackOrLocksTheLoops) {
    WriteConfig(2);
    Write(bundle / "NewLevel" / "Level0001.txt", Encode(Level("one")));
    Write(bundle / "NewLevel" / "Level0002.txt", Encode(Level("two")));
    WriteLoop(bundle / "NewLevel", {{"0", {1}}});
    WriteLoop(downloaded / "NewLevel", {{"0", nlohmann::json::array()}});
    StartReader();
    EXPECT_EQ(GameConfig::LoopLevel::levelsPool, (std::map<int, std::vector<int>>{{0, {1}}}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "is refused"));
    DataMng::Instance().PlayerData->Level = 3;
    EXPECT_EQ(LevelData::Load("normal", 3)->goals[0].id, "one");

    Write(bundle / "NewLevel" / "loopLevel.txt", "garbage");
    StartReader();
    EXPECT_TRUE(GameConfig::LoopLevel::levelsPool.empty());
    EXPECT_EQ(LevelData::Load("normal", 3)->goals[0].id, "two");
}

} // namespace
