// The in-level screen on the real board: the start sequence as a trace on the virtual clock, match
// reactions, the debug storm key, the bolt pool, and a level played to the win by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/BoardWorld.h"
#include "board/OutlineCameraComponent.h"
#include "core/event/YarvEventManager.h"
#include "core/util/AudioMng.h"
#include "engine/Debug.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "data/tables/GoldenPassItemTable.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/ToyItems.h"
#include "play/LevelFlowFixture.h"
#include "play/LevelSeamFakes.h"
#include "play/ctrl/GameCtrl.h"
#include "play/PlayScreens.h"
#include "play/screen/StarCollectWidget.h"
#include "shell/AppConfig.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"
#include "play/screen/GameGoalView.h"
#include "play/screen/GameUI.h"
#include "play/screen/GroundBottomView.h"
#include "play/guide/GuideLogic.h"
#include "engine/ParticleSystem.h"
#include "play/screen/GroundTopView.h"
#include "play/screen/TargetItem.h"
#include "play/ctrl/TimerLogic.h"
#include "shell/YarvEventName.h"
#include "levels/LevelSourceFake.h"

using namespace Engine;
using namespace BoardTest;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// Runs the real GameUI on the real board while a fake stands in for the level controller. The
// fake's hooks read the flags below, so a test steers a level by setting popupsDone, gaming,
// paused and the like. In the other direction the hooks and two event handlers call Mark, which
// leaves the order of things in trace and their virtual times in at.
class GameUITest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        // The controller keeps using this fixture's fake until TearDown lends it nullptr, so the
        // loan has to be in place before a test opens the screen.
        GameCtrl::Instance().LendPlay(&play);
        GameUI::RegisterTemplate();
        auto& l = play;
        l.isPopupFinish_ = [this] { return popupsDone; };
        l.isGaming_ = [this] { return gaming; };
        l.isPause_ = [this] { return paused; };
        l.extraTime_ = [this] { return extraTime; };
        l.stormOnLevelStart_ = [this] { return storm; };
        // "spawn" is marked when the screen asks for the level's toys, which makes it the start of
        // the gaps that the tests measure up to "clock".
        l.levelToys_ = [this] {
            Mark("spawn");
            UseCubes(toys);
            return toys;
        };
        // "goals" is marked here and not by the goal view: it enters the trace if a goal card is
        // already showing when the clock starts. A trace of spawn, goals, clock therefore proves
        // that the cards came before the clock. The hook also flips gaming and paused, since the
        // fake has no state of its own for them.
        l.gameTimerStart_ = [this] {
            if (ui && ui->goalView->GetFirst()) Mark("goals");
            Mark("clock");
            gaming = true;
            paused = false;
        };
        l.gameTimerPause_ = [this] { paused = true; };
        l.gameTimerResume_ = [this] { paused = false; };
        l.addExtraTime_ = [this](int s) { added += s; };
        l.addGoldenPassScore_ = [this] { ++pass; };
        l.goldenPassScore_ = [this] { return pass; };
        l.finish_ = [this] { Mark("finish"); };
        l.lastChanceSlot_ = [this] { Mark("slotFail"); };
        l.winContinuityItems_ = [this] {
            auto list = Toys(streak);
            UseCubes(list);
            return list;
        };
        // The streak level is half the number of reward letters: "LK" is level 1, "LLKK" level 2
        // and "LLLKKK" level 3.
        l.winContinuityLevel_ = [this] { return static_cast<int>(streak.size() / 2); };
        // The requested number becomes a string of that many L letters, so 3 asks Toys for "LLL"
        // and 0 for an empty list.
        l.outOfRewardLightnings_ = [this](int n) {
            auto list = Toys(std::string(static_cast<size_t>(n), 'L'));
            UseCubes(list);
            return list;
        };
        l.isUndoGuideLevel_ = [this] { return undoGuide; };
        l.isFreezing_ = [this] { return freezing; };
        // Both events enter the trace under their own names, between the marks of the hooks, so a
        // test can compare calls and events in one ordered list.
        for (auto name : {YarvEventName::GuideGameUI, YarvEventName::OnMatchToy})
            YarvEventManager::Instance().RegisterEventMessage(
                name, YarvEventHandle(this, [this, name](BaseEventParams*) { Mark(std::string(name)); }));
    }
    // The order matters: the handlers go first because they write into trace, then the controller
    // gives up its pointer to play, a member that dies with the fixture. Sound and debug settings
    // are static or shared, so they are put back here, and the board world closes last.
    void TearDown() override {
        YarvEventManager::Instance().UnRegisterAllEventMessage();
        GameCtrl::Instance().LendPlay(nullptr);
        services.reset();
        AudioMng::Instance().isMuteSound = true;
        AudioMng::Instance().soundName2NextPlayTime.clear();
        AppConfig::debugMode = debugWas;
        BoardWorld::TearDown();
    }

    // trace keeps repeats and their order, while at keeps just the latest time of a mark. Reading
    // at[...] for a missing mark would insert 0, so the tests wait on at.count first.
    void Mark(const std::string& what) {
        trace.push_back(what);
        at[what] = Time::time();
    }
    /// Opens the screen for a level of letter-kind toys and runs it until the clock starts.
    /// Opens the screen and steps until `until` holds (the clock started by default).
    GameUI* OpenLevel(const std::string& kinds) { return OpenLevelUntil(kinds, [this] { return at.count("clock") > 0; }); }
    // The toys are set before Init because the start sequence fetches them through the levelToys_
    // hook. The wait covers up to 2000 steps of 0.02 s, which is 40 s of virtual time.
    GameUI* OpenLevelUntil(const std::string& kinds, const std::function<bool()>& until) {
        toys = Toys(kinds);
        ui = Open("UI/GameUI")->GetComponent<GameUI>();
        ui->Init(nullptr);
        StepUntil(until, 2000, 0.02f);
        return ui;
    }
    void LoadTables() {
        auto task = GameTable::ForceInit("Table");
        // The load is asynchronous, so the frames are stepped until the task completes; Result
        // then brings out an error of the load, if there was one.
        StepUntil([&] { return task.IsCompleted(); });
        ASSERT_NO_THROW(task.Result());
    }
    /// Names of the sounds asked for since the last call.
    static std::vector<std::string> Sounds() {
        // The audio manager's table of next play times, keyed by sound name, serves as the record
        // of requests. A sound asked for twice since the last call thus appears once.
        auto& audio = AudioMng::Instance();
        std::vector<std::string> names;
        for (const auto& [name, until] : audio.soundName2NextPlayTime)
            // Not the board's own: toys landing, the storm's bolts.
            if (name.rfind("Impact", 0) != 0 && name.rfind("LightningBoltFire", 0) != 0) names.push_back(name);
        audio.soundName2NextPlayTime.clear();
        // Sound is unmuted here, so a test calls Sounds once before the action it measures: that
        // call drops older names and gets the recording going. TearDown mutes again.
        audio.isMuteSound = false;
        // Sorting makes the result independent of the order of requests. The match sound test
        // relies on it: "Collect2" sorts ahead of "LightningBoltCollect" and is found at index 0.
        std::sort(names.begin(), names.end());
        return names;
    }
    // An entry of the board's list can outlive its toy and then yields null, so the entries that
    // still hold a toy are counted instead of taking the list's size.
    int BoardCount() const {
        int n = 0;
        for (auto& r : board->toys) n += r.get() ? 1 : 0;
        return n;
    }

    // Read when the fixture is constructed, before a test can change the flag, so that TearDown
    // can restore it.
    const bool debugWas = AppConfig::debugMode;
    PlayTest::FakeLevelPlay play;
    std::shared_ptr<PlayTest::LevelServicesSpy> services = PlayTest::LevelServicesSpy::Make();
    // By default nothing holds a start back: the popups are done and no booster is armed. gaming
    // and paused describe a level whose clock has not started; the gameTimerStart_ hook turns both
    // over.
    bool popupsDone = true, gaming = false, paused = true, extraTime = false, storm = false, undoGuide = false,
         freezing = false;
    /// The win-streak reward toys of the next start, as kind letters.
    std::string streak;
    int added = 0, pass = 0;
    std::vector<ToyDataPtr> toys;
    std::vector<std::string> trace;
    std::map<std::string, double> at;
    GameUI* ui = nullptr;
};

TEST_F(GameUITest, StartSequenceWaitsForPopupsThenDealsGoalsAndStartsTheClockLast) {
    LogCapture log;
    popupsDone = false;
    toys = Toys("AAAbbbccc");
    ui = Open("UI/GameUI")->GetComponent<GameUI>();
    ui->Init(nullptr);
    // 1.2 s pass with the popups open, far more than the 0.2 s delay expected after their release.
    // An empty trace therefore shows that the popups hold the start and not the delay.
    Frames(60, 0.02f);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(BoardCount(), 0);

    popupsDone = true;
    double released = Time::time();
    // The wait ends in the step that marks "clock", and the trace is read right after it.
    // "GuideGameUI" must therefore be sent in that same step.
    StepUntil([this] { return at.count("clock") > 0; }, 2000, 0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"spawn", "goals", "clock", "GuideGameUI"}));
    EXPECT_GE(at["spawn"] - released, 0.2 - 1e-6);
    // The start animation runs before the clock.
    EXPECT_GE(at["clock"] - at["spawn"], 0.5 - 1e-6);
    EXPECT_EQ(BoardCount(), 9);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_EQ(log.Count("<color=green>GameUI-->startGame</color>"), 1u);
    EXPECT_EQ(log.Count("<color=green>GameUI-->restartGame</color>"), 1u);
}

// With the undo tutorial, a streak, extra time and the storm all switched on, the steps must run
// one after another. Each step is recognised by something visible on the screen or in the rules,
// and the time it was first seen is compared.
TEST_F(GameUITest, TheUndoToyTheStreakTheBoostersAndTheClockComeInThatOrder) {
    LoadTables();
    undoGuide = extraTime = storm = true;
    streak = "LK";
    toys = Toys("AAAbbbcccdddeee");
    ui = Open("UI/GameUI")->GetComponent<GameUI>();
    // Bolts are added as children of the toy image, which may have other children already, so the
    // storm is recognised by growth over this count.
    const int boltsBefore = ui->toyRawImage->transform()->childCount();
    ui->Init(nullptr);
    std::map<std::string, double> first;
    // Keeps the first sighting only; the conditions stay true over many frames and would otherwise
    // move the time on.
    auto seen = [&first](const std::string& what, bool now) {
        if (now && !first.count(what)) first[what] = Time::time();
    };
    StepUntil([&] {
        seen("undo", !logic->targetIndexList.empty());
        seen("streak", ui->steakAnim->gameObject()->activeSelf());
        seen("addTime", ui->extraTimeText->gameObject()->activeSelf());
        seen("storm", ui->toyRawImage->transform()->childCount() > boltsBefore);
        return at.count("clock") > 0;
    }, 3000, 0.02f);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_LT(first["undo"], first["streak"]) << "a toy stands in the row before the reward toys come";
    // The streak takes 1.75 + 0.4 + 0.25 = 2.4 s. The 0.03 s of slack covers the sampling, which
    // sees a change up to one 0.02 s frame late.
    EXPECT_GE(first["addTime"] - first["streak"], 1.75 + 0.4 + 0.25 - 0.03) << "the streak runs to its end first";
    EXPECT_GE(first["storm"] - first["addTime"], 1.3 + 1.3 - 0.03) << "the storm waits for the add-time label";
    EXPECT_GT(at["clock"], first["storm"]);
}

TEST_F(GameUITest, ARetryRunsTheWholeStartSequenceAgainOnTheOpenScreen) {
    OpenLevel("AAAbbb");
    Frames(60, 0.02f);
    ASSERT_TRUE(GameCtrl::Instance().Screen());
    trace.clear();
    at.clear();
    // The fake does not end a level by itself, so the flags are set back by hand to those of a
    // level that has not started.
    gaming = false;
    paused = true;
    popupsDone = false;
    toys = Toys("AAAbbbccc");
    // Goes through the screen registered with the controller, as a retry does, and not through a
    // new Init on the opened object.
    GameCtrl::Instance().Screen()->RestartGame();
    Frames(30, 0.02f);
    EXPECT_TRUE(trace.empty()) << "the retry waits for its own popups";
    EXPECT_EQ(BoardCount(), 0) << "the board was cleared";
    popupsDone = true;
    StepUntil([this] { return at.count("GuideGameUI") > 0; }, 2000, 0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"spawn", "goals", "clock", "GuideGameUI"}));
    EXPECT_EQ(BoardCount(), 9);
    EXPECT_EQ(ui->goalView->targetItems[0]->count, 3);
}

// Two starts wait for the same popups, and closing them could wake both. Only the later one may go
// on: the toy list must hold 9 toys, not the first start's 6 plus 9.
TEST_F(GameUITest, AStartLeftWaitingGivesWayToTheNextOne) {
    // The first start never saw its popups close (its level start failed); the screen opens again.
    popupsDone = false;
    toys = Toys("AAAbbb");
    ui = Open("UI/GameUI")->GetComponent<GameUI>();
    ui->Init(nullptr);
    Frames(20, 0.02f);
    toys = Toys("AAAbbbccc");
    ui->Init(nullptr);
    Frames(20, 0.02f);
    popupsDone = true;
    StepUntil([this] { return at.count("GuideGameUI") > 0; }, 2000, 0.02f);
    // Two more seconds give an abandoned start time to show itself by a second spawn or clock
    // mark.
    Frames(100, 0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"spawn", "goals", "clock", "GuideGameUI"})) << "one spawn, one clock";
    EXPECT_EQ(BoardCount(), 9);
    EXPECT_EQ(logic->toyDataList.size(), 9u);
}

// Extra time lengthens the gap between spawn and clock to at least 0.5 + 1.3 + 1.3 = 3.1 s. The
// storm strikes three triples, so 12 - 9 = 3 toys are left on the board.
TEST_F(GameUITest, ArmedBoostersAnimateBeforeTheClock) {
    struct Case {
        bool extraTime, storm;
        double minGap;
        int boardLeft;
    };
    LoadTables();
    for (const Case& c : {Case{false, false, 0.5, 12}, Case{true, false, 0.5 + 1.3 + 1.3, 12},
                          Case{false, true, 0.5, 3}}) {
        SCOPED_TRACE(testing::Message() << c.extraTime << c.storm);
        extraTime = c.extraTime;
        storm = c.storm;
        trace.clear();
        at.clear();
        OpenLevel("AAAbbbcccddd");
        EXPECT_GE(at["clock"] - at["spawn"], c.minGap - 1e-6);
        Frames(100, 0.02f);
        EXPECT_EQ(BoardCount(), c.boardLeft);
        // The screen is taken away and two frames run before the next case opens its own, so two
        // screens do not work on one board.
        ui->gameObject()->SetActive(false);
        Engine::Destroy(ui->gameObject());
        Frames(2);
    }
}

// The reactions are called directly, without tapping a row together. The matched toys themselves
// therefore stay on the board, and a change in the count comes from the reaction alone.
TEST_F(GameUITest, MatchReactionsFollowTheToyKind) {
    OpenLevel("AAAbbbcccLK");
    Frames(60, 0.02f);
    Toy* lightning = BoardToy('L');
    Toy* clock = BoardToy('K');
    ASSERT_TRUE(lightning && clock);

    trace.clear();
    // Forget lets the task run on without being awaited. What is checked on the next lines must
    // have happened before the reaction first paused.
    ui->onGameMatch({clock}, {}).Forget();
    EXPECT_EQ(added, GameUI::ClockAddTime);
    EXPECT_EQ(trace, std::vector<std::string>{"OnMatchToy"});

    // A lightning toy strikes one more triple off the board before the match is announced.
    int before = BoardCount();
    trace.clear();
    // Unlike the clock toy, the lightning announces its match after the strikes, so the trace is
    // still empty at this point.
    ui->onGameMatch({lightning}, {}).Forget();
    EXPECT_TRUE(trace.empty());
    // isSelect is set on a struck toy while it is still in the board's list. Three of them are
    // counted before a frame has passed, so a player cannot tap a toy that a bolt is about to
    // take.
    int untappable = 0;
    for (auto& r : board->toys) untappable += r.get() && r->isSelect ? 1 : 0;
    EXPECT_EQ(untappable, 3) << "the struck toys leave the board physics at once";
    StepUntil([this] { return !trace.empty(); }, 500, 0.02f);
    Frames(20, 0.02f); // the last struck toy leaves 0.35 s after its bolt
    EXPECT_EQ(before - BoardCount(), 3);

    // A plain triple shows an effect that goes back to its pool after 3 s and is reused.
    trace.clear();
    ui->onGameMatch({BoardToy('b'), BoardToy('b', 1), BoardToy('b', 2)}, {1, 2, 3}).Forget();
    EXPECT_EQ(trace, std::vector<std::string>{"OnMatchToy"});
    EXPECT_TRUE(ui->effectPool.empty());
    Transform* effects = ui->matchEffect->transform()->parent();
    // A new effect is added behind its siblings, so the last child is the one just played.
    Vector3 burst = effects->GetChild(effects->childCount() - 1)->position();
    // The match position passed in is that of toys raised by layoutOffsetY. Taking the offset off
    // gives the slot itself, where the burst has to appear.
    Vector3 slot = Vector3{1, 2, 3} - board->targetView->layoutOffsetY;
    EXPECT_NEAR(burst.x, slot.x, 1e-4);
    EXPECT_NEAR(burst.y, slot.y, 1e-4) << "at the slot, below the raised row toys";
    EXPECT_NEAR(burst.z, slot.z, 1e-4);
    // 160 frames are 3.2 s, just past the 3 s after which the effect returns to the pool.
    Frames(160, 0.02f);
    ASSERT_EQ(ui->effectPool.size(), 1u);
    GameObject* copy = ui->effectPool.front();
    EXPECT_FALSE(copy->activeSelf());
    // The pooled copy must be the one that plays: the pool is empty again and the same object is
    // active, so no new one was made.
    ui->playMatchEffect({});
    EXPECT_TRUE(ui->effectPool.empty());
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(GameUITest, EachMatchReactionPlaysItsSounds) {
    OpenLevel("AAAbbbcccLK");
    Frames(60, 0.02f);
    struct Case {
        std::vector<Toy*> group;
        std::vector<std::string> others;
    };
    // others lists what is expected beside the Collect sound, whose number varies and is checked
    // on its own. The lightning toy is the case with a second sound.
    const std::vector<Case> cases = {
        {{BoardToy('K')}, {}},
        {{BoardToy('L')}, {"LightningBoltCollect"}},
        {{BoardToy('b'), BoardToy('b', 1), BoardToy('b', 2)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.size());
        ASSERT_TRUE(c.group[0]);
        // Drops the sounds of the start and of the previous case.
        Sounds();
        ui->onGameMatch(c.group, {}).Forget();
        std::vector<std::string> played = Sounds();
        ASSERT_EQ(played.size(), c.others.size() + 1) << testing::PrintToString(played);
        // "Collect{0}" with 1 to 3.
        EXPECT_TRUE(played[0] == "Collect1" || played[0] == "Collect2" || played[0] == "Collect3") << played[0];
        EXPECT_EQ(std::vector<std::string>(played.begin() + 1, played.end()), c.others);
        // 1.2 s let the reaction run out, so that its late sounds do not count for the next case.
        Frames(60, 0.02f);
    }
}

// The two b toys make no triple, so the bolts have to take the three A toys, which are the goal.
// Since the toys never pass through the row, the storm itself must update the goal card and report
// the win, exactly once.
TEST_F(GameUITest, AStormThatStrikesTheLastGoalsShowsThemDoneAndWinsTheLevel) {
    // No other kind has a triple: the lightning's storm takes the goal toys.
    OpenLevel("AAAbbL");
    Frames(60, 0.02f);
    trace.clear();
    ui->onGameMatch({BoardToy('L')}, {}).Forget();
    // After 0.1 s the card shows its check mark, well before the match is announced.
    Frames(5, 0.02f);
    EXPECT_TRUE(ui->goalView->targetItems[0]->check->activeSelf()) << "the card follows the count";
    StepUntil([this] { return at.count("OnMatchToy") > 0; }, 500, 0.02f);
    Frames(30, 0.02f);
    EXPECT_EQ(logic->goalsDic[0].second, 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "finish"), 1) << "no row settle comes to find the win";
}

// The time left already contains the booster: 150 s against a level time of 120 s. The bar shows
// 2:00 until the flying "+30" label reaches it and then 2:30, so the player sees the seconds
// arrive.
TEST_F(GameUITest, TheAddTimeBoosterShowsTheLevelTimeWithoutItsSecondsUntilTheLabelArrives) {
    LoadTables();
    auto& l = play;
    l.leftTime_ = [] { return 150.0f; }; // the controller added the booster's 30 s already
    l.realLeftTime_ = [] { return 150.0f; };
    l.oriDisplayDuration_ = [] { return 120.0f; };
    l.oriRealDuration_ = [] { return 120.0f; };
    extraTime = true;
    // Holding the popups open stops the sequence before the label, so the 2:00 must already come
    // from the preparation.
    popupsDone = false;
    toys = Toys("AAAbbb");
    ui = Open("UI/GameUI")->GetComponent<GameUI>();
    ui->Init(nullptr);
    Frames(10, 0.02f);
    Text* time = ui->topView->timeText;
    EXPECT_EQ(time->text(), "2:00") << "from the preparation step on";
    popupsDone = true;
    Sounds();
    StepUntil([this] { return ui->extraTimeText->gameObject()->activeSelf(); }, 500, 0.02f);
    EXPECT_EQ(ui->extraTimeText->text(), "+30");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ExtraTime"});
    // Measured from the label's appearance to its landing effect: 1.3 s held and 0.94 s of flight
    // make 2.24 s.
    const double shown = Time::time();
    StepUntil([this] { return ui->extraTimeEffect->activeSelf(); }, 500, 0.02f);
    EXPECT_NEAR(Time::time() - shown, 1.3 + 0.94, 0.05) << "held, then flown";
    EXPECT_EQ(time->text(), "2:30");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"extraTimeDing"});
    EXPECT_FALSE(ui->extraTimeImage->gameObject()->activeSelf());
    Vector3 label = ui->extraTimeNode->transform()->position();
    Vector3 clock = time->transform()->position();
    // The label ends on the countdown text, whatever the layout puts there, so the two positions
    // are compared and no fixed numbers are used.
    EXPECT_NEAR(label.x, clock.x, 1e-2);
    EXPECT_NEAR(label.y, clock.y, 1e-2);
    EXPECT_EQ(at.count("clock"), 0u);
    StepUntil([this] { return at.count("clock") > 0; }, 500, 0.02f);
    EXPECT_FALSE(ui->extraTimeEffect->activeSelf());
}

TEST_F(GameUITest, AClockToyAddsTenSecondsAtOnceAndCountsTheCountdownUpOverASecond) {
    auto& l = play;
    // The hooks add the seconds collected so far, so the time left jumps from 65 to 75 as soon as
    // addExtraTime_ is called. What the bar shows in between is the count-up alone.
    l.leftTime_ = [this] { return 65.0f + static_cast<float>(added); };
    l.realLeftTime_ = [this] { return 65.0f + static_cast<float>(added); };
    OpenLevel("AAAbbbK");
    Frames(10, 0.02f);
    Text* time = ui->topView->timeText;
    EXPECT_EQ(time->text(), "1:05");
    ParticleSystem* burst = ui->topView->timeParticle;
    EXPECT_FALSE(burst->isPlaying()) << "the clock's burst waits for a bonus";
    ui->onGameMatch({BoardToy('K')}, {}).Forget();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(added, GameUI::ClockAddTime) << "at once";
    EXPECT_EQ(trace.back(), "OnMatchToy") << "the count-up is not awaited";
    // The text must be between 1:05 and 1:15 here. Either end value would mean that the count had
    // not begun or that the bar had written the real time over it.
    Frames(25, 0.02f); // half-way: the bar's own updates do not overwrite the count
    EXPECT_NE(time->text(), "1:05");
    EXPECT_NE(time->text(), "1:15");
    // 52 frames in all make 1.04 s, just past the one second of counting.
    Frames(27, 0.02f);
    EXPECT_EQ(time->text(), "1:15");
    EXPECT_FALSE(ui->topView->pauseTimeCount) << "the bar writes the countdown again";
    Frames(60, 0.02f);
    EXPECT_FALSE(burst->isPlaying()) << "the burst is over, not looping";
}

// With 65.2 s left the toy makes it 75.2 s. Half a second of play brings that to 74.7 s, which
// reads 1:14, while the count-up aims at 1:15. When the level stops in the middle, the bar has to
// end on the time really left.
TEST_F(GameUITest, AClockCountUpEndingOnAStoppedLevelShowsTheTimeLeftNotMore) {
    // The count-up shows from + 10 while the clock runs on; a level paused or won meanwhile must
    // not keep that higher number in its bar.
    struct Case {
        const char* name;
        std::function<void()> stop;
    };
    const std::vector<Case> cases = {
        {"paused", [this] { ui->pauseGame(); }},
        {"won", [this] { gaming = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double left = 0;
        added = 0;
        auto& l = play;
        // The clock hook takes the frame time off left, so time passes here only while the screen
        // runs its clock; after the stop it stays at 74.7 s.
        l.clockFrame_ = [&](float dt) { left -= dt; };
        l.leftTime_ = [&] { return static_cast<float>(left + added); };
        l.realLeftTime_ = [&] { return static_cast<float>(left + added); };
        gaming = false;
        paused = true;
        // Without this the second case would find the first case's mark and go on before its retry
        // had started the clock.
        at.erase("clock");
        // The first case opens the screen and the second restarts the level on it.
        if (!ui) {
            OpenLevel("AAAbbbK");
        } else {
            toys = Toys("AAAbbbK");
            GameCtrl::Instance().Screen()->RestartGame();
            StepUntil([this] { return at.count("clock") > 0; }, 2000, 0.02f);
        }
        // Set once the clock has started, because frames that ran during the start could already
        // have taken time off.
        left = 65.2;
        ui->onGameMatch({BoardToy('K')}, {}).Forget();
        Frames(25, 0.02f); // half a second of play: 74.7 s left
        c.stop();
        Frames(60, 0.02f);
        EXPECT_FALSE(ui->topView->pauseTimeCount);
        EXPECT_EQ(ui->topView->timeText->text(), "1:14") << "74.7 s left, not the counted 1:15";
    }
}

TEST_F(GameUITest, AWeeklyToyAddsAPassPointAndShowsTheCounter) {
    LoadTables();
    const auto& seasons = GameTable::GetTable<GoldenPassItemTable>()->GetAllElement();
    ASSERT_FALSE(seasons.empty());
    OpenLevel("AAAbbb");
    EXPECT_FALSE(ui->weeklyIcon->gameObject()->activeSelf());

    // The toy gets its own copy of the item. Changing the id and type on the original would alter
    // an item that other toys may share.
    auto item = std::make_shared<ToyItem>(*board->toys.front()->toyItem);
    // A weekly toy earns a point if its id is the collectible of the season, so the id is read
    // from the loaded table.
    item->id = seasons.front()->ItemId;
    item->type = "weekly";
    Toy* weekly = board->toys.front().get();
    weekly->toyItem = item;
    trace.clear();
    Sounds();
    ui->onGameMatch({weekly}, {4, 5, 6}).Forget();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"WeeklyItemCollect"});
    EXPECT_EQ(pass, 1);
    EXPECT_TRUE(ui->weeklyIcon->gameObject()->activeSelf());
    EXPECT_EQ(ui->weeklyCount->text(), "1");
    EXPECT_EQ(ui->weeklyIconAnim->PlayHistory().back(), "collect");
    // The parent already has five children; the match adds one match effect and one collect
    // effect.
    ASSERT_EQ(ui->weeklyCollectEffect->transform()->parent()->childCount(), 5u + 2u) << "a match and a collect effect";
    EXPECT_EQ(trace, std::vector<std::string>{"OnMatchToy"});
    // No plain triple effect for a weekly toy.
    Frames(160, 0.02f);
    // The two weekly effects return to pools of their own, and the empty plain pool shows that no
    // ordinary burst was played.
    EXPECT_TRUE(ui->effectPool.empty());
    EXPECT_EQ(ui->weeklyEffectPool.size(), 1u);
    EXPECT_EQ(ui->weeklyCollectEffectPool.size(), 1u);

    // A toy of the kind that is not the season's collectible is a plain single toy: no point.
    item->id = "not-this-season";
    ui->onGameMatch({weekly}, {}).Forget();
    EXPECT_EQ(pass, 1);
}

// Reward toys fly to fixed places, hang there and fall before the clock starts. The banner is
// scaled by screen width over 1080, with 1 as the upper limit: 720 gives 2/3, and 1440 stays at 1.
TEST_F(GameUITest, WinStreakToysFlyToTheirPlacesThenDropBeforeTheClock) {
    struct Case {
        std::string toys;
        std::vector<float> xs, tilts;
        int screenWidth;
        float bannerScale;
    };
    const std::vector<Case> cases = {
        {"LK", {-2.6f, 2.6f}, {-1, 1}, 720, 2.0f / 3},
        {"LLKK", {-2, -2, 2, 2}, {-1, -1, 1, 1}, 1080, 1},
        {"LLLKKK", {-2.6f, -2, -2, 2, 2, 2.6f}, {-15, -1, -1, 1, 1, 15}, 1440, 1},
    };
    const int widthWas = SystemInfo::Current().screenWidth;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toys);
        streak = c.toys;
        trace.clear();
        at.clear();
        // The width is a global value that is needed while the banner is laid out. It is restored
        // right after the opening, before an assertion can leave the test.
        SystemInfo::Current().screenWidth = c.screenWidth;
        // Stops when the board holds more than the level's own 6 toys, which is when the reward
        // toys have arrived but are still flying.
        OpenLevelUntil("AAAbbb", [this] { return BoardCount() > 6; });
        SystemInfo::Current().screenWidth = widthWas;
        ASSERT_EQ(logic->toyDataList.size(), 6 + c.toys.size()) << "the reward toys join the rules";
        GameObject* banner = ui->steakAnim->gameObject();
        EXPECT_TRUE(banner->activeSelf());
        EXPECT_NEAR(banner->transform()->localScale().x, c.bannerScale, 1e-4) << "laid out for 1080 pixels";
        EXPECT_EQ(ui->steakAnim->PlayHistory().back(), "CrownAnim");
        Frames(45, 0.02f); // the fly-in takes 0.8 s
        std::vector<float> xs, tilts;
        // The first six entries are the level's toys; the reward toys are added behind them.
        for (size_t i = 6; i < logic->toyDataList.size(); ++i) {
            Toy* t = board->FindToy(logic->toyDataList[i]->index);
            ASSERT_TRUE(t);
            EXPECT_NEAR(t->transform()->localScale().x, Toy::ModeScale(), 1e-3);
            // A kinematic body ignores gravity, which keeps the toy hanging in its place until it
            // is dropped.
            EXPECT_TRUE(t->rigidBody->isKinematic());
            xs.push_back(t->transform()->localPosition().x);
            float z = t->transform()->localEulerAngles().z;
            // Euler angles are reported from 0 to 360, so a tilt of -15 is read as 345 and brought
            // back by subtracting 360.
            tilts.push_back(z > 180 ? z - 360 : z);
        }
        // Places and tilts are sorted separately, so the check does not depend on which toy took
        // which place.
        std::sort(xs.begin(), xs.end());
        std::sort(tilts.begin(), tilts.end());
        for (size_t i = 0; i < xs.size(); ++i) {
            EXPECT_NEAR(xs[i], c.xs[i], 1e-3);
            EXPECT_NEAR(tilts[i], c.tilts[i], 1e-2);
        }
        EXPECT_EQ(at.count("clock"), 0u);
        StepUntil([this] { return at.count("clock") > 0; }, 500, 0.02f);
        EXPECT_FALSE(banner->activeSelf());
        for (size_t i = 6; i < logic->toyDataList.size(); ++i)
            EXPECT_FALSE(board->FindToy(logic->toyDataList[i]->index)->rigidBody->isKinematic()) << "dropped";
        Engine::Destroy(ui->gameObject());
        Frames(2);
    }
}

// The bonus toys join the rules at once and reach the board later, between 0.4 s and 0.6 s. A
// request for none must leave the rules at 6 toys.
TEST_F(GameUITest, BonusLightningsAfterAPaidContinueJoinTheRulesAndDrop) {
    OpenLevel("AAAbbb");
    Frames(30, 0.02f);
    ui->AddOutOfRewardLightnings(0);
    EXPECT_EQ(logic->toyDataList.size(), 6u);

    ui->AddOutOfRewardLightnings(3);
    ASSERT_EQ(logic->toyDataList.size(), 9u);
    for (size_t i = 6; i < 9; ++i) {
        // The index links an entry of the rules to its toy on the board, so the new toys must go
        // on counting from 6 without a gap.
        EXPECT_EQ(logic->toyDataList[i]->index, static_cast<int>(i)) << "indices follow the level's toys";
        EXPECT_EQ(logic->toyDataList[i]->id(), "lightning");
    }
    Frames(20, 0.02f); // 0.4 s: not dropped yet
    EXPECT_EQ(BoardCount(), 6);
    Frames(10, 0.02f);
    EXPECT_EQ(BoardCount(), 9);
    for (size_t i = 6; i < 9; ++i) EXPECT_TRUE(board->FindToy(static_cast<int>(i)));
}

TEST_F(GameUITest, TheUndoTutorialLevelStartsWithAToyInTheRow) {
    undoGuide = true;
    OpenLevel("AAAbbbccc");
    ASSERT_EQ(logic->targetIndexList.size(), 1u);
    // The row stores indices into toyDataList. The toy placed there has to be one that no goal
    // asks for, so the tutorial's undo does not touch a goal count.
    EXPECT_FALSE(logic->toyDataList[static_cast<size_t>(logic->targetIndexList[0])]->isGoal);
}

// Thaw fades the overlay out over a short time. If a new freeze starts meanwhile, the end of the
// fade must not hide what the new freeze needs.
TEST_F(GameUITest, AThawKeepsTheOverlayWhenANewFreezeBegan) {
    OpenLevel("AAA");
    for (bool again : {false, true}) {
        SCOPED_TRACE(again);
        ui->Frozen();
        Frames(20, 0.02f);
        freezing = false;
        Sounds();
        ui->Thaw();
        EXPECT_EQ(Sounds(), std::vector<std::string>{"FreezeTimeEnd"});
        EXPECT_TRUE(ui->frozenImage->gameObject()->activeSelf()) << "fading out";
        // Set after Thaw and before the fade ends, which is the moment at which the two freezes
        // overlap.
        freezing = again;
        Frames(20, 0.02f);
        EXPECT_EQ(ui->frozenImage->gameObject()->activeSelf(), again);
        EXPECT_EQ(ui->frozenIconAnimator->gameObject()->activeSelf(), again);
    }
}

// One variable is the whole clock: clockFrame_ takes the frame time off it, and both time hooks
// read it. Standing still under a guide or a freeze can therefore be checked exactly, and a
// running second must take 50 frames of 0.02 s off.
TEST_F(GameUITest, TheClockRunsOnlyWhileTheLevelRunsUnguidedAndUnfrozenAndTimesOutUnderARealSecond) {
    double left = 5;
    int freezeFrames = 0;
    bool guiding = false;
    auto& l = play;
    l.clockFrame_ = [&](float dt) { left -= dt; };
    l.realLeftTime_ = [&] { return static_cast<float>(left); };
    l.leftTime_ = [&] { return static_cast<float>(left); };
    l.freezingCountdown_ = [&] { ++freezeFrames; };
    l.isGuiding_ = [&] { return guiding; };
    l.lastChanceTime_ = [this] { Mark("timeOut"); };
    OpenLevel("AAA");
    // Read after the start, since frames may already have run down part of the 5 s.
    const double started = left;
    guiding = true;
    Frames(50, 0.02f);
    EXPECT_DOUBLE_EQ(left, started) << "a tutorial step holds the clock";
    guiding = false;
    freezing = true;
    Frames(50, 0.02f);
    EXPECT_DOUBLE_EQ(left, started) << "a freeze holds the clock";
    // The freeze has its own countdown, which runs once per frame in place of the level clock.
    EXPECT_EQ(freezeFrames, 50);
    freezing = false;
    Frames(50, 0.02f);
    EXPECT_NEAR(left, started - 1, 1e-3);
    EXPECT_EQ(at.count("timeOut"), 0u);
    StepUntil([this] { return at.count("timeOut") > 0; }, 500, 0.02f);
    // The time-out comes in the first frame with less than one second left. With frames of 0.02 s
    // that is above 0.98, so the lower limit of 0.97 leaves room for rounding.
    EXPECT_LT(left, 1);
    EXPECT_GT(left, 0.97);
    EXPECT_TRUE(paused);
    // From here the time must stand still, and further frames must not report the time-out a
    // second time.
    const double stopped = left;
    Frames(20, 0.02f);
    EXPECT_DOUBLE_EQ(left, stopped) << "the time-out paused the clock";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "timeOut"), 1);
}

// The key works if debug mode is on, the level runs and it is not paused. Three cases break one
// condition apiece; the last one meets them all and loses one triple.
TEST_F(GameUITest, KeyQStormsOnlyInDebugBuildsWhileTheLevelRuns) {
    struct Case {
        bool debug, running, paused;
        int struck;
    };
    for (const Case& c : {Case{false, true, false, 0}, Case{true, true, true, 0}, Case{true, false, false, 0},
                          Case{true, true, false, 3}}) {
        SCOPED_TRACE(testing::Message() << c.debug << c.running << c.paused);
        trace.clear();
        at.clear();
        OpenLevel("AAAbbbcccddd");
        // The flags are set after the opening, because the start of the clock sets gaming and
        // paused itself.
        AppConfig::debugMode = c.debug;
        gaming = c.running;
        paused = c.paused;
        Frames(30, 0.02f);
        int before = BoardCount();
        // The key is held for one frame, so a single press is seen; the 2 s that follow let the
        // bolts land and the struck toys leave.
        Input::InjectKeyDown(KeyCode::Q);
        Frames(1);
        Input::InjectKeyUp(KeyCode::Q);
        Frames(100, 0.02f);
        EXPECT_EQ(before - BoardCount(), c.struck);
        Engine::Destroy(ui->gameObject());
        Frames(2);
    }
}

// In these toy strings A and B are goals and the lower-case kinds are not, so two of the five
// cards are in use. The counts in goalsDic are written directly and UpdateCount is called, which
// stands for a match, an undo or toys put back.
TEST_F(GameUITest, GoalCardsDealFoldSlideAndComeBack) {
    OpenLevel("AAABBBccc");
    GameGoalView* goals = ui->goalView;
    auto& cards = goals->targetItems;
    ASSERT_EQ(cards.size(), 5u);
    Frames(40, 0.02f);
    // Dealt from the last card to the first, 0.15 s apart, hidden cards included.
    for (size_t k = 1; k < cards.size(); ++k)
        EXPECT_NEAR(goals->dealStarts[cards.size() - 1 - k] - goals->dealStarts.back(), 0.15 * k, 0.03) << k;
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf() && cards[1]->gameObject()->activeSelf());
    EXPECT_FALSE(cards[2]->gameObject()->activeSelf());
    Frames(100, 0.02f);
    float slot0 = goals->targetItemsPos[0].x;
    float slot1 = goals->targetItemsPos[1].x;

    // The frame counts below add up from this point: 12, 23, 28 and 34 frames are 0.24, 0.46, 0.56
    // and 0.68 s. The card waits, folds and is hidden, and then the others close the gap.
    logic->goalsDic[0].second = 0;
    goals->UpdateCount().Forget();
    EXPECT_TRUE(cards[0]->check->activeSelf());
    Frames(12, 0.02f); // 0.24 s: check mark, not folding yet
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cards[0]->Face->transform()->localScale().x, 1);
    Frames(11, 0.02f); // 0.46 s: folding
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    EXPECT_LT(cards[0]->Face->transform()->localScale().x, 0.5f);
    EXPECT_GT(cards[0]->Face->transform()->localScale().x, 0);
    Frames(5, 0.02f); // 0.56 s: folded away
    EXPECT_FALSE(cards[0]->gameObject()->activeSelf());
    Frames(6, 0.02f); // 0.68 s: the next card has not moved
    EXPECT_FLOAT_EQ(cards[1]->transform()->localPosition().x, slot1);
    // 54 frames are 1.08 s, by which time the second card has slid into the first place.
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(cards[1]->transform()->localPosition().x, slot0);

    // An undo brings the goal back at its place among the remaining goals, without its check mark.
    logic->goalsDic[0].second = 1;
    goals->UpdateCount().Forget();
    Frames(30, 0.02f);
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    EXPECT_FALSE(cards[0]->check->activeSelf());
    EXPECT_TRUE(cards[0]->countTxt->gameObject()->activeSelf());
    EXPECT_EQ(cards[0]->countTxt->text(), "1");
    EXPECT_FLOAT_EQ(cards[0]->transform()->localPosition().x, slot0);
    EXPECT_FLOAT_EQ(cards[1]->transform()->localPosition().x, slot1);
    // With the card back in front, GetFirst finds it again. It returns null while no goal is
    // shown, as checked further down.
    EXPECT_EQ(goals->GetFirst(), cards[0]->gameObject());

    // Toys put back after a continue bring two completed goals back in one pass.
    logic->goalsDic[0].second = 0;
    logic->goalsDic[1].second = 0;
    goals->UpdateCount().Forget();
    Frames(50, 0.02f);
    EXPECT_EQ(goals->GetFirst(), nullptr);
    logic->goalsDic[0].second = 2;
    logic->goalsDic[1].second = 1;
    // Both cards must be active before a frame has passed: bringing back one goal may not wait for
    // the other.
    goals->UpdateCount().Forget();
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf() && cards[1]->gameObject()->activeSelf());
    Frames(12, 0.02f);
    EXPECT_NEAR(cards[0]->Face->transform()->localScale().x, 1, 1e-3);
    EXPECT_NEAR(cards[1]->Face->transform()->localScale().x, 1, 1e-3);
    EXPECT_FLOAT_EQ(cards[1]->transform()->localPosition().x, slot1);
}

TEST_F(GameUITest, AGoalCardPulsesOnlyOnAChangeAndKeepsItsPortraitWhenNoneIsFound) {
    OpenLevel("AAA");
    Frames(100, 0.02f);
    // The level has one goal, so the second card is a spare that the goal view does not use, and
    // the test can drive it alone.
    TargetItem* card = ui->goalView->targetItems[1];
    auto portrait = std::make_shared<Engine::Sprite>("A", Engine::Rect{0, 0, 80, 60});
    // The loader's sprite dictionary is filled by hand, so the portrait for "A" can be found and
    // one for "no-such-toy" cannot.
    loader->ResourceSpriteDic["A"] = portrait;
    card->Init("A", 3);
    EXPECT_EQ(card->icon->sprite(), portrait);
    card->Init("no-such-toy", 2);
    EXPECT_EQ(card->icon->sprite(), portrait) << "no portrait: the old one stays";
    EXPECT_EQ(card->countTxt->text(), "2");
    EXPECT_FALSE(card->check->activeSelf());

    auto scaleOf = [](GameObject* go) { return go->transform()->localScale().x; };
    card->UpdateCount(2);
    Frames(5, 0.02f);
    EXPECT_FLOAT_EQ(scaleOf(card->countTxt->gameObject()), 1) << "the same count plays no pulse";

    card->UpdateCount(1);
    EXPECT_EQ(card->countTxt->text(), "1");
    // The pulse peaks at 1.2 after 0.2 s and is back at 1 by 0.42 s.
    Frames(10, 0.02f); // 0.2 s: at the top of the pulse
    EXPECT_NEAR(scaleOf(card->countTxt->gameObject()), 1.2f, 0.02f);
    Frames(11, 0.02f);
    EXPECT_NEAR(scaleOf(card->countTxt->gameObject()), 1, 1e-3);

    // A spare card starts hidden, and a hidden card does not count as one that has to disappear,
    // so it is shown before its count drops to 0.
    card->gameObject()->SetActive(true);
    card->UpdateCount(0);
    EXPECT_FALSE(card->countTxt->gameObject()->activeSelf());
    EXPECT_TRUE(card->check->activeSelf());
    EXPECT_TRUE(card->IsNeedDisappear());
    Frames(10, 0.02f);
    EXPECT_NEAR(scaleOf(card->check), 1.2f, 0.02f);
    Frames(11, 0.02f);
    EXPECT_NEAR(scaleOf(card->check), 1, 1e-3);

    // A hidden card with nothing to collect stays hidden; one whose goal came back pops in.
    card->gameObject()->SetActive(false);
    EXPECT_FALSE(card->IsNeedDisappear());
    EXPECT_FALSE(card->AppearIfNeed());
    EXPECT_FALSE(card->gameObject()->activeSelf());
    card->UpdateCount(2);
    EXPECT_TRUE(card->AppearIfNeed());
    EXPECT_TRUE(card->gameObject()->activeSelf());
    // The card becomes active at scale 0 and grows to 1 within 0.22 s, so it does not flash at
    // full size first.
    EXPECT_FLOAT_EQ(scaleOf(card->Face), 0);
    Frames(11, 0.02f);
    EXPECT_NEAR(scaleOf(card->Face), 1, 1e-3);
    EXPECT_FALSE(card->AppearIfNeed()) << "already shown";
}

// A fold already under way must give up when its goal returns. Otherwise it would go on to hide a
// card whose toys still have to be collected.
TEST_F(GameUITest, AGoalThatComesBackWhileItsCardFoldsKeepsTheCard) {
    OpenLevel("AAABBBccc");
    Frames(150, 0.02f);
    GameGoalView* goals = ui->goalView;
    TargetItem* card = goals->targetItems[0];
    for (int undoAfter : {5, 20}) { // during the check mark's wait, during the fold
        SCOPED_TRACE(undoAfter);
        logic->goalsDic[0].second = 0;
        goals->UpdateCount().Forget();
        Frames(undoAfter, 0.02f);
        logic->goalsDic[0].second = 1;
        goals->UpdateCount().Forget();
        // 1.2 s are longer than the whole wait and fold, so an old fold that was still running
        // would have hidden the card by now.
        Frames(60, 0.02f);
        EXPECT_TRUE(card->gameObject()->activeSelf()) << "the goal is still to collect";
        EXPECT_NEAR(card->Face->transform()->localScale().x, 1, 1e-3);
        EXPECT_EQ(card->countTxt->text(), "1");
    }
}

// A bolt pushed twice must be stored once. With two entries, two later calls of PopLightning would
// hand out the same bolt for two strikes.
TEST_F(GameUITest, BoltsArePooledOnce) {
    OpenLevel("AAA");
    Lightning* l = ui->PopLightning();
    ui->PushLightning(l);
    ui->PushLightning(l);
    EXPECT_EQ(ui->lightningPool.size(), 1u);
    EXPECT_EQ(ui->PopLightning(), l);
    EXPECT_TRUE(ui->lightningPool.empty());
}

TEST_F(GameUITest, TheControllerWiringHidesTheSelectToyHandOnPauseAndPortraysThePassToy) {
    OpenLevel("AAA");
    // Records the calls with their arguments in order, so hiding on pause and showing on resume
    // are checked as one list.
    std::vector<std::pair<GuideType, bool>> hand;
    services->GuideSetUIVisible = [&hand](GuideType t, bool show) { hand.emplace_back(t, show); };
    services->GoldenPassItemId = [] { return std::string("A"); };
    auto portrait = std::make_shared<Engine::Sprite>("A", Engine::Rect{0, 0, 80, 60});
    loader->ResourceSpriteDic["A"] = portrait;
    services->Attach();
    // The spy's functions are set and attached before the fake is withdrawn, so the real
    // controller finds them when the screen calls it.
    GameCtrl::Instance().LendPlay(nullptr);  // the screen reads the real controller
    ui->pauseGame();
    ui->resumeGame();
    EXPECT_EQ(hand, (std::vector<std::pair<GuideType, bool>>{{GuideType::SelectToy, false}, {GuideType::SelectToy, true}}));
    ui->InitWeeklyInfo();
    EXPECT_EQ(ui->weeklyIcon->sprite(), portrait);
}

// Two queued stars take the counter from 4 to 6. CollectCount must return to 0 as they land,
// because the celebration after a win waits for it.
TEST_F(GameUITest, TheTopBarsStarCounterCountsQueuedStarsIn) {
    OpenLevel("AAA");
    StarCollectWidget* stars = ui->topView->collectWidget;
    stars->Init(4);
    stars->AddWorldPos(ui->transform()->position(), 2);
    EXPECT_EQ(stars->CollectCount, 2);
    YarvEventManager::Instance().SendEventMessage(YarvEventName::CollectStarItem);
    Frames(100, 0.02f);
    EXPECT_EQ(stars->CollectCount, 0) << "the level-won wait would never end";
    EXPECT_EQ(stars->CountText->text(), "6");
}

// The counter is read from the player's record when a level starts, so the record is set before
// the level opens and changed again before the retry.
TEST_F(GameUITest, TheStarCounterStartsFromTheRecordsStarsAtEachStartAndRetry) {
    DataMng::Instance().PlayerData->StarCount = 3;
    OpenLevel("AAAbbb");
    Frames(60, 0.02f);
    EXPECT_EQ(ui->topView->collectWidget->CountText->text(), "3");
    EXPECT_EQ(ui->topView->starText->text(), "3");
    // A retry clears the bar and starts again from the record, which a win in between has moved on.
    DataMng::Instance().PlayerData->StarCount = 5;
    ui->topView->clearView();
    // The first start left a "GuideGameUI" mark, which would end the wait below before the retry
    // had done its work.
    at.clear();
    GameCtrl::Instance().Screen()->RestartGame();
    StepUntil([this] { return at.count("GuideGameUI") > 0; }, 2000, 0.02f);
    EXPECT_EQ(ui->topView->collectWidget->CountText->text(), "5");
}

TEST_F(GameUITest, TheOutlineHintIsClearedOnlyOnLevelsTwoToFive) {
    int playing = 1;
    play.playingLevel_ = [&playing] { return playing; };
    OpenLevel("AAAbbb");
    OutlineCameraComponent* outline = board->outlineComponent;
    ASSERT_TRUE(outline);
    // The cases sit on both edges of the range: 1 and 6 keep the hint, 2 and 5 lose it.
    for (auto [levelNo, cleared] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {5, true}, {6, false}}) {
        SCOPED_TRACE(levelNo);
        playing = levelNo;
        outline->addOutlineHintTarget(BoardToy('b'));
        const size_t hinted = outline->targetObjects.size();
        ui->resetOutlineHint();
        EXPECT_EQ(outline->targetObjects.size() < hinted, cleared);
        // On levels that keep the hint it is still there, so it is removed before the next case
        // adds its own.
        outline->clearOutlineHintTarget();
    }
}

// A full row stops the clock and reports to the controller; putting the toys back lets the level
// go on.
TEST_F(GameUITest, FullRowPausesAndAsksForTheContinue) {
    OpenLevel("AAAbbbcccdddeeefffggghhh");
    ui->onGameSlotFail();
    EXPECT_TRUE(paused);
    EXPECT_EQ(trace.back(), "slotFail");
    ui->putbackTargetToys();
    EXPECT_FALSE(paused);
}

TEST_F(GameUITest, LevelPlayedToTheWinByTaps) {
    OpenLevel("AAAbbb");
    Frames(100, 0.02f);
    // Six toys need at most six taps. The limit of 20 rounds leaves room for waiting and ends the
    // loop if the win does not come.
    for (int guard = 0; guard < 20 && !at.count("finish"); ++guard) {
        Toy* t = nullptr;
        for (auto& r : board->toys)
            if (Toy* c = r.get(); c && !logic->toyDataList[static_cast<size_t>(c->index)]->isMatching) {
                bool inRow = false;
                for (int i : logic->targetIndexList) inRow |= i == c->index;
                if (!inRow) {
                    t = c;
                    break;
                }
            }
        // No toy is free while the last ones are still on their way; 0.2 s are given to them
        // before the next look.
        if (!t) {
            Frames(10, 0.02f);
            continue;
        }
        Park();
        Place(t, {0, 0.5f, 0});
        Frames(2, 0.02f);
        TapToy(t);
        SettleRow();
    }
    EXPECT_TRUE(at.count("finish"));
}

/// The whole app's level path on the real board: the controller starts the player's level, opens this
/// screen, which runs its start sequence; the level is then played by taps to the win.
class WholeLevelTest : public BoardWorld {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    // Screens, toy catalogue and level source are in place before the controller's Init. The
    // player's life and level are set after it, on the record the controller will use.
    void SetUp() override {
        BoardWorld::SetUp();
        LevelFlowTest::ControllerWorld::OpenScreens();
        auto toy = [](const std::string& id) {
            return nlohmann::json{{"id", id}, {"prefab", "Prefabs/Toys/" + id}, {"portrait", "toys/" + id}, {"type", "normal"}};
        };
        std::vector<std::string> problems;
        auto catalogue = ToyItems::Parse(
            nlohmann::json{{"items", {toy("A"), toy("B"), toy("C"), toy("lightning"), toy("extraTime")}}}.dump(), &problems);
        ASSERT_TRUE(catalogue);
        ToyItems::Install(catalogue);
        for (auto id : {"A", "B"}) loader->ResourcePrefabDic[id] = toyPrefab;
        LevelFlowTest::ControllerWorld::UseLevels([](int) -> std::optional<LevelData> {
            LevelData data;
            data.duration = 90;
            data.badge = "normal";
            data.goals = {{"A", 3}};
            data.board = {{"B", 3}};
            // A fixed seed gives the same deal in each run.
            data.randomSeed = 5;
            return data;
        });
        ctrl().Init();
        auto& player = *DataMng::Instance().PlayerData;
        player.Life = 5;
        player.Level = 3;
    }
    void TearDown() override {
        LevelFlowTest::ControllerWorld::Close();
        // One test installs its own guide in LogicMng. The reset keeps it from holding the clock
        // of a later test, and the check avoids creating the instance just to reset it.
        if (LogicMng::HasInstance()) LogicMng::Reset();
        BoardWorld::TearDown();
    }
    /// Taps one board toy that is neither in the row nor on its way there.
    bool TapAFreeToy() {
        // Returns false if the toys left are in the row or being matched; the caller then lets
        // some frames pass and tries again.
        for (auto& r : board->toys) {
            Toy* t = r.get();
            if (!t || logic->toyDataList[static_cast<size_t>(t->index)]->isMatching) continue;
            bool inRow = false;
            for (int i : logic->targetIndexList) inRow |= i == t->index;
            if (inRow) continue;
            Park();
            Place(t, {0, 0.5f, 0});
            Frames(2, 0.02f);
            TapToy(t);
            SettleRow();
            return true;
        }
        return false;
    }
};

TEST_F(WholeLevelTest, ThePlayersLevelStartsOnThisScreenAndIsWonByTaps) {
    ctrl().startPuzzle();
    StepUntil([] { return ctrl().StateName() == "Running"; }, 2000, 0.02f);
    ASSERT_EQ(ctrl().StateName(), "Running");
    GameUI* ui = GameUI::Current();
    ASSERT_TRUE(ui);
    EXPECT_EQ(Orvane::UI::UIManager::Instance->GetStackUINames().back(), "GameUI");
    EXPECT_EQ(ui->groundView, board);
    ASSERT_EQ(board->toys.size(), 6u);
    EXPECT_EQ(ui->goalView->targetItems[0]->count, 3);
    // A star still flying into the top bar holds the celebration back.
    EXPECT_EQ(ui->topView->levelText->text(), "Level 3");
    Frames(30, 0.02f);
    EXPECT_EQ(ui->topView->timeText->text(), TimerLogic::formatCountdown(ctrl().timeMgr.GetGameLeftTime()));
    EXPECT_LT(ctrl().timeMgr.GetGameLeftTime(), 90) << "the clock runs";
    StarCollectWidget* stars = ui->topView->collectWidget;
    ASSERT_TRUE(stars);
    // Stands for one star that never lands by itself, so the test decides when the celebration may
    // start.
    stars->CollectCount = 1;

    const double clockBefore = ctrl().timeMgr.GetGameLeftTime();
    // The level has 6 toys, so 12 rounds leave room for some that find no free toy.
    for (int guard = 0; guard < 12 && ctrl().isGaming; ++guard)
        if (!TapAFreeToy()) Frames(10, 0.02f);
    EXPECT_FALSE(ctrl().isGaming) << "the win ends the level";
    EXPECT_LT(ctrl().timeMgr.GetGameLeftTime(), clockBefore) << "the clock ran while the level was played";
    ASSERT_EQ(logic->goalsDic.size(), 1u);
    EXPECT_EQ(logic->goalsDic[0].second, 0);
    // After 0.6 s the level is won but the celebration must still be hidden; it follows within 3
    // frames of the counter reaching 0.
    Frames(30, 0.02f);
    EXPECT_FALSE(ui->congratulateNode->activeSelf());
    stars->CollectCount = 0;
    Frames(3, 0.02f);
    EXPECT_TRUE(ui->congratulateNode->activeSelf());
}

TEST_F(WholeLevelTest, ALevelTheBoardCannotStartSendsThePlayerHomeWithTheLifeBack) {
    // The goal toy "C" has no model: the board refuses the level after the screen opened.
    TestSupport::LevelSourceFake::Use([](int) -> std::optional<LevelData> {
        LevelData data;
        data.duration = 90;
        data.badge = "normal";
        data.goals = {{"C", 3}};
        data.board = {{"B", 3}};
        return data;
    });
    auto& player = *DataMng::Instance().PlayerData;
    // Read before the start, so that a life taken for the level and given back leaves the same
    // number.
    const int lives = player.getCurrentLife();
    ctrl().startPuzzle();
    StepUntil([] { return !ctrl().isGaming; }, 500, 0.02f);
    EXPECT_FALSE(ctrl().isGaming) << "not left on a board that never starts";
    EXPECT_EQ(player.getCurrentLife(), lives) << "the life comes back";
    auto names = Orvane::UI::UIManager::Instance->GetStackUINames();
    // The refused level's screen must be gone from the stack, and the home screen must be there
    // once, not opened a second time on top of itself.
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("GameUI")), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("MainUI")), 1);
}

TEST_F(WholeLevelTest, TheFrozenOverlayCoversTheWholeCanvas) {
    ctrl().startPuzzle();
    StepUntil([] { return ctrl().StateName() == "Running"; }, 2000, 0.02f);
    GameUI* ui = GameUI::Current();
    ASSERT_TRUE(ui);
    auto* canvas = dynamic_cast<RectTransform*>(Orvane::UI::UIManager::Instance->uicanvas->transform());
    auto* overlay = dynamic_cast<RectTransform*>(ui->frozenImage->transform());
    ASSERT_TRUE(canvas && overlay);
    // The overlay is first shrunk to 10 by 10, so it can match the canvas only if Frozen itself
    // resizes it.
    overlay->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 10);
    overlay->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 10);
    ui->Frozen();
    EXPECT_TRUE(ui->frozenImage->gameObject()->activeSelf());
    EXPECT_NEAR(overlay->rect().width, canvas->rect().width, 1e-3);
    EXPECT_NEAR(overlay->rect().height, canvas->rect().height, 1e-3);
}

TEST_F(WholeLevelTest, TapsReachTheBoardAndTheBarThroughTheFrost) {
    ctrl().startPuzzle();
    StepUntil([] { return ctrl().StateName() == "Running"; }, 2000, 0.02f);
    GameUI* ui = GameUI::Current();
    ASSERT_TRUE(ui);
    ctrl().freezeItemEffect(10);
    Frames(20, 0.02f);
    // The overlay has to be really visible here; a hidden one would let the taps through without
    // proving anything.
    ASSERT_TRUE(ui->frozenImage->gameObject()->activeInHierarchy());
    ASSERT_TRUE(TapAFreeToy());
    EXPECT_EQ(logic->targetIndexList.size(), 1u) << "the tapped toy went into the row";
    // Checked after the tap, since a freeze that had ended meanwhile would make the button test
    // below meaningless.
    ASSERT_TRUE(ctrl().isFreezing) << "still frozen";
    GameObject* pause = ui->bottomView->pauseBtn->gameObject();
    EXPECT_EQ(TestSupport::Tap(pause).pressed, pause);
    EXPECT_EQ(Orvane::UI::UIManager::Instance->GetStackUINames().back(), "PauseUI");
}

TEST_F(WholeLevelTest, ARunningTutorialStepHoldsTheLevelClock) {
    ctrl().startPuzzle();
    StepUntil([] { return ctrl().StateName() == "Running"; }, 2000, 0.02f);
    ASSERT_TRUE(GameUI::Current());
    auto guide = std::make_shared<GuideLogic>();
    LogicMng::Instance().GuideLogic = guide;
    // Setting a type other than Invalid marks a tutorial step as running; no guide has to be shown
    // for it.
    guide->curType = GuideType::Shuffle;
    const float held = ctrl().timeMgr.GetGameLeftTime();
    Frames(100, 0.02f);
    // Compared exactly: in 2 s of frames not one may have taken time off the clock.
    EXPECT_EQ(ctrl().timeMgr.GetGameLeftTime(), held);
    guide->curType = GuideType::Invalid;
    Frames(100, 0.02f);
    EXPECT_LT(ctrl().timeMgr.GetGameLeftTime(), held);
}

} // namespace
