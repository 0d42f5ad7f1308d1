// The level and star chests: due and progress, the weighted draw, the grant in one save, the queue
// and the fixed chest contents.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/AudioMng.h"
#include "data/RecordTestSupport.h"
#include "data/records/DataMng.h"
#include "data/tables/ChestRewardTable.h"
#include "data/tables/ChestTypeTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/StarChestTable.h"
#include "engine/Animator.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "home/ChestWidgets.h"
#include "home/ChestLogic.h"
#include "home/RewardBoxLogic.h"
#include "home/RewardLayoutManager.h"
#include "shell/LogicMng.h"
#include "play/ctrl/GameCtrl.h"

using RecordTest::FileReplacements;
using RecordTest::TrackRecorder;

namespace {

// Tab-separated column names, 20 in all. ChestRows writes its cells in this same order, so a
// column added or moved here needs the same change there.
const char* kChestHeader =
    "Id\tChestType\tWeight\tCashNum\tHintNum\tShuffleNum\tFreezeNum\tUndoNum\tAddtimeNum\tStormNum\tIsPaidUserIn\t"
    "StorageNum\tHintTime\tShuffleTime\tFreezeTime\tUndoTime\tAddtimeTime\tStormTime\tItemGroup\tMinLevel\n";

/// One "ChestReward" row; the columns not named are 0.
struct Row {
    // Tests fill this with designated initializers, which must follow the declaration order.
    // Moving a field can stop the rows below from compiling. The order differs from the header's,
    // which is fine because ChestRows places each value itself.
    int id, chestType = 0, weight = 1;
    float cash = 0;
    // Three fields here and above do not start at 0. Weight 1, paid 1 and group 2 make a bare row
    // a candidate for the fixture's default player, whether or not that player has paid.
    int hint = 0, shuffle = 0, paid = 1, group = 2, minLevel = 0;
    int freeze = 0, undo = 0, addtime = 0, storm = 0, hintTime = 0, shuffleTime = 0, freezeTime = 0, undoTime = 0,
        addtimeTime = 0, stormTime = 0;
};

std::shared_ptr<ChestRewardTable> ChestRows(const std::vector<Row>& rows) {
    std::string text = kChestHeader;
    for (const Row& r : rows) {
        // One cell for each header column, in header order and not in the order of the struct. The
        // literal "0" fills StorageNum, which Row has no field for.
        const std::vector<std::string> cells{
            std::to_string(r.id),       std::to_string(r.chestType),  std::to_string(r.weight),
            std::to_string(r.cash),     std::to_string(r.hint),       std::to_string(r.shuffle),
            std::to_string(r.freeze),   std::to_string(r.undo),       std::to_string(r.addtime),
            std::to_string(r.storm),    std::to_string(r.paid),       "0",
            std::to_string(r.hintTime), std::to_string(r.shuffleTime), std::to_string(r.freezeTime),
            std::to_string(r.undoTime), std::to_string(r.addtimeTime), std::to_string(r.stormTime),
            std::to_string(r.group),    std::to_string(r.minLevel)};
        // Tabs go between cells and a newline after the last, so the text ends with a complete
        // row.
        for (size_t i = 0; i < cells.size(); ++i) text += cells[i] + (i + 1 < cells.size() ? "\t" : "\n");
    }
    auto table = std::make_shared<ChestRewardTable>();
    table->ParseText(text);
    return table;
}

// Row ids count from 1, so limits[0] belongs to id 1. An empty list leaves a table with a header
// and no rows.
std::shared_ptr<StarChestTable> StarRows(const std::vector<int>& limits) {
    std::string text = "Id\tProgressLimit\n";
    for (size_t i = 0; i < limits.size(); ++i) text += std::to_string(i + 1) + "\t" + std::to_string(limits[i]) + "\n";
    auto table = std::make_shared<StarChestTable>();
    table->ParseText(text);
    return table;
}

// Reduces a box to type and count pairs and keeps their order, so comparing two prizes also
// compares the order of their rewards.
std::vector<std::pair<RewardType, int>> Prize(const RewardBoxData& box) {
    std::vector<std::pair<RewardType, int>> out;
    for (const auto& r : box.rewardList) out.emplace_back(r.type, r.count);
    return out;
}

// Supplies a chest logic whose tables and random source are set by the test. The tables are
// replaced through public members, so a case can swap in its own rows and leave the rest of the
// setup alone.
class ChestLogicTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        // The coin scale reads the payer multipliers.
        LoadTables();
        Player().Save();
        // One row open to both chest kinds, so tests about progress and saving can open a chest
        // without caring what it pays.
        logic.ChestRewardRows = ChestRows({{.id = 1, .cash = 1}});
        logic.StarChestRows = StarRows({15, 20, 25});
        // Replaces the random source: it logs the bound it was asked for and returns the number
        // chosen by the test. That makes a draw repeatable and lets a test check the total weight
        // as well as the row.
        logic.RandomRange = [this](int bound) {
            bounds.push_back(bound);
            return nextRandom;
        };
    }
    void TearDown() override {
        GameTable::Reset();
        RecordFixture::TearDown();
    }
    // Looks the player up at each call instead of keeping a reference, so it follows the manager
    // if the record object is replaced.
    PlayerData& Player() { return *DataMng::Instance().PlayerData; }

    RewardBoxLogic logic;
    int nextRandom = 0;
    std::vector<int> bounds;
};

TEST_F(ChestLogicTest, LevelChestDueAndProgressFollowTheCountedLevels) {
    struct Case {
        const char* name;
        int got, level;
        bool dueAtStart;
        int gotAfterOpening, nextDueLevel;
    } cases[] = {
        {"ten cleared, kept over a start-up", 0, 11, true, 10, 21},
        {"five levels beyond stay counted", 10, 25, true, 20, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from default values, since the previous case has moved the count and
        // the level.
        Player().ReadMembers(Player().DefaultMembers());
        Player().ChapterGotLevel = c.got;
        Player().Level = c.level;
        // Start-up must leave a count that is already set as it is. In the first case that keeps
        // 0, so the chest for the first ten levels is still owed.
        logic.Init();
        ASSERT_EQ(Player().ChapterGotLevel, c.got);
        ASSERT_EQ(GameCtrl::Instance().checkRewardForLevel(), c.dueAtStart);
        logic.giveRewardBox(ChestType::Chapter);
        // Opening adds exactly 10 to the count and does not jump to the current level. With 10
        // counted at level 25 it becomes 20, and the levels past 20 go toward the next chest.
        EXPECT_EQ(Player().ChapterGotLevel, c.gotAfterOpening);
        // Level n means n - 1 levels are cleared. With 10 counted, level 20 has 19 cleared, 9 more
        // than counted, so nothing is due; level 21 makes it 10.
        Player().Level = c.nextDueLevel - 1;
        EXPECT_FALSE(GameCtrl::Instance().checkRewardForLevel());
        Player().Level = c.nextDueLevel;
        EXPECT_TRUE(GameCtrl::Instance().checkRewardForLevel());
    }
    Player().ChapterGotLevel = 0;
    Player().Level = 10;
    EXPECT_FALSE(GameCtrl::Instance().checkRewardForLevel());
}

TEST_F(ChestLogicTest, StartUpSetsOnlyAnUnsetLevelChestCount) {
    struct Case {
        int got, level, expected;
    } cases[] = {{-1, 15, 10}, {-1, 1, 0}, {-1, 10, 0}, {-1, 11, 10}, {-1, 21, 20}, {0, 11, 0}, {0, 12, 0}, {20, 25, 20}};
    for (const Case& c : cases) {
        Player().ChapterGotLevel = c.got;
        Player().Level = c.level;
        FileReplacements replaced;
        logic.Init();
        EXPECT_EQ(Player().ChapterGotLevel, c.expected) << c.got << " at " << c.level;
        // One write is expected in each case, also where the count does not change.
        EXPECT_EQ(replaced.Of("PlayerData.dat"), 1);
        EXPECT_EQ(ReadRecordFile("PlayerData")["ChapterGotLevel"], c.expected);
    }
}

TEST_F(ChestLogicTest, StarChestUsesTheClampedRowSpendsItAndReportsIt) {
    TrackRecorder track;
    track.Listen("StarChestReward");
    Player().StarRewardGotLevel = 5;
    Player().StarCount = 30;
    Player().Save();
    // Only three limits exist but the progress stands at 5, so the last row, 25, applies.
    EXPECT_EQ(logic.StarChestLimit(), 25);
    logic.giveRewardBox(ChestType::Star);
    // The limit is subtracted and the rest kept: 30 - 25 leaves 5 stars toward the next chest.
    EXPECT_EQ(Player().StarCount, 5);
    EXPECT_EQ(Player().StarRewardGotLevel, 6);
    ASSERT_EQ(track.Of("StarChestReward").size(), 1u);
    EXPECT_EQ(track.Of("StarChestReward")[0]["StarLimit"], 25);
}

TEST_F(ChestLogicTest, OpeningGrantsProgressesAndQueuesInOneSave) {
    TrackRecorder track;
    track.Listen("LevelChestReward");
    logic.ChestRewardRows = ChestRows({{.id = 1, .cash = 0.5f, .hint = 2, .shuffle = 1}});
    Player().Cash = 7;
    Player().ChapterGotLevel = 20;
    Player().Level = 31;
    Player().Save();
    // Created after the save above, so that the setup's own write is not counted and the expected
    // single write belongs to the opening.
    FileReplacements replaced;
    logic.giveRewardBox(ChestType::Chapter);
    EXPECT_EQ(replaced.Of("PlayerData.dat"), 1);
    auto saved = ReadRecordFile("PlayerData");
    // A cash cell of 0.5 pays 50 coins here, added to the 7 already held. Reading the file instead
    // of the live player shows that the grant and the progress went out in the same write.
    EXPECT_EQ(saved["Cash"], 57);
    EXPECT_EQ(saved["ChapterGotLevel"], 30);
    EXPECT_EQ(Player().HintNum(), 2);
    EXPECT_EQ(Player().ShuffleNum(), 1);
    auto records = track.Of("LevelChestReward");
    ASSERT_EQ(records.size(), 1u);
    // The claim number is taken after the progress moves: 30 counted levels are three chests of
    // ten.
    EXPECT_EQ(records[0]["ClaimCount"], 3);
    EXPECT_EQ(records[0]["RewardCash"], 50);
    ASSERT_TRUE(logic.checkHasNewReward());
    // Opening both grants the prize and queues a box describing it. Popping removes that box, so
    // the second pop below comes back empty.
    auto box = logic.PopNewRewardBoxData();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->type, ChestType::Chapter);
    EXPECT_EQ(Prize(*box), (std::vector<std::pair<RewardType, int>>{
                               {RewardType::Cash, 50}, {RewardType::Shuffle, 1}, {RewardType::Hint, 2}}));
    EXPECT_FALSE(logic.PopNewRewardBoxData());
}

TEST_F(ChestLogicTest, NoCandidateChangesNothing) {
    TrackRecorder track;
    track.Listen("LevelChestReward");
    track.Listen("StarChestReward");
    // The row sits in group 3 while the test player draws from group 2, so neither chest finds a
    // candidate.
    logic.ChestRewardRows = ChestRows({{.id = 1, .cash = 1, .group = 3}});
    Player().ChapterGotLevel = 0;
    Player().Level = 11;
    // Both chests are otherwise reachable, with ten levels cleared and 40 stars against a limit of
    // at most 25. The missing candidate is what stops them.
    Player().StarCount = 40;
    Player().Save();
    auto before = Player().GetJObject();
    FileReplacements replaced;
    logic.giveRewardBox(ChestType::Chapter);
    logic.giveRewardBox(ChestType::Star);
    EXPECT_EQ(replaced.Of("PlayerData.dat"), 0);
    // Compares the whole record, so a star spent or a level counted without a prize would show up
    // as well.
    EXPECT_EQ(Player().GetJObject(), before);
    EXPECT_TRUE(track.seen.empty());
    EXPECT_FALSE(logic.checkHasNewReward());
}

TEST_F(ChestLogicTest, TheWeightedDrawFollowsItsWalk) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int r;
        int drawn;
        int bound;
    } cases[] = {
        {"r 0 first", {{.id = 1, .weight = 5}, {.id = 2, .weight = 5}}, 0, 1, 10},
        {"r 5 first", {{.id = 1, .weight = 5}, {.id = 2, .weight = 5}}, 5, 1, 10},
        {"r 6 second", {{.id = 1, .weight = 5}, {.id = 2, .weight = 5}}, 6, 2, 10},
        {"r 9 second", {{.id = 1, .weight = 5}, {.id = 2, .weight = 5}}, 9, 2, 10},
        {"single row", {{.id = 1, .weight = 3}}, 2, 1, 3},
        {"all weights 0", {{.id = 1, .weight = 0}, {.id = 2, .weight = 0}}, 0, 1, 0},
        {"later weight 0 never", {{.id = 1, .weight = 2}, {.id = 2, .weight = 0}}, 1, 1, 2},
        {"other kind skipped", {{.id = 1, .chestType = 2, .weight = 5}, {.id = 2, .chestType = 1, .weight = 5}}, 0, 2, 5},
        {"MinLevel strict", {{.id = 1, .weight = 5, .minLevel = 11}, {.id = 2, .weight = 5, .minLevel = 10}}, 0, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Row> rows = c.rows;
        // Each row gives as many hints as its id, so the prize names the drawn row.
        for (Row& r : rows) r.hint = r.id;
        logic.ChestRewardRows = ChestRows(rows);
        // Fixed at 11 for the strict level case: a row with MinLevel 11 is left out and one with
        // 10 is let in.
        Player().Level = 11;
        nextRandom = c.r;
        // The cases share one log, so it is emptied to hold just the bound of this draw.
        bounds.clear();
        auto box = logic.getRandomRewardByChestType(ChestType::Chapter);
        ASSERT_TRUE(box);
        EXPECT_EQ(Prize(*box), (std::vector<std::pair<RewardType, int>>{{RewardType::Hint, c.drawn}}));
        // The bound is the summed weight of the candidates alone, so rows of the other chest kind
        // or above the level do not count. A sum of 0 must skip the random call and take the first
        // candidate.
        if (c.bound > 0) EXPECT_EQ(bounds, std::vector<int>{c.bound});
        else EXPECT_TRUE(bounds.empty());
    }
}

TEST_F(ChestLogicTest, GroupAndPayerChooseTheCandidates) {
    struct Case {
        int plan, group;
    } plans[] = {{1, 2}, {2, 1}, {3, 4}, {0, 3}, {5, 3}};
    for (const Case& c : plans) {
        SetRemote({{"TimeItemPlan", c.plan}});
        EXPECT_EQ(RewardBoxLogic::GetGroup(), c.group) << "plan " << c.plan;
    }
    // Clears the plan. A missing plan is not the same as an explicit 0, which gave group 3: the
    // rows below belong to group 2 and are drawn.
    SetRemote(nlohmann::json::object());
    logic.ChestRewardRows = ChestRows({{.id = 1, .weight = 100, .hint = 1, .paid = 0}, {.id = 2, .weight = 1, .hint = 2}});
    // A payer loses the row with paid 0 in spite of its weight of 100. Both random numbers then
    // land on the second row, recognisable by its 2 hints.
    Player().IsBought(true);
    for (int r : {0, 1}) {
        nextRandom = r;
        auto box = logic.getRandomRewardByChestType(ChestType::Star);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->rewardList.at(0).count, 2);
    }
    Player().IsBought(false);
    // A player who has not paid may draw from both rows, and 0 falls in the first one, which gives
    // 1 hint.
    nextRandom = 0;
    EXPECT_EQ(logic.getRandomRewardByChestType(ChestType::Star)->rewardList.at(0).count, 1);
}

TEST_F(ChestLogicTest, ThePrizeFollowsTheColumnOrderAndTheCoinScale) {
    // A different value in each reward column, so a swapped or dropped column shows up as a wrong
    // count.
    logic.ChestRewardRows = ChestRows({{.id = 1, .cash = 0.33f, .hint = 2, .shuffle = 1, .freeze = 3, .undo = 4,
                                        .addtime = 5, .storm = 6, .hintTime = 7, .shuffleTime = 8, .freezeTime = 9,
                                        .undoTime = 10, .addtimeTime = 11, .stormTime = 12}});
    auto box = logic.getRandomRewardByChestType(ChestType::Chapter);
    ASSERT_TRUE(box);
    // The order is fixed by the draw code and matters to the comparison. Counted rewards put
    // shuffle before hint and undo after storm, while the timed ones run hint, shuffle, freeze,
    // undo, addtime, storm. The 0.33 in the cash column pays 35 coins and not 33.
    EXPECT_EQ(Prize(*box), (std::vector<std::pair<RewardType, int>>{
                               {RewardType::Cash, 35},
                               {RewardType::Shuffle, 1},
                               {RewardType::Hint, 2},
                               {RewardType::Freeze, 3},
                               {RewardType::AddTime, 5},
                               {RewardType::Storm, 6},
                               {RewardType::Undo, 4},
                               {RewardType::UnlimitedHint, 7},
                               {RewardType::UnlimitedShuffle, 8},
                               {RewardType::UnlimitedFreeze, 9},
                               {RewardType::UnlimitedUndo, 10},
                               {RewardType::UnlimitedAddtime, 11},
                               {RewardType::UnlimitedStorm, 12},
                           }));
}

TEST_F(ChestLogicTest, TheQueueGivesTheNewestFirstAndOpensNothingWhenEmpty) {
    bool ran = false;
    // With nothing queued the callback is not run at all, so a caller cannot rely on it as a
    // signal that the check is finished.
    logic.CheckAndOpenUINewBoxReward([&] { ran = true; });
    EXPECT_FALSE(ran);
    logic.PushNewRewardBoxData({ChestType::Chapter, {}});
    logic.PushNewRewardBoxData({ChestType::Star, {}});
    // The box pushed last comes out first, which makes this a stack for a caller that pushes
    // several.
    EXPECT_EQ(logic.PopNewRewardBoxData()->type, ChestType::Star);
    EXPECT_EQ(logic.PopNewRewardBoxData()->type, ChestType::Chapter);
    EXPECT_FALSE(logic.checkHasNewReward());
}

TEST_F(ChestLogicTest, FixedChestContentsAndPictures) {
    ChestLogic chests;
    const auto& rows = GameTable::GetTable<ChestTypeTable>()->GetAllElement();
    ASSERT_FALSE(rows.empty());
    const auto& row = rows.front();
    auto rewards = chests.GetRewards(row->Id);
    // Types and amounts are parallel lists. Where their lengths differ, the surplus entries of the
    // longer one are ignored.
    ASSERT_EQ(rewards.size(), std::min(row->Type.size(), row->Amount.size()));
    for (size_t i = 0; i < rewards.size(); ++i) EXPECT_EQ(rewards[i].count, row->Amount[i]);
    EXPECT_TRUE(chests.GetRewards(987654).empty());
    // An unknown id yields the base picture type 10, the same value a known row with an ImageType
    // of 0 would give.
    EXPECT_EQ(chests.GetChestTypeById(987654), 10);
    EXPECT_EQ(chests.GetChestTypeById(row->Id), row->ImageType + 10);
    // Ids above 100 are looked up with 100 taken off, so a row's id plus 100 leads to the same
    // picture.
    EXPECT_EQ(chests.GetChestTypeById(row->Id + 100), row->ImageType + 10);
    // 100 is not above 100: it is looked up as it stands.
    EXPECT_EQ(chests.GetChestTypeById(100), GameTable::GetTable<ChestTypeTable>()->HaveElement(100)
                                                ? GameTable::GetTable<ChestTypeTable>()->GetElement(100)->ImageType + 10
                                                : 10);
}

} // namespace

namespace {

class ChestBarTest : public ChestLogicTest {
protected:
    void SetUp() override {
        ChestLogicTest::SetUp();
        // A second logic object, separate from the fixture's own member and reached through the
        // shared manager. It has to be in place before a bar is used.
        LogicMng::Instance().RewardBoxLogic = std::make_shared<RewardBoxLogic>();
        // A single limit of 50 stars makes the fractions easy to follow: 40 stars are 0.8 of the
        // bar.
        LogicMng::Instance().RewardBoxLogic->StarChestRows = StarRows({50});
    }
    void TearDown() override {
        // The manager outlives the test, so the object is released here and not left for the next
        // one to find.
        LogicMng::Instance().RewardBoxLogic.reset();
        ChestLogicTest::TearDown();
    }
    template <class W>
    W* Bar() {
        auto* bar = Engine::GameObject::Create("Bar")->AddComponent<W>();
        // The template keyword is needed because the type of bar depends on W; without it the
        // angle bracket would be parsed as a comparison.
        bar->anim = bar->gameObject()->template AddComponent<Engine::Animator>();
        // Both states are added under the names the widget plays, so that the play history can
        // record them.
        bar->anim->AddState("boxidle", 1);
        bar->anim->AddState("mainbox", 1);
        return bar;
    }
    /// Runs a fill animation; returns the frames it took.
    int RunFill(ChestBarWidget* bar, int from, int to) {
        auto task = bar->PlayAnim(from, to);
        int frames = 0;
        // Stops at the widget's own done flag. The limit of 100 frames turns an animation that
        // never ends into a failed check instead of a hang. If the flag is already set on return
        // from PlayAnim, the result is 0.
        while (!bar->fillDone && frames < 100) {
            Engine::EngineLoop::Step(1.0f / 30.0f);
            ++frames;
        }
        EXPECT_TRUE(task.IsCompleted());
        return frames;
    }
};

TEST_F(ChestBarTest, TheLevelBarShowsTheLevelsClearedAndTheDueChest) {
    auto* bar = Bar<ChapterChestWidget>();
    Player().ChapterGotLevel = 10;
    Player().Level = 14;
    bar->updateInfo();
    // Level 14 has 13 cleared, 3 of the 10 beyond the count, so progress is 0.3. The shown fill is
    // not the bare progress: 0.07 + 0.86 * 0.3 = 0.328, and a full bar gives 0.93.
    EXPECT_NEAR(bar->fillValue, 0.328f, 1e-5f);
    EXPECT_EQ(bar->anim->PlayHistory().back(), "boxidle");
    Player().Level = 21;
    bar->updateInfo();
    EXPECT_NEAR(bar->fillValue, 0.93f, 1e-5f);
    // At level 21 ten levels are cleared beyond the count, so the chest is due and the box
    // switches from its idle state.
    EXPECT_EQ(bar->anim->PlayHistory().back(), "mainbox");
}

TEST_F(ChestBarTest, FillAnimationsTakeSixteenStepsOrStopWhenFull) {
    auto* level = Bar<ChapterChestWidget>();
    Player().ChapterGotLevel = 10;
    EXPECT_EQ(RunFill(level, 12, 13), 16);
    // Each step covers a fifteenth of the distance from 0.2 to 0.3, and 16 are taken, so the bar
    // ends one step past its target.
    EXPECT_NEAR(level->progress, 0.2f + 16 * 0.1f / 15, 1e-5f);
    EXPECT_NEAR(level->progress, 0.3067f, 1e-4f);

    auto* star = Bar<StarChestWidget>();
    // Starts at 40 of 50, or 0.8, and asks for more than the bar holds. The check counts in
    // fifteenths of the remaining 0.2. Rounding decides whether the fifteenth or sixteenth step
    // reaches 1, hence the loose limit on frames.
    const int frames = RunFill(star, 40, 60);
    const float step = 0.2f / 15;
    EXPECT_GE(star->progress, 1.0f);
    EXPECT_LT(star->progress - step, 1.0f) << "it stops at the first step that fills it";
    EXPECT_LE(frames, 16);

    auto* full = Bar<StarChestWidget>();
    EXPECT_EQ(RunFill(full, 50, 60), 0) << "a full bar takes no step";
}

TEST_F(ChestBarTest, FillAnimationsTickTheirSounds) {
    auto& audio = AudioMng::Instance();
    audio.isMuteSound = false;
    Player().ChapterGotLevel = 10;
    struct Case {
        ChestBarWidget* bar;
        bool startSound;
    };
    // Both bars are built before the loop starts. The flag states whether the bar plays a sound as
    // it begins; the star bar does and the level bar does not.
    for (auto [bar, startSound] : {Case{Bar<ChapterChestWidget>(), false}, Case{Bar<StarChestWidget>(), true}}) {
        // Emptied for each bar, so an entry found afterwards comes from this fill and not from the
        // one before.
        audio.soundName2NextPlayTime.clear();
        RunFill(bar, 12, 13);
        EXPECT_EQ(audio.soundName2NextPlayTime.count("booster_appear"), startSound ? 1u : 0u);
        EXPECT_EQ(audio.soundName2NextPlayTime.count("progress_bar_fill"), 1u);
    }
    // The audio manager is shared by the whole test program, so it is muted again for whatever
    // runs next.
    audio.isMuteSound = true;
}

} // namespace

namespace {

TEST_F(ChestLogicTest, ThePresentationManagerKeepsItsTargetsAndRunsItsCompletionOnce) {
    auto* manager = Engine::GameObject::Create("RewardLayout")->AddComponent<RewardLayoutManager>();
    EXPECT_EQ(RewardLayoutManager::instance, manager);
    auto* level = Engine::GameObject::Create("Level")->transform();
    auto* life = Engine::GameObject::Create("Life")->transform();
    EXPECT_FALSE(manager->HasCollectTargets());
    // Two of the four targets are null here, and the manager still counts as having targets.
    manager->initCollector(level, life, nullptr, nullptr);
    EXPECT_TRUE(manager->HasCollectTargets());
    int runs = 0;
    manager->setCompleteAction([&] { ++runs; });
    manager->onComplete();
    // The action is used up by the first call, so a repeated completion must not run it again.
    manager->onComplete();
    EXPECT_EQ(runs, 1);
    // Destroyed at once and not at the end of a frame, because the next line expects the static
    // pointer to be cleared already.
    Engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(RewardLayoutManager::instance, nullptr);
}

} // namespace
