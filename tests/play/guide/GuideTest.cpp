// The tutorial on the built tables and the real overlay: start rules, what advances a step, the
// level pause, lifted controls, missing steps and the saved counters.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/Toy.h"
#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/ctrl/GameCtrl.h"
#include "play/PlayBoardHost.h"
#include "play/screen/GameUI.h"
#include "play/guide/GuideLogic.h"
#include "play/guide/GuideUI.h"
#include "play/guide/IGuidePass.h"
#include "play/dialogs/LevelFailUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "levels/WinContinuityLogic.h"
#include "play/PlayScreens.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "support/UIHarness.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

using namespace Engine;
using Orvane::EventManager::YarvEventManager;

namespace {

/// A pass that runs or not, with no weekly toy.
struct FakeGuidePass : IGuidePass {
    // Off by default; the start cases set it before attaching the pass.
    bool runs = false;
    bool GuidePassRuns() override { return runs; }
    std::string GuideWeeklyToyId() override { return ""; }
};

class GuideTest : public TestSupport::UITest {
protected:
    // Both objects are attached by address, so they are members of the fixture and TearDown
    // detaches them before they are destroyed.
    PlayBoardHost boardHost;
    FakeGuidePass pass;
    void SetUp() override {
        UITest::SetUp();
        Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        PlayScreens::Register();
        auto task = GameTable::ForceInit("Table");
        // The tables load asynchronously, so frames are stepped until the task completes; the
        // guides under test take their steps from these tables.
        StepUntil([&] { return task.IsCompleted(); });
        task.Result();
        LogicMng::Reset();
        LogicMng::Instance().GuideLogic = std::make_shared<GuideLogic>();
        guide().Init();
        BoardHost::Attach(&boardHost);
        ctrl().isGamingTouch = true;
        ctrl().isPause = false;
    }
    void TearDown() override {
        // The event manager, the logic holder and the static finders outlive a test, so each is
        // emptied here. Tests put lambdas into the finders that capture their locals by reference,
        // and those must not be called once the test has returned.
        YarvEventManager::Instance().UnRegisterAllEventMessage();
        LogicMng::Reset();
        GuidePass::Detach();
        GuideUI::controls = {};
        BoardHost::Detach();
        UITest::TearDown();
    }

    static GuideLogic& guide() { return *LogicMng::Instance().GuideLogic; }
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    // Gives null when the overlay is not open, which is how the tests detect that it closed. Ask
    // again after each step instead of keeping the pointer across a close.
    static GuideUI* overlay() {
        return dynamic_cast<GuideUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::GuideUI));
    }
    static void Send(std::string_view name, BaseEventParams* payload = nullptr) {
        // The payload may be null or an object on the caller's stack. Tests check the outcome
        // right after sending, so they count on the handlers running within this call.
        YarvEventManager::Instance().SendEventMessage(name, payload);
    }
    static void Save(GuideType type, int n) {
        // Indexes the saved counters by the enum's value with no bounds check. It relies on Init
        // having padded the list in SetUp.
        DataMng::Instance().OtherData->GuideSteps[static_cast<size_t>(type)] = n;
    }
    /// The in-level screen's start sequence has just started the clock of `level`.
    void StartLevel(int level) {
        ctrl().PlayingLevel = level;
        // Touch and pause are put back to the playing state first, so what a test reads afterwards
        // is the guide's doing and not left over from an earlier start.
        ctrl().isGamingTouch = true;
        ctrl().isPause = false;
        Send(YarvEventName::GuideGameUI);
        Frames(2);
    }
    static std::shared_ptr<ToyData> ToyOf(const std::string& id) {
        auto item = std::make_shared<ToyItem>();
        // Only the id is filled in, which is enough for the guide to tell one toy from another.
        item->id = id;
        auto r = std::make_shared<ToyData>();
        r->toyItem = item;
        return r;
    }
    /// A button on a canvas of its own under the overlay, counting its clicks.
    Button* BarButton(const std::string& name, Vector2 at, int& clicks) {
        // The canvas is made on the first call and shared by later buttons, so all of them lie
        // together under the overlay.
        if (!bar) bar = TestSupport::MakeScreenCanvas("Bar", 0);
        auto* b = ScreenTemplate::AddButton(bar->gameObject(), name, at, {160, 160});
        // The listener holds a reference to the caller's counter, so the counter must live as long
        // as the button can be tapped.
        b->onClick.AddListener([&clicks] { ++clicks; }, nullptr);
        return b;
    }
    Canvas* bar = nullptr;
};

// One start of a level: the counters saved beforehand, whether the pass runs, and the guide
// expected. The step is compared only when a guide is expected, so it is 0 in the Invalid cases.
struct StartCase {
    const char* name;
    int level;
    std::map<GuideType, int> saved;
    bool passActive;
    GuideType runs;
    int step;
    bool paused;
};

class GuideStartTest : public GuideTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GuideStartTest, LevelStartPicksTheFirstRowAndPausesOnlyWhereItMust) {
    const StartCase& c = GetParam();
    // The counters are written after Init has run in SetUp, so they are neither padded nor altered
    // before the level starts.
    for (auto [type, n] : c.saved) Save(type, n);
    pass.runs = c.passActive;
    GuidePass::Attach(&pass);
    StartLevel(c.level);
    EXPECT_EQ(guide().curType, c.runs);
    if (c.runs != GuideType::Invalid) {
        EXPECT_EQ(GuideLogic::StepOf(c.runs), c.step);
        EXPECT_NE(overlay(), nullptr);
    } else {
        EXPECT_EQ(overlay(), nullptr);
    }
    // The guide's own flag, the game's pause and the touch state must agree. A guide that pauses
    // also blocks board touches, while one that needs taps on the board leaves both alone.
    EXPECT_EQ(guide().isGameGuidePause, c.paused);
    EXPECT_EQ(ctrl().isPause, c.paused);
    EXPECT_EQ(ctrl().isGamingTouch, !c.paused);
    // The clock stands still during every guide, paused or not.
    EXPECT_EQ(LevelPlay().isGuiding(), c.runs != GuideType::Invalid);
}

// A saved counter at or past the guide's end means finished: Undo at 2 resumes, Hint at 3 does not
// run again. SelectToy is the exception and starts over from 1. A finished level row still blocks
// the pass guide, as level 3 with an active pass starts nothing while level 4, which has no row,
// starts PassItem.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuideStartTest,
    ::testing::Values(
        StartCase{"FirstLevelKeepsTaps", 1, {}, false, GuideType::SelectToy, 1, false},
        StartCase{"SelectToyRestartsWhenFinished", 1, {{GuideType::SelectToy, 4}}, false, GuideType::SelectToy, 1,
                  false},
        StartCase{"BoosterGuidePausesTheLevel", 3, {}, false, GuideType::Hint, 1, true},
        StartCase{"ResumesAtTheSavedStep", 5, {{GuideType::Undo, 2}}, false, GuideType::Undo, 2, true},
        StartCase{"FinishedFirstRowHoldsBackThePassGuide", 3, {{GuideType::Hint, 3}}, true, GuideType::Invalid, 0,
                  false},
        StartCase{"PassGuideKeepsTheClockRunning", 4, {}, true, GuideType::PassItem, 1, false},
        StartCase{"NoRowAndNoPass", 4, {}, false, GuideType::Invalid, 0, false},
        StartCase{"FinishedPassGuide", 4, {{GuideType::PassItem, 2}}, true, GuideType::Invalid, 0, false},
        StartCase{"SpecialToyLevelKeepsTaps", 23, {}, false, GuideType::Lightning, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailCase {
    const char* name;
    int playerLevel;
    FAIL_TYPE failType;
    GuideType starts;
};

class GuideFailTest : public GuideTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(GuideFailTest, FailGuideRestartsOnTheFirstFourthAndSeventhLoss) {
    const FailCase& c = GetParam();
    DataMng::Instance().PlayerData->Level = c.playerLevel;
    ctrl().failType = c.failType;
    // Eight losses in a row cover the three that are due, 1, 4 and 7, and the ones between them,
    // where nothing may start.
    for (int loss = 1; loss <= 8; ++loss) {
        // A guide started by the previous loss would still be running, and the check for an idle
        // loss would then see it.
        guide().stopGuide(guide().curType);
        // Both counters are set to 5 before every loss, so finding step 1 afterwards proves that
        // the guide was restarted and not resumed.
        for (auto t : {GuideType::Addtime, GuideType::Storm}) Save(t, 5);
        ctrl().failCount = loss;
        Send(YarvEventName::GuideLevelFailUI);
        bool due = c.starts != GuideType::Invalid && (loss == 1 || loss == 4 || loss == 7);
        EXPECT_EQ(guide().curType, due ? c.starts : GuideType::Invalid) << "loss " << loss;
        if (due) {
            EXPECT_EQ(GuideLogic::StepOf(c.starts), 1) << "loss " << loss;
        }
    }
}

// The cases bracket the levels from which each guide applies: the Storm one starts at 12 but not
// at 9, the Addtime one at 14 but not at 12. The kind of loss selects between them, as level 14
// shows with both.
INSTANTIATE_TEST_SUITE_P(Cases, GuideFailTest,
                         ::testing::Values(FailCase{"TimeOut", 14, FAIL_TYPE::TIME, GuideType::Addtime},
                                           FailCase{"FullRow", 14, FAIL_TYPE::SLOT, GuideType::Storm},
                                           FailCase{"FullRowBeforeAddTime", 12, FAIL_TYPE::SLOT, GuideType::Storm},
                                           FailCase{"TimeOutBeforeAddTime", 12, FAIL_TYPE::TIME, GuideType::Invalid},
                                           FailCase{"BeforeStorm", 9, FAIL_TYPE::SLOT, GuideType::Invalid}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideTest, SpecialToyGuideAdvancesOnlyOnItsToy) {
    StartLevel(23);
    ASSERT_EQ(guide().curType, GuideType::Lightning);
    EXPECT_TRUE(BoardHost::IsGuiding(BoardGuide::Lightning));

    auto* go = GameObject::Create("Toy");
    auto* toy = go->AddComponent<Toy>();
    struct Pick {
        const char* id;
        bool allowed;
    } picks[] = {{"lightning", true}, {"extraTime", false}, {"A", false}};
    for (const auto& p : picks) {
        toy->toyItem = ToyOf(p.id)->toyItem;
        // While the guide runs, only the toy it teaches can be picked; an extraTime toy is refused
        // just like the ordinary "A".
        EXPECT_EQ(BoardHost::CanPickWithGuide(toy), p.allowed) << p.id;
    }

    GuideGameSelectToyEventParams other;
    other.toyData = ToyOf("A");
    // Neither another toy nor an event without a payload may advance the step, so the handler has
    // to cope with a null pointer.
    for (BaseEventParams* payload : {static_cast<BaseEventParams*>(&other), static_cast<BaseEventParams*>(nullptr)}) {
        Send(YarvEventName::GuideGameSelectToy, payload);
        EXPECT_EQ(guide().curType, GuideType::Lightning);
        EXPECT_EQ(GuideLogic::StepOf(GuideType::Lightning), 1);
    }
    GuideGameSelectToyEventParams bolt;
    bolt.toyData = ToyOf("lightning");
    Send(YarvEventName::GuideGameSelectToy, &bolt);
    // This guide has a single step, so picking its toy finishes it outright.
    EXPECT_EQ(guide().curType, GuideType::Invalid);
    EXPECT_TRUE(guide().IsGuideFinished(GuideType::Lightning));
    // The overlay does not vanish within the call that ends the guide; a few frames let its
    // closing complete.
    Frames(3);
    EXPECT_EQ(overlay(), nullptr);
    toy->toyItem = ToyOf("A")->toyItem;
    EXPECT_TRUE(BoardHost::CanPickWithGuide(toy)) << "no guide, no restriction";
}

TEST_F(GuideTest, BoosterGuideLiftsOnlyItsButtonAndEndsWhenTheBoosterIsUsed) {
    int hintClicks = 0, shuffleClicks = 0;
    Button* hint = BarButton("Hint", {-200, -800}, hintClicks);
    Button* shuffle = BarButton("Shuffle", {200, -800}, shuffleClicks);
    // Stands in for the booster bar's lookup. The overlay asks it by name for the control to lift,
    // and a name it does not know gives null. The captured buttons are locals, and TearDown drops
    // the finder.
    GuideUI::controls.boosterBar = [&](GameUI*, const std::string& name) -> GameObject* {
        return name == "Hint" ? hint->gameObject() : name == "Shuffle" ? shuffle->gameObject() : nullptr;
    };
    StartLevel(3);
    ASSERT_EQ(guide().curType, GuideType::Hint);
    GuideUI* ui = overlay();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->WithButtonPanel->activeSelf());
    EXPECT_EQ(ui->WithButtonTxt->text(), "Hint unlocked!\nIt finds a match for you.");
    // The panel sits above the lifted button.
    EXPECT_GT(ui->WithButtonPanel->transform()->position().y, hint->transform()->position().y);

    // Both buttons lie under the mask, and only the lifted one receives its tap. That tap reaches
    // the button without advancing the guide, which is still on step 1 when the OK button is
    // pressed.
    TestSupport::Tap(shuffle->gameObject());
    TestSupport::Tap(hint->gameObject());
    EXPECT_EQ(shuffleClicks, 0) << "the mask covers what is not lifted";
    EXPECT_EQ(hintClicks, 1);

    TestSupport::Tap(ui->WithButtonOKBtn->gameObject());
    EXPECT_EQ(GuideLogic::StepOf(GuideType::Hint), 2);
    EXPECT_TRUE(ui->WithOutButtonPanel->activeSelf());
    EXPECT_TRUE(ui->HandObj->activeSelf());
    Frames(2);
    // Nothing of the overlay ends the forced step: only the booster's use does.
    TestSupport::Tap(ui->MaskBtn->gameObject());
    TestSupport::Tap(shuffle->gameObject());
    EXPECT_EQ(GuideLogic::StepOf(GuideType::Hint), 2);
    EXPECT_EQ(shuffleClicks, 0);
    TestSupport::Tap(hint->gameObject());
    EXPECT_EQ(hintClicks, 2);
    // The button was clicked twice, yet the level stays paused: a click alone ends nothing,
    // because the guide waits for the event that reports the booster's use.
    EXPECT_TRUE(ctrl().isPause);

    Send(YarvEventName::GuideUseHintItemInPlaying);
    EXPECT_EQ(guide().curType, GuideType::Invalid);
    EXPECT_FALSE(ctrl().isPause) << "the pause made at level start is lifted";
    EXPECT_TRUE(ctrl().isGamingTouch);
    Frames(3);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(hint->GetComponent<Canvas>(), nullptr) << "lowering removes the added layer";
    TestSupport::Tap(shuffle->gameObject());
    // The same tap that the mask swallowed earlier now arrives, so closing the overlay has given
    // the input back.
    EXPECT_EQ(shuffleClicks, 1);

    StartLevel(3);
    EXPECT_EQ(guide().curType, GuideType::Invalid) << "never again once finished";
}

TEST_F(GuideTest, UnlockGuidesOfTheLevelStartDialogFollowItsButtons) {
    // Level 12 lies between the two unlock levels and has no guide of its own, so the event must
    // pass without starting one.
    struct Case {
        int level;
        GuideType runs;
        const char* first;
    } cases[] = {{10, GuideType::UnlockStorm, "Storm unlocked!\nPick it to start with lightning that clears 9 toys."},
                 {14, GuideType::UnlockTime, "Add Time unlocked!\nPick it to start with 30 extra seconds."},
                 {12, GuideType::Invalid, ""}};
    for (const auto& c : cases) {
        DataMng::Instance().PlayerData->Level = c.level;
        // The query must already answer correctly before the event is sent, and turn false once
        // the guide is finished.
        EXPECT_EQ(guide().checkHasLevelStartGuide(), c.runs != GuideType::Invalid) << c.level;
        Send(YarvEventName::GuideLevelStartUI);
        EXPECT_EQ(guide().curType, c.runs) << c.level;
        if (c.runs == GuideType::Invalid) continue;
        EXPECT_EQ(overlay()->NoButtonTxt->text(), c.first);
        // The first event moves the text from the item to the Play button and the second finishes
        // the guide. Both are sent directly, as no dialog is open here.
        Send(YarvEventName::GuideLevelStartUIClickItem);
        EXPECT_EQ(overlay()->NoButtonTxt->text(), "Now tap Play!");
        Send(YarvEventName::GuideLevelStartUIClickPlay);
        EXPECT_EQ(guide().curType, GuideType::Invalid);
        EXPECT_FALSE(guide().checkHasLevelStartGuide());
        Frames(3);
    }
}

TEST_F(GuideTest, DialogFindersNameTheOpenDialogsTogglesAndNothingOnceItCloses) {
    // The two levels open different start screens, and both are handled as a LevelStartUI, so the
    // same finder has to serve either.
    struct Case {
        int level;
        std::string_view startScreen;
    } cases[] = {{12, UIName::LevelStartUI}, {25, UIName::LevelStartWithWinContinuityUI}};
    // SetUp creates only the guide logic; the win-streak variant of the start dialog belongs to
    // this one.
    LogicMng::Instance().WinContinuityLogic = std::make_shared<WinContinuityLogic>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startScreen);
        DataMng::Instance().PlayerData->Level = c.level;
        auto* start = dynamic_cast<LevelStartUI*>(UIHelp::Open(c.startScreen));
        auto* fail = dynamic_cast<LevelFailUI*>(UIHelp::Open(UIName::LevelFailUI));
        ASSERT_NE(start, nullptr);
        ASSERT_NE(fail, nullptr);
        auto* screens = Orvane::UI::UIManager::Instance.get();
        // The dialog is looked up again on every call, so the same lambda can be used after
        // closing to show that the finder then gets no dialog and returns null.
        auto atStart = [&](const char* name) { return GuideUI::controls.levelStart(GuideUI::GetLevelStartUI(), name); };
        auto atFail = [&](const char* name) {
            return GuideUI::controls.levelFail(screens->GetUIByName(UIName::LevelFailUI), name);
        };
        EXPECT_EQ(atStart("AddTime"), start->timeItem->gameObject());
        EXPECT_EQ(atStart("Storm"), start->lightningItem->gameObject());
        EXPECT_EQ(atStart("Play"), start->okBtn->gameObject());
        // A name that belongs to another screen gives null and not some default control.
        EXPECT_EQ(atStart("MainRankBtn"), nullptr);
        EXPECT_EQ(atFail("AddTime"), fail->timeItem->gameObject());
        EXPECT_EQ(atFail("Storm"), fail->slotItem->gameObject());
        EXPECT_EQ(atFail("Play"), nullptr);
        EXPECT_EQ(GuideUI::controls.levelStart(fail, "AddTime"), nullptr) << "a fail dialog is no level-start one";
        EXPECT_EQ(GuideUI::controls.levelFail(start, "AddTime"), nullptr);
        start->Close().Forget();
        fail->Close().Forget();
        // Close runs asynchronously and its result is dropped, so frames are needed before the
        // dialogs count as closed. From here on, start and fail are no longer dereferenced.
        Frames(20);
        EXPECT_EQ(atStart("Play"), nullptr) << "a closed dialog lends nothing";
        EXPECT_EQ(atFail("AddTime"), nullptr);
    }
}

// A dialog that holds its buttons a second before its tutorial step: left open, closed during the
// second, or closed and opened again; how often it sends its tutorial event.
struct HoldCase {
    const char* what;
    bool closeDuringTheWait, openAgain;
    int sends;
};
// The last case expects one event, not two: the wait begun by the first opening must not fire for
// the second.
constexpr HoldCase kHoldCases[] = {
    {"left open", false, false, 1}, {"closed", true, false, 0}, {"opened again", true, true, 1}};
struct EventCounter {
    int n = 0;
    void On(BaseEventParams*) { ++n; }
};

TEST_F(GuideTest, TheLevelStartDialogHoldsItsButtonsASecondThenStartsItsGuideOnce) {
    EventCounter sent;
    // The handle points at a counter on the stack, so the same handle is unregistered at the end
    // of the test, before the counter goes away.
    Orvane::EventManager::YarvEventHandle handle(&sent, &EventCounter::On);
    YarvEventManager::Instance().RegisterEventMessage(YarvEventName::GuideLevelStartUI, handle);
    DataMng::Instance().PlayerData->Level = 14;
    for (const auto& c : kHoldCases) {
        SCOPED_TRACE(c.what);
        sent.n = 0;
        int started = 0;
        auto* ui = dynamic_cast<LevelStartUI*>(UIHelp::Open(UIName::LevelStartUI));
        ASSERT_NE(ui, nullptr);
        ui->startGame = [&started] { ++started; };
        // Still within the second of waiting, so the tap on Play below must not start the game.
        Frames(10);
        EXPECT_FALSE(ui->guideCanClick);
        TestSupport::Tap(ui->okBtn->gameObject());
        EXPECT_EQ(started, 0) << "play is held";
        if (c.closeDuringTheWait) {
            ui->Close().Forget();
            Frames(10);
        }
        if (c.openAgain) {
            // Opening again returns the very same object, so a wait left from the first opening
            // would find its dialog alive. Only ending that wait on close keeps the count at one.
            ASSERT_EQ(UIHelp::Open(UIName::LevelStartUI), ui);
            ui->startGame = [&started] { ++started; };
        }
        Frames(50);
        EXPECT_EQ(sent.n, c.sends);
        EXPECT_EQ(guide().curType, c.sends ? GuideType::UnlockTime : GuideType::Invalid);
        EXPECT_EQ(overlay() != nullptr, c.sends > 0);
        // Stopping, unlike finishing, leaves the saved step at 1, so the guide is due again in the
        // next case.
        guide().stopGuide(guide().curType);
        // In the closed case the dialog is already gone, so Close is called only if the manager
        // still lists it.
        if (Orvane::UI::UIManager::Instance->GetUIByName(UIName::LevelStartUI)) ui->Close().Forget();
        Frames(20);
    }
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::GuideLevelStartUI, handle);
}

TEST_F(GuideTest, TheFailDialogHoldsItsTogglesASecondThenStartsItsGuideOnlyIfStillOpen) {
    EventCounter sent;
    Orvane::EventManager::YarvEventHandle handle(&sent, &EventCounter::On);
    YarvEventManager::Instance().RegisterEventMessage(YarvEventName::GuideLevelFailUI, handle);
    DataMng::Instance().PlayerData->Level = 14;
    ctrl().failType = FAIL_TYPE::TIME;
    // A first loss by time at level 14 is one where the Addtime guide is due, so whether it starts
    // depends on the dialog alone. The count stays at 1, which keeps it due in every case.
    ctrl().failCount = 1;
    for (const auto& c : kHoldCases) {
        SCOPED_TRACE(c.what);
        sent.n = 0;
        auto* ui = dynamic_cast<LevelFailUI*>(UIHelp::Open(UIName::LevelFailUI));
        ASSERT_NE(ui, nullptr);
        Frames(10);
        EXPECT_FALSE(ui->guideCanClick) << "the toggles are held";
        if (c.closeDuringTheWait) {
            ui->Close().Forget();
            Frames(10);
        }
        if (c.openAgain) {
            // As with the start dialog, the same object comes back, so one event proves that the
            // wait of the closed showing was dropped.
            ASSERT_EQ(UIHelp::Open(UIName::LevelFailUI), ui);
        }
        Frames(50);
        EXPECT_EQ(sent.n, c.sends);
        EXPECT_EQ(overlay() != nullptr, c.sends > 0);
        guide().stopGuide(guide().curType);
        if (Orvane::UI::UIManager::Instance->GetUIByName(UIName::LevelFailUI)) ui->Close().Forget();
        Frames(20);
    }
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::GuideLevelFailUI, handle);
}

TEST_F(GuideTest, LeagueGuideClearsTheFirstStartFlagAfterItsFirstStep) {
    int tabClicks = 0;
    Button* tab = BarButton("RankTab", {0, -860}, tabClicks);
    GuideUI::controls.mainRankTab = [&] { return tab->gameObject(); };
    auto& rank = *DataMng::Instance().RankData;
    // Starts the guide directly, without a level or a dialog, always from its first step.
    guide().restartGuideByType(GuideType::Rank);
    ASSERT_EQ(guide().curType, GuideType::Rank);
    // Tapping the tab reaches the button but leaves the flag and the step as they are. The
    // click-item event below, shared with the level start dialog, is what completes the first
    // step.
    TestSupport::Tap(tab->gameObject());
    EXPECT_EQ(tabClicks, 1) << "the lifted tab takes the tap";
    EXPECT_TRUE(rank.IsFirstStart);
    Send(YarvEventName::GuideLevelStartUIClickItem);
    EXPECT_FALSE(rank.IsFirstStart);
    EXPECT_EQ(GuideLogic::StepOf(GuideType::Rank), 2);
    // The second step ends with the overlay's own OK button, unlike the first, which needs an
    // event.
    TestSupport::Tap(overlay()->WithButtonOKBtn->gameObject());
    EXPECT_EQ(guide().curType, GuideType::Invalid);
}

TEST_F(GuideTest, StoppingAGuideKeepsItsStepAndLeavesTheClockPaused) {
    StartLevel(3);
    ASSERT_EQ(guide().curType, GuideType::Hint);
    TestSupport::Tap(overlay()->WithButtonOKBtn->gameObject());
    // Naming a guide that is not running must change nothing, so a caller can stop its own guide
    // without ending someone else's.
    guide().stopGuide(GuideType::SelectToy);
    EXPECT_EQ(guide().curType, GuideType::Hint) << "only the running guide stops";
    guide().stopGuide(GuideType::Hint);
    EXPECT_EQ(guide().curType, GuideType::Invalid);
    EXPECT_EQ(GuideLogic::StepOf(GuideType::Hint), 2);
    // Finishing a guide lifts the pause made at level start, but stopping does not. Code that
    // stops a guide in the middle of a level has to resume the game itself; here StartLevel does
    // so before the second start.
    EXPECT_TRUE(guide().isGameGuidePause);
    EXPECT_TRUE(ctrl().isPause);
    Frames(3);
    EXPECT_EQ(overlay(), nullptr);
    StartLevel(3);
    EXPECT_EQ(guide().curType, GuideType::Hint);
    EXPECT_EQ(GuideLogic::StepOf(GuideType::Hint), 2) << "a later start resumes at the saved step";
    ASSERT_NE(overlay(), nullptr);
    // This is the panel of step 2, so the overlay resumes there too and not just the counter.
    EXPECT_TRUE(overlay()->WithOutButtonPanel->activeSelf());
}

TEST_F(GuideTest, AStepTheTableLacksLogsShowsOnlyTheMaskAndClosesOnFinish) {
    // The overlay is opened directly, with no guide running, so PlayStep can be given a step that
    // the table lacks.
    auto* ui = dynamic_cast<GuideUI*>(UIHelp::Open(UIName::GuideUI));
    ASSERT_NE(ui, nullptr);
    ui->PlayStep(GuideType::Hint, 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GuideUI PlayStep Invalid type:Hint step:7"));
    EXPECT_TRUE(ui->MaskNode->activeSelf());
    for (GameObject* panel : {ui->NoButtonPanel, ui->WithButtonPanel, ui->WithOutButtonPanel, ui->WithArrowPanel})
        EXPECT_FALSE(panel->activeSelf()) << panel->name();
    // Finishing must work even for a step that was never found; otherwise the mask would stay up
    // and cover the screen.
    ui->FinishStep(GuideType::Hint, 7, false);
    Frames(3);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(GuideTest, CountersArePaddedSavedAndSurviveARestart) {
    // A save with only two counters stands for one shorter than the guide list. Init must extend
    // it to 14 entries and keep the 3 and the 1 already there.
    DataMng::Instance().OtherData->GuideSteps = {3, 1};
    guide().Init();
    EXPECT_EQ(DataMng::Instance().OtherData->GuideSteps.size(), 14u);
    StartLevel(7);
    ASSERT_EQ(guide().curType, GuideType::Shuffle);
    TestSupport::Tap(overlay()->WithButtonOKBtn->gameObject());
    EXPECT_EQ(GuideLogic::StepOf(GuideType::Shuffle), 2);

    // Imitates a restart: the record in memory is replaced by an empty one and loaded again. The
    // test never saves by itself, so finding Shuffle at 2 proves that advancing a step writes the
    // counters to storage.
    DataMng::Instance().OtherData = std::make_shared<OtherData>();
    DataMng::Load(DataMng::Instance().OtherData);
    const auto& steps = DataMng::Instance().OtherData->GuideSteps;
    ASSERT_EQ(steps.size(), 14u);
    // The first counter was set before the padding, so its 3 shows that old progress survives both
    // the extension and the reload.
    EXPECT_EQ(steps[0], 3);
    EXPECT_EQ(steps[static_cast<size_t>(GuideType::Shuffle)], 2);
}

} // namespace
