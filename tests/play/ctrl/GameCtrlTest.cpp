// The level controller: the tracking fingerprint, the level start with its life and failures,
// the pre-level boosters and the level's toy list.
#include <gtest/gtest.h>

#include <map>

#include "board/HintLogic.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackHelper.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "engine/Random.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/ToyItems.h"
#include "play/LevelFlowFixture.h"
#include "play/LevelSeamFakes.h"
#include "play/ctrl/GameCtrl.h"
#include "play/PlayScreens.h"
#include "shell/GameConfig.h"
#include "support/UIHarness.h"
#include "ui/NoticeUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace {

using GameCtrlTest = TestSupport::EngineTest;

// The fingerprint depends on PlayingLevel alone here: it changes when the level goes from 0 to 7,
// and the tracking helper must report the same text as the controller.
TEST_F(GameCtrlTest, TrackingHelperReadsThePlayingLevel) {
    EXPECT_EQ(GameCtrl::Instance().PlayingLevel, 0);
    EXPECT_EQ(GameCtrl::Instance().calcMd5(), "cfcd208495d565ef66e7dff9f98764da");

    GameCtrl::Instance().PlayingLevel = 7;
    EXPECT_EQ(GameCtrl::Instance().calcMd5(), "8f14e45fceea167a5a36dedd4bea2543");
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevel(), 7);
    EXPECT_EQ(TrackHelper::GetRunningPuzzleMd5(), "8f14e45fceea167a5a36dedd4bea2543");
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevelName(), "level_7");
    // StartLevel fixes the player level at 7. Moving PlayingLevel to 8 afterwards must not change
    // it, so events of a level keep the level they began with.
    TrackHelper::StartLevel(LevelKind::Regular);
    GameCtrl::Instance().PlayingLevel = 8;
    EXPECT_EQ(TrackHelper::GetPlayerLevel(), 7);
}

TEST_F(GameCtrlTest, ANewWorldStartsWithoutAPlayingLevel) {
    GameCtrl::Instance().PlayingLevel = 12;
    Engine::Singletons::ResetAll();
    // The helper is asked first, before the test itself touches the new controller, so it has to
    // cope right after the reset. Setting 3 below then shows that it follows the new controller
    // and not the one that held 12.
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevel(), 0);
    EXPECT_EQ(GameCtrl::Instance().PlayingLevel, 0);
    GameCtrl::Instance().PlayingLevel = 3;
    EXPECT_EQ(TrackHelper::GetRunningPuzzleLevel(), 3);
}

// Tags decide which groups a toy can be drawn from; one without tags can only be reached by its
// id.
nlohmann::json Toy(const std::string& id, std::vector<std::string> tags = {}) {
    return {{"id", id}, {"prefab", "Prefabs/Toys/" + id}, {"portrait", "toys/" + id}, {"type", "normal"}, {"tags", tags}};
}

/// Group "g" holds C, D, E; every random group holds A, C and D.
void InstallCatalogue() {
    std::vector<std::string> random;
    for (auto group : GameConfig::RandomGroups) random.emplace_back(group);
    // Adds every random group to the given tags, so with({"g"}) puts a toy in g and in all the
    // random groups.
    auto with = [&](std::vector<std::string> tags) {
        tags.insert(tags.end(), random.begin(), random.end());
        return tags;
    };
    // B and E are kept out of the random groups, which limits what a random goal can become. The
    // untagged lightning and extraTime have to exist because the special toys are looked up by
    // those ids.
    nlohmann::json doc = {{"items",
                           {Toy("A", with({})), Toy("B", {"base_group"}), Toy("C", with({"g"})), Toy("D", with({"g"})),
                            Toy("E", {"g"}), Toy("lightning"), Toy("extraTime")}}};
    std::vector<std::string> problems;
    auto catalogue = ToyItems::Parse(doc.dump(), &problems);
    // A failed assertion returns from here, so a catalogue that did not parse is never installed.
    ASSERT_TRUE(catalogue);
    ToyItems::Install(catalogue);
}

// The defaults give 3 goal toys and 6 board toys, the 9 that the weekly toy test counts from. The
// seed is fixed so that random picks repeat.
LevelData Level(int duration = 90, std::vector<LevelItem> goals = {{"A", 3}}, std::vector<LevelItem> board = {{"B", 6}}) {
    LevelData data;
    data.duration = duration;
    data.badge = "normal";
    data.goals = std::move(goals);
    data.board = std::move(board);
    data.randomSeed = 17;
    return data;
}

// What the level source does for a level: return a playable one, return nothing, return one with a
// duration of -5, or throw.
enum class File { Good, Missing, OutOfBounds, Unreadable };

// A world in which levels can really be started: real screens, a small toy catalogue, a level
// source driven by the files map and a spy in the provider slots. SetUp leaves the player at level
// 3 with 5 lives, and the tests change the files, the player or the spy before calling StartLevel.
class LevelStartTest : public TestSupport::UITest {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    // Make touches no controller, so it can run while the fixture is being constructed; Attach
    // waits for SetUp.
    std::shared_ptr<PlayTest::LevelServicesSpy> services = PlayTest::LevelServicesSpy::Make();
    static PlayerData& player() { return *DataMng::Instance().PlayerData; }
    // A level with no entry counts as Good, so a test lists only the levels that should fail.
    std::map<int, File> files;
    // Gets one entry per LevelStart event, so an empty list proves that no start was tracked.
    std::vector<int> startEnergy;

    // Lives inside the fixture because the listener keeps a pointer to it. The cast is to a
    // reference, so an event of another type would throw instead of being recorded wrongly.
    struct Spy {
        LevelStartTest* test;
        void On(const Orvane::Track::TrackEvent& e) {
            test->startEnergy.push_back(dynamic_cast<const LevelStartTrackEvent&>(e).StartEnergy);
        }
    } spy{this};

    void SetUp() override {
        UITest::SetUp();
        LevelFlowTest::ControllerWorld::OpenScreens();
        InstallCatalogue();
        LevelFlowTest::ControllerWorld::UseLevels([this](int lev) -> std::optional<LevelData> {
            switch (files.count(lev) ? files[lev] : File::Good) {
            case File::Missing: return std::nullopt;
            case File::OutOfBounds: return Level(-5);
            // Failing by exception takes a different way out of the source than an empty result,
            // and the start has to handle both.
            case File::Unreadable: throw std::runtime_error("the catalogue has no toy for \"!nogroup\"");
            default: return Level();
            }
        });
        Orvane::Track::TrackEventMng::Instance().AddEventListener(
            TrackEventType::LevelStart, Orvane::Track::TrackEventListener(&spy, &Spy::On));
        // Attach follows Init so that the spy is what the provider slots hold when the test
        // begins.
        ctrl().Init();
        services->Attach();
        startEnergy.clear();
        player().Life = 5;
        player().LostLifeTime = DateTimeUtil::Now();
        player().Level = 3;
    }
    void TearDown() override {
        // The level source captures this fixture, so it is dropped before the fixture goes. The
        // spy is released next, ahead of the base teardown.
        LevelFlowTest::ControllerWorld::Close();
        services.reset();
        UITest::TearDown();
    }
    void StartLevel(int level) {
        // The wait is bounded, so a start that hangs doesn't hang the test; the checks on the
        // state that follow show it. The extra 30 frames let the screens opened or closed by the
        // start settle.
        auto task = ctrl().startPuzzleByLevel(level);
        StepUntil([&] { return task.IsCompleted(); }, 100);
        Frames(30);
    }
    static std::vector<std::string> Stack() { return Orvane::UI::UIManager::Instance->GetStackUINames(); }
    static std::string NoticeText() {
        auto* n = dynamic_cast<NoticeUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::NoticeUI));
        // Empty when no notice is open, so a search for a message in it simply finds nothing.
        return n ? n->ShowMsg->text() : std::string();
    }
};

// One way to start a level and what must be left afterwards. The name becomes part of the test's
// name, and failNotice says whether the notice is the one about loading, since other refusals open
// a notice too.
struct StartCase {
    const char* name;
    int lives;
    bool unlimited;
    int level;
    File file;
    bool gaming;
    int livesAfter;
    std::vector<std::string> screens;
    bool failNotice;
};

class StartCaseTest : public LevelStartTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartCaseTest, StartsTakeALifeOnlyWhenTheLevelCanBePlayed) {
    const StartCase& c = GetParam();
    player().Life = c.lives;
    // Unlimited lives are an end time one hour ahead; a default DateTime stands for having none.
    player().UnlimitedLifeTime = c.unlimited ? DateTimeUtil::Now().AddSeconds(3600) : Orvane::DateTime();
    files = {{c.level, c.file}};
    StartLevel(c.level);
    EXPECT_EQ(ctrl().isGaming, c.gaming);
    EXPECT_EQ(player().getCurrentLife(), c.livesAfter);
    EXPECT_EQ(Stack(), c.screens);
    EXPECT_EQ(NoticeText().find("could not be loaded") != std::string::npos, c.failNotice) << NoticeText();
    if (c.gaming) {
        EXPECT_EQ(ctrl().PlayingLevel, c.level);
        EXPECT_TRUE(ctrl().IsPopupFinish);
        // The in-level screen runs its start sequence and starts the clock.
        EXPECT_EQ(ctrl().StateName(), "Running");
        // The event carries the lives held before the start took one: with 5 lives it reports 5
        // while 4 remain. Unlimited lives are reported as -1.
        EXPECT_EQ(startEnergy, std::vector<int>{c.unlimited ? -1 : c.lives});
    } else {
        EXPECT_EQ(ctrl().StateName(), "Idle");
        EXPECT_EQ(ctrl().PlayingLevel, 0);
        EXPECT_TRUE(startEnergy.empty());
    }
}

// Level 101 is one past the maximum of 100 that UseLevels sets, so it is refused without the
// loading message. Having no lives opens no screen at all, while unlimited lives start the level
// from 0 and leave the count at 0. The three file failures all keep the 5 lives.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartCaseTest,
    ::testing::Values(StartCase{"good", 5, false, 3, File::Good, true, 4, {"GameUI"}, false},
                      StartCase{"noLives", 0, false, 3, File::Good, false, 0, {}, false},
                      StartCase{"unlimitedLives", 0, true, 3, File::Good, true, 0, {"GameUI"}, false},
                      StartCase{"pastTheLastLevel", 5, false, 101, File::Good, false, 5, {"MainUI", "NoticeUI"}, false},
                      StartCase{"missingFile", 5, false, 3, File::Missing, false, 5, {"MainUI", "NoticeUI"}, true},
                      StartCase{"outOfBoundsFile", 5, false, 3, File::OutOfBounds, false, 5, {"MainUI", "NoticeUI"}, true},
                      StartCase{"unresolvableToys", 5, false, 3, File::Unreadable, false, 5, {"MainUI", "NoticeUI"}, true}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(LevelStartTest, AFailedStartLeavesTheNextStartWorking) {
    files = {{3, File::Missing}};
    StartLevel(3);
    ASSERT_FALSE(ctrl().isGaming);
    // With the entry gone level 3 is Good again, so the second try differs from the first only in
    // the file.
    files.clear();
    StartLevel(3);
    EXPECT_TRUE(ctrl().isGaming);
    EXPECT_EQ(player().getCurrentLife(), 4);

    // A second start while the level is in play is ignored.
    StartLevel(4);
    // Level 4 would load and a life is left to pay for it, so only the running level can be the
    // reason that both values stay put.
    EXPECT_EQ(ctrl().PlayingLevel, 3);
    EXPECT_EQ(player().getCurrentLife(), 4);
}

TEST_F(LevelStartTest, AFailureAfterTheLifeWasTakenGivesItBack) {
    // Waiting a frame before throwing makes the failure arrive while the start is suspended on the
    // popups, not straight from the call.
    services->PopUpIfNeeded_ = [](int) -> Engine::Task<void> {
        co_await Engine::NextFrame();
        throw std::runtime_error("popup table broken");
    };
    StartLevel(3);
    EXPECT_FALSE(ctrl().isGaming);
    // A start that succeeds from 5 lives leaves 4, so 5 here means the failed one cost nothing.
    EXPECT_EQ(player().getCurrentLife(), 5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainUI", "NoticeUI"}));
    services->PopUpIfNeeded_ = nullptr;
    StartLevel(3);
    EXPECT_TRUE(ctrl().isGaming);
    EXPECT_EQ(Stack().back(), "GameUI");
}

TEST_F(LevelStartTest, PreLevelAddTimeIsOnTheClockBeforeTheScreenAndPaidAfterThePopups) {
    // Keeps the start waiting at the popups until TrySetResult, so the state in between can be
    // checked. The lambda holds it by reference, so it must outlive the start task.
    Engine::TaskCompletionSource<void> popups;
    services->PopUpIfNeeded_ = [&](int trigger) -> Engine::Task<void> {
        EXPECT_EQ(trigger, 1);
        co_await popups.task();
    };
    player().Level = 20;  // the boosters are unlocked
    player().addItemNum(ItemType::AddTime, 1);
    player().addItemNum(ItemType::Storm, 1);
    ctrl().extraTime = true;
    ctrl().stormOnLevelStart = true;
    auto task = ctrl().startPuzzleByLevel(3);
    Frames(5);
    EXPECT_EQ(Stack(), std::vector<std::string>{"GameUI"});
    // Both clocks already carry the 30 extra while the booster is still in the inventory, because
    // payment waits for the popups.
    EXPECT_EQ(ctrl().timeMgr.displayDuration, ctrl().timeMgr.GetOriDisplayLevelDuration() + 30);
    EXPECT_EQ(ctrl().timeMgr.realDuration, ctrl().timeMgr.GetOriRealLevelDuration() + 30);
    EXPECT_EQ(player().getItemNum(ItemType::AddTime), 1) << "taken only after the popups";
    EXPECT_FALSE(ctrl().IsPopupFinish);
    popups.TrySetResult();
    StepUntil([&] { return task.IsCompleted(); });
    EXPECT_TRUE(ctrl().IsPopupFinish);
    EXPECT_EQ(player().getItemNum(ItemType::AddTime), 0);
    EXPECT_EQ(player().getItemNum(ItemType::Storm), 0);
    // Paying uses up the items but leaves both flags set; they are cleared only when payment
    // fails, as the next test shows.
    EXPECT_TRUE(ctrl().extraTime);
    EXPECT_TRUE(ctrl().stormOnLevelStart);
}

TEST_F(LevelStartTest, APreLevelBoosterNotPaidForIsDisarmed) {
    player().Level = 20;
    // With no boosters owned and no cash to buy them, payment can't succeed.
    player().Cash = 0;
    ASSERT_EQ(player().getItemNum(ItemType::AddTime), 0);
    ctrl().extraTime = true;
    ctrl().stormOnLevelStart = true;
    StartLevel(3);
    ASSERT_TRUE(ctrl().isGaming);
    EXPECT_FALSE(ctrl().extraTime);
    EXPECT_FALSE(ctrl().stormOnLevelStart);
    // The added time must not outlast the failed payment: both durations end at their original
    // values, and the cash stays at 0 instead of going negative.
    EXPECT_EQ(ctrl().timeMgr.displayDuration, ctrl().timeMgr.GetOriDisplayLevelDuration());
    EXPECT_EQ(ctrl().timeMgr.realDuration, ctrl().timeMgr.GetOriRealLevelDuration());
    EXPECT_EQ(player().Cash, 0);
}

TEST_F(LevelStartTest, ClockAndTapSwitches) {
    StartLevel(3);
    // StartLevel has already left the clock running, so this also checks that a second start call
    // keeps it in Running.
    ctrl().gameTimerStart();
    EXPECT_EQ(ctrl().StateName(), "Running");
    EXPECT_TRUE(ctrl().isGamingTouch);
    ctrl().gameTimerPause();
    EXPECT_EQ(ctrl().StateName(), "Paused");
    EXPECT_FALSE(ctrl().isGamingTouch);
    ctrl().gameTimerResume();
    // Quit is called with the clock resumed, so it has to stop a running level, not only a paused
    // one.
    ctrl().Quit();
    Frames(30);
    EXPECT_EQ(ctrl().StateName(), "Idle");
    EXPECT_TRUE(Stack().empty());
}

TEST_F(LevelStartTest, ToyListGoalsFirstThenBoardTriples) {
    ctrl().PlayingLevel = 5;
    // Board counts are cut down to whole triples: 7 of !g gives 6 and 2 of B gives none. Z is not
    // in the catalogue and adds nothing. With the goals that makes 3 + 6 + 6 + 3 = 18 toys.
    ctrl().curLevelData = Level(90, {{"A", 3}, {"?", 6}}, {{"!g", 7}, {"B", 2}, {"Z", 6}, {"B", 3}});
    auto first = ctrl().getLevelToysData();
    ASSERT_EQ(first.size(), 3u + 6u + 6u + 3u);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->index, static_cast<int>(i));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first[i]->id(), "A");
    for (int i = 3; i < 9; ++i) {
        EXPECT_TRUE(first[i]->isGoal);
        // The random goal is drawn once for all six toys, so they must share one id.
        EXPECT_EQ(first[i]->id(), first[3]->id());
        EXPECT_NE(first[i]->id(), "A") << "a random goal avoids the fixed goals";
    }
    // Each triple from the group is drawn on its own: the two may differ, but the three toys
    // within one must match or they could not be cleared together.
    for (int t = 0; t < 2; ++t) {
        const auto& id = first[9 + 3 * t]->id();
        EXPECT_TRUE(id == "C" || id == "D" || id == "E") << id;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(first[9 + 3 * t + k]->id(), id);
            EXPECT_FALSE(first[9 + 3 * t + k]->isGoal);
        }
    }
    // Position 15 comes right after 3 + 6 + 6 toys, which shows that neither the pair of B nor the
    // Z toys took a place.
    EXPECT_EQ(first[15]->id(), "B");

    // The same level and seed must give the same list again, random picks included.
    auto again = ctrl().getLevelToysData();
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i]->id(), first[i]->id()) << i;
}

TEST_F(LevelStartTest, WeeklyToysFollowTheLevelToysWhileThePassTakesThem) {
    ctrl().PlayingLevel = 5;
    ctrl().curLevelData = Level();
    // Only an unlocked pass with room left and a count above zero adds toys: 9 + 3 = 12. Each of
    // the other rows changes one condition and stays at 9.
    struct Case {
        bool unlocked, full;
        int count;
        size_t expected;
    } cases[] = {{true, false, 3, 12}, {true, false, 0, 9}, {true, true, 3, 9}, {false, false, 3, 9}};
    for (const Case& c : cases) {
        services->GoldenPassIsUnlock = [&] { return c.unlocked; };
        services->GoldenPassIsBonusFull = [&] { return c.full; };
        services->GoldenPassItemId = [] { return std::string("E"); };
        services->GoldenPassItemCount = [&] { return c.count; };
        auto list = ctrl().getLevelToysData();
        ASSERT_EQ(list.size(), c.expected) << c.unlocked << c.full << c.count;
        // The body runs only for the list of 12. Pass toys start at 9, right after the level's
        // own, and carry on the index without a gap.
        for (size_t i = 9; i < list.size(); ++i) {
            EXPECT_EQ(list[i]->id(), "E");
            EXPECT_EQ(list[i]->index, static_cast<int>(i));
            EXPECT_FALSE(list[i]->isGoal);
        }
    }
}

TEST_F(LevelStartTest, SpecialToysAndPassPoints) {
    auto toys = ctrl().AddSpecialItems(SpecialItemType::Clock, 2);
    ASSERT_EQ(toys.size(), 2u);
    EXPECT_EQ(toys[1]->id(), "extraTime");
    // Indexes count from 0 within the added toys, so the second of two clocks has index 1.
    EXPECT_EQ(toys[1]->index, 1);
    EXPECT_TRUE(toys[1]->isSpecial);
    EXPECT_EQ(ctrl().CreateSpecialToy(SpecialItemType::Lightning, 4)->id(), "lightning");

    bool doubled = true;
    // The flag is captured by reference, so flipping it below changes the answer without setting
    // the function again.
    services->GoldenPassIsInWeeklyDoubleTime = [&] { return doubled; };
    ctrl().AddGoldenPassScore();
    doubled = false;
    ctrl().AddGoldenPassScore();
    // The first call adds 2 in double time and the second adds 1, which makes 3.
    EXPECT_EQ(ctrl().goldenPassScore, 3);
}

} // namespace
