// The built tables against the rules their readers rely on.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/CashRewardAdjustTable.h"
#include "data/tables/ChestRewardTable.h"
#include "data/tables/ChestTypeTable.h"
#include "data/tables/DailyBonusTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/GoldenPassBankTable.h"
#include "data/tables/GoldenPassItemTable.h"
#include "data/tables/GoldenPassTable.h"
#include "data/tables/GoldenPassWeightTable.h"
#include "data/tables/GuideTable.h"
#include "data/tables/IapShopTable.h"
#include "data/tables/InventoryItemType.h"
#include "data/tables/ItemTable.h"
#include "data/tables/LevelDiffForFastTable.h"
#include "data/tables/LevelDiffTable.h"
#include "data/tables/NickNameTable.h"
#include "data/tables/PKLevelDiffTable.h"
#include "data/tables/PKRankRewardTable.h"
#include "data/tables/PKReviveCostTable.h"
#include "data/tables/PaidUserCoinMultiplierTable.h"
#include "data/tables/PopupOrderTable.h"
#include "data/tables/RankRewardTable.h"
#include "data/tables/StarChestTable.h"
#include "data/tables/UserTypeTable.h"
#include "shell/GameConfig.h"
#include "support/EngineTest.h"

namespace {

// Tuning values of the readers the content has to fit.
constexpr int kDesignedLevels = GameConfig::MaxFiniteLevel;  // the levels of the app package without a bundle
// Sets the exact row count of PKLevelDiff below; changing the constant without adding or removing
// rows there fails the versus test.
constexpr int kVersusLevels = GameConfig::PK::MaxGameLevels;
constexpr int kVersusGameLength = GameConfig::PK::GameLength;
constexpr int kPassUnlockLevel = GameConfig::GoldenPass::UnlockLevel;
// The highest index into VictoryScore, used as the top streak level of the revive prices. The size
// is cast to int before 1 is taken off, so the loops that count up to it compare signed values.
constexpr int kTopStreakLevel = static_cast<int>(GameConfig::PK::VictoryScore.size()) - 1;
// GameConfig.HintUnlockLevelList in ItemType order: Shuffle, Hint, Freeze, AddTime, Storm, Undo.
constexpr int kUnlockShuffle = GameConfig::HintUnlockLevelList[0], kUnlockHint = GameConfig::HintUnlockLevelList[1],
              kUnlockFreeze = GameConfig::HintUnlockLevelList[2], kUnlockAddTime = GameConfig::HintUnlockLevelList[3],
              kUnlockStorm = GameConfig::HintUnlockLevelList[4], kUnlockUndo = GameConfig::HintUnlockLevelList[5];

// Levels on which a guide started at the level's start leaves the board taking taps, as the guides
// that ask the player to tap a toy need.
const std::set<int> kTapLevels = {1, 23, 24};

// Plain item codes that a reward cell may hold. They have to stay at 100 or below, because
// ExpectReward reads anything above 100 as a chest before it looks in here.
const std::set<int> kGrantCodes = {1, 2, 3, 10, 11, 12, 13, 20, 21, 30, 31, 32, 33, 40, 41};

// Loads the built tables anew for each test and offers the checks that several tests share. The
// tests read through GameTable's static access, so the fixture itself holds no rows.
class TableContentTest : public TestSupport::EngineTest {
protected:
    // The engine support has to be up before the load starts, since the load is driven by stepping
    // it. A failed assertion in SetUp makes gtest skip the test body, so no test looks at tables
    // that did not load.
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        auto task = GameTable::ForceInit("Table");
        // Steps the engine until the load task reports completion; the task makes its progress
        // during these steps, so asking for the result straight away would be too early.
        StepUntil([&] { return task.IsCompleted(); });
        // Completed can also mean failed: asking for the result is what brings out an exception
        // from the load.
        ASSERT_NO_THROW(task.Result());
    }

    // Gives the row list of a table by its type. The list belongs to the table, so callers bind it
    // by reference and index it by position, which several tests compare with the Id.
    template <class T>
    static const auto& Rows() {
        return GameTable::GetTable<T>()->GetAllElement();
    }

    // Collects the Ids into a set for quick lookup; T can be any table whose rows have an integer
    // Id.
    template <class T>
    static std::set<int> ChestIds() {
        std::set<int> ids;
        for (const auto& r : Rows<T>()) ids.insert(r->Id);
        return ids;
    }

    /// A reward cell: nothing, an item code with a positive amount, or an existing chest.
    static void ExpectReward(int type, int amount, bool allowNone, const std::string& where) {
        // Filled on the first call and then kept for the whole test run, so that call has to come
        // after SetUp has loaded the tables.
        static const std::set<int> chests = ChestIds<ChestTypeTable>();
        // With type 0 the amount is not looked at; the caller decides whether an empty cell is
        // acceptable, as it is on the free track of the pass.
        if (type == 0) {
            EXPECT_TRUE(allowNone) << where << ": no reward";
        } else if (type > 100) {
            // Chest codes are 100 plus the chest's Id: 103 asks for the row with Id 3 in
            // ChestType. The amount plays no part here.
            EXPECT_TRUE(chests.count(type - 100)) << where << ": no chest " << type - 100;
        } else {
            // Codes up to 100 end here, including negative ones and 100 itself, which would mean
            // chest 0; what is not in the list of codes fails.
            EXPECT_TRUE(kGrantCodes.count(type)) << where << ": code " << type;
            EXPECT_GT(amount, 0) << where;
        }
    }

    /// Bands of ranks from 1 without gaps or overlaps, up to at least `lastRank`.
    template <class Row>
    static void ExpectBands(const std::vector<std::shared_ptr<const Row>>& rows, int lastRank) {
        // The first rank not covered so far. Bands 1-1, 2-3 and 4-10 move it from 1 to 2, 4 and
        // 11; a band starting at 5 instead of 4 would leave a gap and fail, one starting at 3
        // would overlap and fail too.
        int next = 1;
        for (const auto& r : rows) {
            EXPECT_EQ(r->MinRank, next) << "band " << r->Id;
            EXPECT_LE(r->MinRank, r->MaxRank) << "band " << r->Id;
            next = r->MaxRank + 1;
        }
        // After the last band this is one past its MaxRank, so it has to be greater than the last
        // rank wanted. With no rows it is still 1, which fails for the 100 ranks the callers ask
        // for.
        EXPECT_GT(next, lastRank);
    }
};

// Looks at the raw cells and not at the rows, because a keyed table lets a later row replace an
// earlier one with the same key; after loading, the repeat could no longer be seen.
TEST_F(TableContentTest, NoTableRepeatsAKey) {
    for (const auto& table : GameTable::TableList()) {
        std::set<std::string> keys;
        for (size_t line = 1; line < table->tableData.size(); ++line)
            EXPECT_TRUE(keys.insert(std::string(table->tableData[line].at(0))).second)
                << table->tableName << " repeats key " << table->tableData[line][0];
    }
}

// The rows are read by position, so a source whose columns were swapped (two integer columns, say)
// would still load; its header is the one place that shows the mix-up.
TEST_F(TableContentTest, EverySourceHasTheColumnsItsRowsRead) {
    // Table name to the header its source must have, in column order. A new table or a new column
    // needs its entry here along with the change to the row type.
    const std::map<std::string, std::vector<std::string>> columns = {
        {"Item", {"Id", "Name", "Description", "Icon"}},
        {"Guide", {"Id", "Type", "Step", "TriggerType", "LevelId", "ItemUnlock", "GuideUIType", "GuideWord", "Desc"}},
        {"PKRankReward", {"Id", "MinRank", "MaxRank", "Type", "Amount"}},
        {"PKReviveCost", {"Id", "StackLevel", "ReviveTime", "Coin", "IsRVOpen"}},
        {"PKLevelDiff", {"Id", "FirstPlayTime", "FurtherPlayTime"}},
        {"LevelDiff", {"Id", "EaseStep", "EaseRateSlow", "EaseRateFast", "AllUserTime", "ExpLeftTime"}},
        {"LevelDiffForFast", {"Id", "EaseStep", "EaseRateSlow", "EaseRateFast", "AllUserTime", "ExpLeftTime"}},
        {"UserType", {"Id", "DailyBonusRatio", "ChapterBonusRatio"}},
        {"CashRewardAdjust", {"Id", "HintRatio", "RewardRatio"}},
        {"IapShop", {"ID", "Name", "Kind", "Type", "CashNum", "ShuffleNum", "HintNum", "FreezeNum", "UndoNum",
                     "AddtimeNum", "StormNum", "AddtimeTime", "StormTime", "UnlimitedLife", "More", "ShowPrice",
                     "Price", "Tag", "NoAd", "ItemGroup", "Style", "OldPrice", "Title", "Desc",
                     "ProductIdAppleStore", "ProductIdGooglePlay", "ProductIdAmazon"}},
        {"ChestType", {"Id", "ImageType", "Type", "Amount"}},
        {"GoldenPass", {"Id", "PassLevel", "KeyNum", "UserLevel", "RewardGroup", "Type", "Amount"}},
        {"PaidUserCoinMultiplier", {"ID", "TotalCostUSD", "PaidUserCoinMultiplier"}},
        {"GoldenPassBank", {"Id", "PassGroup", "BonusMax", "BonusExchangeCount"}},
        {"GoldenPassItem", {"Id", "ItemId"}},
        {"GoldenPassWeight", {"ItemPerLevel", "ItemCountWeight"}},
        {"DailyBonus", {"Id", "Weight", "Type", "Reward", "HintRatioConditionFrom", "HintRatioConditionTo"}},
        {"ChestReward", {"Id", "ChestType", "Weight", "CashNum", "HintNum", "ShuffleNum", "FreezeNum", "UndoNum",
                         "AddtimeNum", "StormNum", "IsPaidUserIn", "StorageNum", "HintTime", "ShuffleTime",
                         "FreezeTime", "UndoTime", "AddtimeTime", "StormTime", "ItemGroup", "MinLevel"}},
        {"StarChest", {"Id", "ProgressLimit"}},
        {"RankReward", {"Id", "MinRank", "MaxRank", "CashNum", "ShuffleNum", "HintNum", "FreezeNum", "AddtimeNum",
                        "StorageNum", "UndoNum", "StormNum"}},
        {"NickName", {"Id", "NickName"}},
        {"PopupOrder", {"Name", "MainOrder", "LevelStartOrder", "NextLevelOrder", "ForegroundOrder", "Eat"}},
    };
    // Equal sizes together with the lookup below mean that neither side has a table the other
    // lacks, as long as table names are distinct.
    ASSERT_EQ(GameTable::TableList().size(), columns.size());
    for (const auto& table : GameTable::TableList()) {
        auto it = columns.find(table->tableName);
        // A fatal check, because the iterator is read two lines further down and must not be the
        // end of the map.
        ASSERT_NE(it, columns.end()) << table->tableName;
        ASSERT_FALSE(table->tableData.empty()) << table->tableName;
        // Copies the header cells into strings to compare the whole list at once: a missing,
        // extra, renamed or swapped column all make the two lists differ.
        EXPECT_EQ(std::vector<std::string>(table->tableData[0].begin(), table->tableData[0].end()), it->second)
            << table->tableName;
    }
}

TEST_F(TableContentTest, ItemHasEveryKindWithTextsAndIcons) {
    const auto& rows = Rows<ItemTable>();
    // Fatal, since the loop indexes 14 rows. Each Id equals its position, so the Ids run from 0 to
    // 13.
    ASSERT_EQ(rows.size(), 14u);
    std::set<std::string> icons;
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(rows[i]->Id, i);
        EXPECT_FALSE(rows[i]->Name.empty() || rows[i]->Description.empty() || rows[i]->Icon.empty()) << i;
        icons.insert(rows[i]->Icon);
    }
    // The set drops repeats, so two items sharing a picture would leave 13 entries.
    EXPECT_EQ(icons.size(), 14u);
}

// Checks each row by its own guide type while gathering the steps of every type, then looks at the
// gathered steps for gaps. The order of the rows matters as well: level-start guides must not come
// after the pass-toy guide once the pass is unlocked.
TEST_F(TableContentTest, GuideStepsFitTheTutorial) {
    const auto& rows = Rows<GuideTable>();
    std::map<int, std::set<int>> steps;
    std::map<int, int> levelStart;  // level -> guide started there
    // Index of the first PassItem row; the row count stands for none seen yet, which every index
    // is below.
    size_t firstPassItem = rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = *rows[i];
        SCOPED_TRACE("Guide row " + std::to_string(r.Id));
        // The type is checked on both sides before it is cast to GuideType and used in the switch;
        // a value outside the range ends the test.
        ASSERT_GE(r.Type, 0);
        ASSERT_LT(r.Type, static_cast<int>(GuideType::Num));
        EXPECT_TRUE(steps[r.Type].insert(r.Step).second) << "step repeated";
        EXPECT_GE(r.GuideUIType, 1);
        EXPECT_LE(r.GuideUIType, 6);
        EXPECT_FALSE(r.Desc.empty());
        if (r.TriggerType == 1) {
            // emplace leaves an existing entry alone, so the iterator points at the guide first
            // seen for this level. Further steps of the same guide pass, a second guide on the
            // same level fails.
            auto [it, added] = levelStart.emplace(r.LevelId, r.Type);
            EXPECT_EQ(it->second, r.Type) << "two guides start at level " << r.LevelId;
            if (r.LevelId >= kPassUnlockLevel) {
                // Rows are visited in order, so this fails once a PassItem row has gone by: with
                // the first one at index 20, a level-start row at index 25 for such a level
                // compares 25 with 20.
                EXPECT_LT(i, firstPassItem) << "hidden behind the pass-toy guide";
            }
        }
        auto type = static_cast<GuideType>(r.Type);
        // The four boosters that are introduced when their level starts share these rules: the
        // guide has to start on the very level that unlocks the booster, and name that booster.
        auto booster = [&](int unlock, const char* name) {
            EXPECT_EQ(r.TriggerType, 1);
            EXPECT_EQ(r.LevelId, unlock);
            EXPECT_EQ(r.ItemUnlock, name);
            EXPECT_TRUE(r.GuideUIType == 4 || r.GuideUIType == 5);
        };
        switch (type) {
        case GuideType::Shuffle: booster(kUnlockShuffle, "Shuffle"); break;
        case GuideType::Hint: booster(kUnlockHint, "Hint"); break;
        case GuideType::Freeze: booster(kUnlockFreeze, "Freeze"); break;
        case GuideType::Undo: booster(kUnlockUndo, "Undo"); break;
        case GuideType::UnlockTime:
        // Both unlock guides follow the same rules and differ in the unlock level and the booster
        // name, which the flag selects.
        case GuideType::UnlockStorm: {
            bool time = type == GuideType::UnlockTime;
            EXPECT_EQ(r.LevelId, time ? kUnlockAddTime : kUnlockStorm);
            EXPECT_NE(r.TriggerType, 1) << "started by the level-start dialog";
            // The name in ItemUnlock is checked for rows of this UI type alone; it has to be the
            // booster or the Play button.
            if (r.GuideUIType == 3) {
                EXPECT_TRUE(r.ItemUnlock == (time ? "AddTime" : "Storm") || r.ItemUnlock == "Play");
            }
            break;
        }
        case GuideType::Addtime:
        case GuideType::Storm:
            EXPECT_NE(r.TriggerType, 1);
            EXPECT_EQ(r.ItemUnlock, type == GuideType::Addtime ? "AddTime" : "Storm");
            EXPECT_EQ(r.GuideUIType, 1);
            break;
        case GuideType::Rank:
            EXPECT_NE(r.TriggerType, 1);
            if (r.GuideUIType == 3) {
                EXPECT_EQ(r.ItemUnlock, "MainRankBtn");
            }
            break;
        case GuideType::SelectToy:
            EXPECT_EQ(r.TriggerType, 1);
            EXPECT_EQ(r.GuideUIType, 2);
            // These steps wait for a tap on a toy, so their level must be one where the board
            // takes taps while the guide is showing.
            EXPECT_TRUE(kTapLevels.count(r.LevelId)) << "level " << r.LevelId;
            break;
        case GuideType::Lightning:
        case GuideType::Clock:
            EXPECT_EQ(r.TriggerType, 1);
            EXPECT_TRUE(r.GuideUIType == 2 || r.GuideUIType == 6);
            EXPECT_TRUE(kTapLevels.count(r.LevelId)) << "level " << r.LevelId;
            break;
        case GuideType::OnMatch:
            EXPECT_EQ(r.TriggerType, 2);
            EXPECT_EQ(r.GuideUIType, 1);
            break;
        case GuideType::PassItem:
            EXPECT_TRUE(r.TriggerType != 1 && r.TriggerType != 2);
            EXPECT_TRUE(r.GuideUIType == 2 || r.GuideUIType == 6);
            // Keeps the lowest index, which is the first row met, even when the guide has several
            // steps.
            firstPassItem = std::min(firstPassItem, i);
            break;
        // Guide types not named above get the common checks at the top of the loop and the step
        // check below.
        default: break;
        }
    }
    for (int type = 0; type < static_cast<int>(GuideType::Num); ++type) {
        // Indexing the map creates an empty set for a type that had no rows; the fatal check
        // catches this before the first and last step are read.
        ASSERT_FALSE(steps[type].empty()) << "no steps for guide " << type;
        EXPECT_EQ(*steps[type].begin(), 1) << "guide " << type;
        // Steps are distinct and the smallest is 1, so a largest step equal to their number leaves
        // no room for a gap. Steps 1, 2 and 4 give 4 against a count of 3 and fail.
        EXPECT_EQ(*steps[type].rbegin(), static_cast<int>(steps[type].size())) << "gap in guide " << type;
    }
}

TEST_F(TableContentTest, DifficultyHasARowForEveryDesignedLevel) {
    const auto& slow = Rows<LevelDiffTable>();
    const auto& fast = Rows<LevelDiffForFastTable>();
    // Both sizes are checked before the loop, which reads the two tables side by side by index.
    ASSERT_EQ(slow.size(), static_cast<size_t>(kDesignedLevels));
    ASSERT_EQ(fast.size(), slow.size());
    for (int i = 0; i < kDesignedLevels; ++i) {
        // Row i of either table describes level i + 1, so a row out of place shows up as a wrong
        // Id.
        const auto& a = *slow[i];
        const auto& b = *fast[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(a.Id, i + 1);
        EXPECT_EQ(b.Id, i + 1);
        for (const auto* r : {&a.EaseStep, &b.EaseStep}) EXPECT_GE(*r, 1) << "every failure count is a multiple of 0";
        EXPECT_GT(a.EaseRateSlow, 0.0f);
        // Together with its neighbours this keeps the rates in the order 0 < slow <= fast < 1;
        // equal rates are allowed.
        EXPECT_LE(a.EaseRateSlow, a.EaseRateFast);
        EXPECT_LT(a.EaseRateFast, 1.0f);
        // The lower time is checked to be above 0, and the slow table's time is at least as long,
        // so both are positive.
        EXPECT_GT(b.AllUserTime, 0);
        EXPECT_LE(b.AllUserTime, a.AllUserTime) << "the fast table is the quicker one";
        EXPECT_GE(a.ExpLeftTime, 0);
        EXPECT_GE(b.ExpLeftTime, 0);
    }
}

TEST_F(TableContentTest, VersusTablesCoverEveryLevelRankAndStreak) {
    const auto& levels = Rows<PKLevelDiffTable>();
    ASSERT_EQ(levels.size(), static_cast<size_t>(kVersusLevels));
    for (int i = 0; i < kVersusLevels; ++i) {
        EXPECT_EQ(levels[i]->Id, i + 1);
        EXPECT_GT(levels[i]->FurtherPlayTime, 0);
        EXPECT_LE(levels[i]->FurtherPlayTime, levels[i]->FirstPlayTime);
        // With the lines above, the times keep 0 < further <= first < game length, so a later game
        // on a level may take the same time or less, and even the first one stays within a game.
        EXPECT_LT(levels[i]->FirstPlayTime, kVersusGameLength);
    }

    ExpectBands(Rows<PKRankRewardTable>(), 100);
    // A rank band has to give something, so type 0 is refused here.
    for (const auto& r : Rows<PKRankRewardTable>()) ExpectReward(r->Type, r->Amount, false, "PKRankReward " + std::to_string(r->Id));

    // Price in coins by streak level and keep number. emplace reports a pair that is already
    // there, which would give one keep two prices.
    std::map<std::pair<int, int>, int> cost;
    for (const auto& r : Rows<PKReviveCostTable>()) {
        EXPECT_TRUE(cost.emplace(std::make_pair(r->StackLevel, r->ReviveTime), r->Coin).second) << "repeated keep " << r->Id;
        EXPECT_GT(r->Coin, 0);
        EXPECT_TRUE(r->IsRVOpen == 0 || r->IsRVOpen == 1);
    }
    // A lost duel can take streak levels 2 to 5; the keep number is clamped to 1..3.
    for (int level = 2; level <= kTopStreakLevel; ++level)
        for (int keep = 1; keep <= 3; ++keep) {
            // Fatal, because the lookups below use operator[], which would quietly add a price of
            // 0 for a missing pair.
            ASSERT_TRUE(cost.count({level, keep})) << "no price to keep level " << level << " the " << keep << ". time";
            // The first keep has no earlier price to compare with. From the second on, keeping the
            // same level again costs at least as much as the time before.
            if (keep > 1) {
                int now = cost[{level, keep}], before = cost[{level, keep - 1}];
                EXPECT_GE(now, before);
            }
        }

    ExpectBands(Rows<RankRewardTable>(), 100);
    for (const auto& r : Rows<RankRewardTable>()) {
        int sum = 0;
        for (int v : {r->CashNum, r->ShuffleNum, r->HintNum, r->FreezeNum, r->AddtimeNum, r->UndoNum, r->StormNum}) {
            // No part may be negative, so the parts cannot cancel out and a sum above 0 means that
            // at least one of them is given. StorageNum is not counted, so it cannot carry a band
            // by itself.
            EXPECT_GE(v, 0);
            sum += v;
        }
        EXPECT_GT(sum, 0) << "band " << r->Id << " gives nothing";
    }

    const auto& names = Rows<NickNameTable>();
    EXPECT_GE(names.size(), 30u);
    std::set<std::string> distinct;
    for (const auto& r : names) {
        const std::string& n = r->NickName;
        // Counts characters and not bytes: in UTF-8 the bytes after the first of a character have
        // the form 10xxxxxx, which the mask turns into 0x80. The two bytes C3 A9 of one accented
        // letter count once.
        size_t characters = std::count_if(n.begin(), n.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_TRUE(characters >= 1 && characters <= 15) << "'" << n << "' does not fit the 15-character nick";
        EXPECT_TRUE(n.front() != ' ' && n.back() != ' ') << "'" << n << "'";
        EXPECT_TRUE(distinct.insert(n).second) << "repeated nick " << n;
    }
}

TEST_F(TableContentTest, CoinScalingTablesAreOrdered) {
    auto bought = GameTable::GetTable<UserTypeTable>()->GetElement(1);
    auto free = GameTable::GetTable<UserTypeTable>()->GetElement(2);
    // A missing key gives a null row, so both are checked before the loop reads them.
    ASSERT_TRUE(bought && free);
    for (const auto& r : {bought, free})
        for (const auto* range : {&r->DailyBonusRatio, &r->ChapterBonusRatio}) {
            // Each cell is a list holding a lower and an upper ratio. The size is checked first
            // because both entries are read by index; equal ends are allowed.
            ASSERT_EQ(range->size(), 2u) << "user type " << r->Id;
            EXPECT_GT((*range)[0], 0.0f);
            EXPECT_LE((*range)[0], (*range)[1]);
        }

    // Starts below 0 so that the first bound may be 0.
    int previous = -1;
    for (const auto& r : Rows<CashRewardAdjustTable>()) {
        // A walk that stops at the first matching row would never reach a row whose bound is no
        // higher than the one before, so equal bounds fail as well.
        EXPECT_GT(r->HintRatio, previous) << "the first-match walk expects ascending bounds";
        EXPECT_GT(r->RewardRatio, 0.0f);
        previous = r->HintRatio;
    }
    // The loop above passes when there are no rows, so emptiness needs its own check.
    ASSERT_FALSE(Rows<CashRewardAdjustTable>().empty());

    const auto& paid = Rows<PaidUserCoinMultiplierTable>();
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid[0]->TotalCostUSD, 0);
    EXPECT_FLOAT_EQ(paid[0]->PaidUserCoinMultiplier, 1.0f) << "a player who never paid keeps the plain coins";
    for (size_t i = 1; i < paid.size(); ++i) {
        // Spending thresholds have to rise strictly from 0, while the multiplier may stay the same
        // from one to the next but not drop.
        EXPECT_GT(paid[i]->TotalCostUSD, paid[i - 1]->TotalCostUSD);
        EXPECT_GE(paid[i]->PaidUserCoinMultiplier, paid[i - 1]->PaidUserCoinMultiplier);
    }
}

// Checks each row by itself first, then builds the shop as each of the four price groups sees it.
// Names and product ids have to be unique within one group's view; the same name may come back in
// another group.
TEST_F(TableContentTest, EveryPriceGroupHasACompleteShop) {
    const auto& rows = Rows<IapShopTable>();
    for (const auto& r : rows) {
        EXPECT_GE(r->ItemGroup, 0);
        EXPECT_LE(r->ItemGroup, 4);
        // Allows -2 and 0 to 7; -1 lies inside that range and is taken out separately.
        EXPECT_TRUE(r->Type >= -2 && r->Type <= 7 && r->Type != -1) << r->Name;
        EXPECT_TRUE(r->Kind == "consumable" || r->Kind == "nonconsumable" || r->Kind == "subscription") << r->Name;
        EXPECT_TRUE(r->Tag.empty() || r->Tag == "HOT" || r->Tag == "BEST") << r->Name;
    }
    for (int group = 1; group <= 4; ++group) {
        SCOPED_TRACE("price group " + std::to_string(group));
        // Rows of group 0 belong to every price group, so they are part of this list in all four
        // rounds. The pointers are borrowed from the table, which keeps the rows while the test
        // runs.
        std::vector<const IapShopElement*> active;
        for (const auto& r : rows)
            if (r->ItemGroup == 0 || r->ItemGroup == group) active.push_back(r.get());
        std::map<int, int> ofType;
        std::set<std::string> names, apple, google, amazon;
        // Collected in a pass of its own before the checks, so that an old price may refer to a
        // row that comes later in the table.
        std::set<float> prices;
        for (const auto* r : active) {
            ++ofType[r->Type];
            EXPECT_TRUE(names.insert(r->Name).second) << "two active rows named " << r->Name;
            if (r->Type != -2) prices.insert(r->Price);
        }
        float lastSale = 0;
        for (const auto* r : active) {
            SCOPED_TRACE(r->Name);
            // The restore entry is not sold, so it has no price, title or product id to check.
            if (r->Type == -2) continue;
            EXPECT_GT(r->Price, 0.0f);
            EXPECT_FALSE(r->ShowPrice.empty());
            EXPECT_FALSE(r->Title.empty());
            // The insert fails for an id already used in this group, the second half for an empty
            // one; the same holds for the other two stores.
            EXPECT_TRUE(apple.insert(r->ProductIdAppleStore).second && !r->ProductIdAppleStore.empty());
            EXPECT_TRUE(google.insert(r->ProductIdGooglePlay).second && !r->ProductIdGooglePlay.empty());
            EXPECT_TRUE(amazon.insert(r->ProductIdAmazon).second && !r->ProductIdAmazon.empty());
            if (r->OldPrice != 0.0f) {
                // A crossed-out price has to be the real price of some active row. The lookup
                // compares floats exactly, so both cells must read as the same value. An OldPrice
                // of 0 means there is none.
                EXPECT_TRUE(prices.count(r->OldPrice)) << "no active row priced " << r->OldPrice;
                EXPECT_GT(r->OldPrice, r->Price);
            }
            // Adds up counts, timed boosters and unlimited life, to tell whether the purchase
            // hands out anything at all. Types that are not asked for below may leave all of these
            // at 0.
            int grants = r->CashNum + r->ShuffleNum + r->HintNum + r->FreezeNum + r->UndoNum + r->AddtimeNum + r->StormNum +
                         r->AddtimeTime + r->StormTime + r->UnlimitedLife;
            if (r->Type == 0 || r->Type == 1 || r->Type == 2 || r->Type == 5) {
                EXPECT_GT(grants, 0);
            }
            if (r->Type == 0) {
                EXPECT_GT(r->CashNum, 0);
            }
            if (r->Type == 2) {
                // lastSale starts at 0 and rows keep the table's order, so sale prices 1.99, 4.99,
                // 4.99 would fail at the third row.
                EXPECT_GT(r->Price, lastSale) << "sale rows by ascending price";
                lastSale = r->Price;
            }
        }
        EXPECT_GE(ofType[5], 2) << "booster packs";
        EXPECT_GE(ofType[0], 2) << "coin packs";
        EXPECT_GE(ofType[2], 1) << "sale offers";
        EXPECT_EQ(ofType[-2], 1) << "restore entry";
        // Finds an active row by name and gives null when there is none; the fatal check after it
        // makes the dereferences further down possible.
        auto named = [&](const std::string& name) -> const IapShopElement* {
            for (const auto* r : active)
                if (r->Name == name) return r;
            return nullptr;
        };
        ASSERT_TRUE(named("beginner1") && named("noAd") && named("piggyBank") && named("goldenPass1") && named("goldenPass2"));
        EXPECT_EQ(named("beginner1")->Type, 1);
        EXPECT_EQ(named("noAd")->Type, 3);
        EXPECT_EQ(named("noAd")->NoAd, 1);
        EXPECT_EQ(named("goldenPass1")->Type, 7);
        EXPECT_EQ(named("goldenPass2")->Type, 7);
    }
}

TEST_F(TableContentTest, ChestsAndTheirPrizesFitEveryPlayer) {
    for (const auto& r : Rows<ChestTypeTable>()) {
        SCOPED_TRACE("chest " + std::to_string(r->Id));
        // The upper limit keeps chest codes, 100 plus the Id, from 101 to 199; an Id of 0 would
        // give 100, which ExpectReward does not read as a chest.
        EXPECT_TRUE(r->Id > 0 && r->Id < 100);
        EXPECT_TRUE(r->ImageType == 0 || r->ImageType == 1) << "pictures Chest0 and Chest1";
        ASSERT_FALSE(r->Type.empty());
        // Type and Amount are parallel lists: entry i of one belongs to entry i of the other, so
        // the loop needs equal lengths.
        ASSERT_EQ(r->Type.size(), r->Amount.size());
        for (size_t i = 0; i < r->Type.size(); ++i) ExpectReward(r->Type[i], r->Amount[i], false, "item " + std::to_string(i));
    }

    const auto& prizes = Rows<ChestRewardTable>();
    for (const auto& r : prizes) {
        SCOPED_TRACE("prize " + std::to_string(r->Id));
        EXPECT_TRUE(r->ChestType >= 0 && r->ChestType <= 2);
        EXPECT_GT(r->Weight, 0);
        EXPECT_TRUE(r->IsPaidUserIn == 0 || r->IsPaidUserIn == 1);
        EXPECT_TRUE(r->ItemGroup >= 1 && r->ItemGroup <= 4);
        EXPECT_GE(r->MinLevel, 0);
        int counts = r->HintNum + r->ShuffleNum + r->FreezeNum + r->UndoNum + r->AddtimeNum + r->StormNum + r->HintTime +
                     r->ShuffleTime + r->FreezeTime + r->UndoTime + r->AddtimeTime + r->StormTime;
        // Either coins or one of the counted or timed boosters will do. StorageNum is not among
        // them, so a prize of that alone counts as empty.
        EXPECT_TRUE(r->CashNum > 0.0f || counts > 0) << "an empty prize";
    }
    // Every chest kind, reward group and payer state finds a prize from the first levels on.
    for (int kind : {1, 2})
        for (int group = 1; group <= 4; ++group)
            for (bool paying : {false, true}) {
                // ChestType 0 fits both kinds. A paying player needs a row marked with
                // IsPaidUserIn 1, while a free player may get any row. A MinLevel of 0 or 1
                // passes, so a prize is there from the start in all 16 combinations.
                bool any = std::any_of(prizes.begin(), prizes.end(), [&](const auto& r) {
                    return (r->ChestType == 0 || r->ChestType == kind) && r->ItemGroup == group && r->MinLevel < 2 &&
                           (!paying || r->IsPaidUserIn == 1);
                });
                EXPECT_TRUE(any) << "kind " << kind << ", group " << group << (paying ? ", paying" : ", free");
            }

    const auto& stars = Rows<StarChestTable>();
    ASSERT_FALSE(stars.empty());
    for (size_t i = 0; i < stars.size(); ++i) {
        EXPECT_GT(stars[i]->ProgressLimit, 0);
        // The first row has no predecessor; the unsigned index minus 1 would wrap around.
        // Neighbouring limits may be equal.
        if (i) {
            EXPECT_GE(stars[i]->ProgressLimit, stars[i - 1]->ProgressLimit);
        }
    }
}

TEST_F(TableContentTest, DailyBonusCoversEveryBalance) {
    const auto& rows = Rows<DailyBonusTable>();
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        SCOPED_TRACE("daily bonus " + std::to_string(r->Id));
        EXPECT_GT(r->Weight, 0);
        EXPECT_TRUE(r->Type >= 0 && r->Type <= 7) << "the claim handles coins and RewardType 1 to 7";
        // Coin rewards are given in units of UnitCashNum and may be fractions, as long as the
        // product reaches 1. Other rewards are plain counts and need at least 1 themselves.
        EXPECT_GE(r->Reward * (r->Type == 0 ? GameConfig::UnitCashNum : 1), 1.0f) << "a prize of nothing";
        EXPECT_LT(r->HintRatioConditionFrom, r->HintRatioConditionTo);
    }
    // Samples from an empty purse to a very large one, with close pairs such as 300 and 301 or
    // 2999 and 3000 to catch a hole between two windows.
    for (float coins : {0.0f, 1.0f, 99.0f, 300.0f, 301.0f, 1000.0f, 2999.0f, 3000.0f, 100000.0f, 9999999.0f}) {
        bool fits = std::any_of(rows.begin(), rows.end(), [&](const auto& r) {
            // A window leaves out its lower end and includes its upper one, so windows that share
            // a bound have neither gap nor overlap there. A balance of 0 is covered only by a
            // window whose From is below 0.
            return r->HintRatioConditionFrom * GameConfig::UnitCashNum < coins &&
                   coins <= r->HintRatioConditionTo * GameConfig::UnitCashNum;
        });
        EXPECT_TRUE(fits) << coins << " coins fit no window";
    }
}

TEST_F(TableContentTest, BattlePassHasEveryStepOfEveryGroup) {
    const auto& rows = Rows<GoldenPassTable>();
    // reward group -> level group -> steps
    std::map<int, std::map<int, std::set<int>>> steps;
    std::map<std::pair<int, int>, int> keyNums;  // (level group, step) -> points of the pass track
    for (const auto& r : rows) {
        SCOPED_TRACE("pass row " + std::to_string(r->Id));
        // Reward groups 1 to 8 are the free track; adding 10 gives the matching group on the pass
        // track, so 3 and 13 belong together.
        bool paid = r->RewardGroup > 10;
        ASSERT_TRUE((r->RewardGroup >= 1 && r->RewardGroup <= 8) || (r->RewardGroup >= 11 && r->RewardGroup <= 18));
        EXPECT_TRUE(steps[r->RewardGroup][r->UserLevel].insert(r->PassLevel).second) << "repeated cell";
        // Compares two conditions, so it fails both ways: step 0 must not ask for points, and a
        // later step must not go without them.
        EXPECT_EQ(r->KeyNum > 0, r->PassLevel > 0) << "points are needed from step 1 on";
        if (paid && r->PassLevel == 0) {
            EXPECT_EQ(r->Type, static_cast<int>(InventoryItemType::PassPrivilege)) << "step 0 of the pass track is the pass";
        } else {
            // The free track may have steps without a reward, the pass track may not.
            ExpectReward(r->Type, r->Amount, !paid, "step " + std::to_string(r->PassLevel));
        }
        if (paid) keyNums[{r->UserLevel, r->PassLevel}] = r->KeyNum;
    }
    for (int group = 1; group <= 8; ++group) {
        SCOPED_TRACE("reward group " + std::to_string(group));
        // Fatal, because the next line reads the first entry of the map.
        ASSERT_FALSE(steps[group + 10].empty());
        // The map is ordered, so the first key is the lowest level group; a player who has just
        // unlocked the pass must already be inside it.
        EXPECT_LE(steps[group + 10].begin()->first, kPassUnlockLevel) << "a level group for new pass players";
        EXPECT_EQ(steps[group].size(), steps[group + 10].size()) << "the same level groups on both tracks";
        for (const auto& [level, passSteps] : steps[group + 10]) {
            // Indexing creates an empty set when the free track lacks this level group, and the
            // comparison then fails.
            const auto& freeSteps = steps[group][level];
            EXPECT_EQ(freeSteps, passSteps) << "level group " << level;
            EXPECT_EQ(*passSteps.begin(), 0);
            // Steps are distinct and start at 0, so the last one plus 1 equals their number when
            // none is missing. Steps 0, 1 and 3 give 4 against 3.
            EXPECT_EQ(*passSteps.rbegin() + 1, static_cast<int>(passSteps.size())) << "gap in the steps";
            EXPECT_LE(passSteps.size(), 32u);
        }
    }

    std::set<int> banks;
    for (const auto& r : Rows<GoldenPassBankTable>()) {
        banks.insert(r->Id);
        EXPECT_GT(r->BonusMax, 0);
        EXPECT_GT(r->BonusExchangeCount, 0);
    }
    EXPECT_TRUE(banks.count(1) && banks.count(2)) << "a bank for each pass group";

    const auto& toys = Rows<GoldenPassItemTable>();
    ASSERT_FALSE(toys.empty());
    std::set<std::string> ids;
    for (size_t i = 0; i < toys.size(); ++i) {
        // Ids follow the row positions, starting at 1, so a season number can be turned into a
        // row.
        EXPECT_EQ(toys[i]->Id, static_cast<int>(i) + 1) << "season numbers run from 1 without gaps";
        EXPECT_FALSE(toys[i]->ItemId.empty());
        EXPECT_TRUE(ids.insert(toys[i]->ItemId).second);
    }

    const auto& weights = Rows<GoldenPassWeightTable>();
    int total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        EXPECT_EQ(weights[i]->ItemPerLevel, static_cast<int>(i) + 1) << "the k-th row stands for k toys";
        EXPECT_GE(weights[i]->ItemCountWeight, 0);
        total += weights[i]->ItemCountWeight;
    }
    // Single weights may be 0, but not all of them. An empty table also ends with a total of 0 and
    // fails here.
    EXPECT_GT(total, 0);
}

TEST_F(TableContentTest, PopupOrderNamesTheSevenPopups) {
    const std::set<std::string> kinds = {"DailyRewardUI",     "OfferUI",           "RateUI",
                                         "GoldenPassStartUI", "GoldenPassFinishUI", "PKActivityStartUI",
                                         "PKActivityFinishUI"};
    const auto& rows = Rows<PopupOrderTable>();
    // The same number of rows as names, names from the set alone and no repeated key, which the
    // first test checks, together put each popup in the table exactly once.
    ASSERT_EQ(rows.size(), kinds.size());
    for (const auto& r : rows) {
        EXPECT_TRUE(kinds.count(r->Name)) << r->Name;
        EXPECT_TRUE(r->Eat == 0 || r->Eat == 1);
        // One order above 0 is enough; 0 stands for not being queued at that moment, and the loop
        // below rules out negative orders.
        EXPECT_GT(std::max({r->MainOrder, r->LevelStartOrder, r->NextLevelOrder, r->ForegroundOrder}), 0)
            << r->Name << " is never queued";
        for (int order : {r->MainOrder, r->LevelStartOrder, r->NextLevelOrder, r->ForegroundOrder}) EXPECT_GE(order, 0);
    }
}

} // namespace
