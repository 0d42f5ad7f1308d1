// The tracking helper: the remembered level, level names and fingerprints, amounts and mappings.
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/track/TrackHelper.h"
#include "engine/Singleton.h"
#include "support/EngineTest.h"

namespace {

// Stands in for the game's reward record: any list element with `type` and `count` will do.
enum class FakeRewardType { Cash = 0, END = 15 };
struct FakeReward {
    FakeRewardType type;
    int count;
};

// The player's item kinds by number, as the core library sees them.
constexpr ItemType Item(int number) { return static_cast<ItemType>(number); }

class TrackHelperTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TrackHelper::SetRunningLevelSource({.PlayingLevel = [this] { return playingLevel; }, .Fingerprint = {}});
        TrackHelper::SetPlayerSource({
            .Level = [this] { return playerLevel; },
            .ItemNum = [this](ItemType t) { return stock[t]; },
            .UnlimitedLifeLeft = [this] { return lifeLeft; },
            .UnlimitedItemLeftSeconds = [this](ItemType t) { return timedLeft[t]; },
        });
    }

    int playingLevel = 0;
    int playerLevel = 1;
    std::map<ItemType, int> stock;
    double lifeLeft = 0;
    std::map<ItemType, int64_t> timedLeft;
};

TEST_F(TrackHelperTest, RemembersTheStartedLevelUntilQuit) {
    playerLevel = 5;
    EXPECT_EQ(TrackHelper::GetPlayerLevel(), 5);
    EXPECT_EQ(TrackHelper::GetLevelKind(), LevelKind::None);

    playingLevel = 12;
    TrackHelper::StartLevel(LevelKind::Regular);
    playerLevel = 13; // the level was won and the player moved on
    playingLevel = 0;
    EXPECT_EQ(TrackHelper::GetPlayerLevel(), 12);
    EXPECT_EQ(TrackHelper::GetLevelKind(), LevelKind::Regular);

    TrackHelper::QuitLevel();
    EXPECT_EQ(TrackHelper::GetPlayerLevel(), 13);
    EXPECT_EQ(TrackHelper::GetLevelKind(), LevelKind::None);
}

TEST_F(TrackHelperTest, RunningLevelNameAndFingerprint) {
    playingLevel = 12;
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevel(), 12);
    EXPECT_EQ(TrackHelper::GetRunningPuzzleType(), PuzzleType::Regular);
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevelName(), "level_12");
    EXPECT_EQ(TrackHelper::GetRunningPuzzleMd5(), "c20ad4d76fe97759aa27a0c99bff6710");

    TrackHelper::SetRunningLevelSource({.PlayingLevel = [] { return 7; }, .Fingerprint = [] { return std::string("f"); }});
    EXPECT_EQ(TrackHelper::GetRunningPuzzleMd5(), "f");
}

TEST(TrackHelperWithoutSources, ReadsAsAFreshGame) {
    Engine::Singletons::ResetAll();
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevel(), 0);
    EXPECT_EQ(TrackHelper::GetPlayerLevel(), 0);
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevelName(), "level_0");
    EXPECT_EQ(TrackHelper::GetRunningPuzzleMd5(), "cfcd208495d565ef66e7dff9f98764da");
    EXPECT_EQ(TrackHelper::GetItemNumByKind(ItemKind::Hint), 0);
    EXPECT_EQ(TrackHelper::GetItemNumByKind(ItemKind::UnlimitedLife), 0);
    EXPECT_EQ(TrackHelper::GetItemNumByKind(ItemKind::UnlimitedStorm), 0);
}

TEST_F(TrackHelperTest, ItemNumByKind) {
    stock = {{Item(0), 1}, {Item(1), 2}, {Item(2), 3}, {Item(3), 4}, {Item(4), 5}, {Item(5), 6}};
    timedLeft = {{Item(7), 3600}, {Item(8), 119}, {Item(9), 59},  {Item(10), 60},
                 {Item(11), 0},   {Item(12), -30}, {Item(13), 600}};
    lifeLeft = 119.9;
    const std::vector<std::pair<ItemKind, int>> cases = {
        {ItemKind::Shuffle, 1},         {ItemKind::Hint, 2},
        {ItemKind::Freeze, 3},          {ItemKind::AddTime, 4},
        {ItemKind::Storm, 5},           {ItemKind::Undo, 6},
        {ItemKind::UnlimitedLife, 1},   {ItemKind::DoubleWeekly, 60},
        {ItemKind::UnlimitedHint, 1},   {ItemKind::UnlimitedUndo, 0},
        {ItemKind::UnlimitedShuffle, 1}, {ItemKind::UnlimitedFreeze, 0},
        {ItemKind::UnlimitedStorm, 0},  {ItemKind::UnlimitedAddtime, 10},
        {ItemKind::Cash, 0},            {ItemKind::None, 0},
        {static_cast<ItemKind>(15), 0},
    };
    for (auto [kind, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(TrackHelper::GetItemNumByKind(kind), expected);
    }
    for (double left : {0.0, 59.99, -5.0, std::nan(""), -std::numeric_limits<double>::infinity()}) {
        lifeLeft = left;
        EXPECT_EQ(TrackHelper::GetItemNumByKind(ItemKind::UnlimitedLife), 0) << left;
    }
    lifeLeft = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TrackHelper::GetItemNumByKind(ItemKind::UnlimitedLife), std::numeric_limits<int>::max());
}

TEST_F(TrackHelperTest, ShopOpenerOfABoosterWithoutCoins) {
    const std::vector<std::pair<ItemType, int>> cases = {
        {Item(0), 5}, {Item(1), 3}, {Item(2), 6}, {Item(3), 1}, {Item(4), 2}, {Item(5), 4},
        {Item(8), 3}, {Item(6), 3}, // any other kind: the hint opener
    };
    for (auto [type, from] : cases)
        EXPECT_EQ(static_cast<int>(TrackHelper::GetFromTypeFromHintType(type)), from) << static_cast<int>(type);
}

TEST_F(TrackHelperTest, ItemKindOfAnInventoryItem) {
    // Inventory codes by number: the helper sees the reward codes only as numbers.
    const std::vector<std::pair<int, int>> cases = {
        {1, 0},   {2, 7},   {3, 8},   {10, 2},  {11, 6},  {12, 1},  {13, 3},  {20, 5},  {21, 4},
        {30, 9},  {31, 10}, {32, 11}, {33, 12}, {40, 13}, {41, 14}, {0, -1},  {100, -1}, {101, -1},
        {4, -1},  {-1, -1},
    };
    for (auto [code, kind] : cases)
        EXPECT_EQ(static_cast<int>(TrackHelper::ItemType2ItemKind(static_cast<InventoryItemType>(code))), kind)
            << code;
}

TEST_F(TrackHelperTest, RewardListIntoARewardRecord) {
    RewardedAdRewardTrackEvent record;
    record.HintNum = 9; // absent from the list: kept
    std::vector<FakeReward> rewards;
    for (int type = 0; type <= 14; ++type) rewards.push_back({static_cast<FakeRewardType>(type), 100 + type});
    rewards.push_back({FakeRewardType::Cash, 50});
    rewards.push_back({FakeRewardType::Cash, 20});
    rewards.push_back({FakeRewardType::END, 999});
    rewards.push_back({static_cast<FakeRewardType>(-1), 999});
    rewards.erase(rewards.begin() + 2); // no Hint
    TrackHelper::RewardDataList2TrackEvent(record, rewards);
    EXPECT_EQ(record.ToJson().dump(),
              R"({"RewardCash":20,"LifeTime":107,"ShuffleNum":101,"HintNum":9,"FreezeNum":103,"AddTimeNum":104,)"
              R"("StormNum":105,"UndoNum":106,"HintTime":109,"UndoTime":110,"ShuffleTime":111,"FreezeTime":112,)"
              R"("AddTimeTime":114,"StormTime":113,"DoubleWeeklyTime":108,"From":0,"Type":"RewardedAdReward"})");
}

TEST_F(TrackHelperTest, ScreenNamesAreReportedAsTheyAre) {
    EXPECT_EQ(TrackHelper::ChangeUI2ScreenName("ShopUI"), "ShopUI");
    EXPECT_FALSE(TrackHelper::IsInGameScreen());
    EXPECT_FALSE(TrackHelper::IsRegularReplay());
}

} // namespace
