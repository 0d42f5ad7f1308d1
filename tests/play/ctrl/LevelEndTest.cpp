// The ends of a level: stars, the win's records and screens, the next level, continue offers and
// their charges, the loss, the quit, the retry and the life purchases.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/event/YarvEventManager.h"
#include "core/storage/SecurityUtil.h"
#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "data/tables/StarChestTable.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "board/HintLogic.h"
#include "board/MatchLogic.h"
#include "engine/Files.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/LevelEventParams.h"
#include "levels/ToyItems.h"
#include "levels/WinContinuityLogic.h"
#include "play/LevelFlowFixture.h"
#include "play/LevelSeamFakes.h"
#include "play/ctrl/GameCtrl.h"
#include "play/ctrl/ILevelPlay.h"
#include "play/screen/GameUI.h"
#include "play/ctrl/GuideGameSelectToyEventParams.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "play/dialogs/LevelFailUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/dialogs/LevelStartWithWinContinuityUI.h"
#include "play/dialogs/OutOfUI.h"
#include "play/PlayScreens.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "support/RemoteConfigFetch.h"
#include "support/UIHarness.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace {

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

/// A screen of class T under `name`, without the art of its real template.
template <class T>
void BareScreen(std::string_view name) {
    // The name is copied because the registered factory runs later, when the text behind the
    // string_view may be gone.
    std::string screen(name);
    Engine::Templates::Register("UI/" + screen, [screen] {
        ScreenTemplate t(screen);
        t.root->AddComponent<T>();
        return t.root;
    });
}

void InstallCatalogue() {
    // The level data below names A and B, and the two other ids are there for the special toys.
    // The catalogue goes through the real parser, so an entry needs all of these fields.
    auto toy = [](const std::string& id) {
        return nlohmann::json{{"id", id}, {"prefab", "Prefabs/Toys/" + id}, {"portrait", "toys/" + id}, {"type", "normal"},
                              {"tags", nlohmann::json::array()}};
    };
    nlohmann::json doc = {{"items", {toy("A"), toy("B"), toy("lightning"), toy("extraTime")}}};
    auto catalogue = ToyItems::Parse(doc.dump(), nullptr);
    ASSERT_TRUE(catalogue);
    ToyItems::Install(catalogue);
}

// Tests start a level with Play, end it through Win, an offer or a loss, and then call the action
// fields of the open dialog in place of button taps. Nothing moves on by itself: tasks advance
// only as the test steps frames.
class LevelEndTest : public TestSupport::UITest {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    std::shared_ptr<PlayTest::LevelServicesSpy> services = PlayTest::LevelServicesSpy::Make();
    static PlayerData& player() { return *DataMng::Instance().PlayerData; }
    static std::vector<std::string> Stack() { return Orvane::UI::UIManager::Instance->GetStackUINames(); }
    template <class T>
    static T* Screen(std::string_view name) {
        // The result is null both when no such screen is open and when it has another class, so
        // tests also use a null result to show that a screen was closed.
        return dynamic_cast<T*>(Orvane::UI::UIManager::Instance->GetUIByName(name));
    }

    // At 100 seconds, the seconds used equal the percentage used, which keeps the star cases
    // readable. The level source reads it when a level is requested.
    int levelDuration = 100;
    std::vector<InterstitialAdFrom> interstitials;
    std::map<std::string, int> events;
    /// The goal and board counts left that "LevelFailure" and "LevelQuit" carried.
    std::map<std::string, std::pair<int, int>> residual;

    void SetUp() override {
        UITest::SetUp();
        LevelFlowTest::ControllerWorld::OpenScreens();
        BareScreen<LevelClearUI>(UIName::LevelClearUI);
        BareScreen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
        BareScreen<LevelStartUI>(UIName::LevelStartUI);
        BareScreen<LevelStartWithWinContinuityUI>(UIName::LevelStartWithWinContinuityUI);
        BareScreen<LevelFailUI>(UIName::LevelFailUI);
        BareScreen<OutOfUI>(UIName::OutOfUI);
        InstallCatalogue();
        // The board's rules, as the start scene publishes them.
        Engine::GameObject::Create("GameScene")->AddComponent<MatchLogic>();
        // Any level number gets the same content: three goal toys and six board toys. Those are
        // the 3 and 6 that the loss and quit tests expect to be left over.
        LevelFlowTest::ControllerWorld::UseLevels([this](int) -> std::optional<LevelData> {
            LevelData data;
            data.duration = levelDuration;
            data.badge = "normal";
            data.goals = {{"A", 3}};
            data.board = {{"B", 6}};
            data.randomSeed = 17;
            return data;
        });
        // Ads are recorded in the order they were asked for and answered with false, so the flow
        // goes on without a real ad.
        services->ShowInterstitial_ = [this](InterstitialAdFrom from) -> Engine::Task<bool> {
            interstitials.push_back(from);
            co_return false;
        };
        for (const char* name : {"LevelCompleted", "LevelFailure", "LevelQuit"})
            YarvEventManager::Instance().RegisterEventMessage(
                name, YarvEventHandle(this, [this, name](BaseEventParams* p) {
                    // Each of the three events is counted, but leftovers are stored only when the
                    // parameters are of the failure type.
                    ++events[name];
                    if (auto* f = dynamic_cast<LevelFailureEventParams*>(p))
                        residual[name] = {f->ResidualGoalCount, f->ResidualBoardCount};
                }));
        ctrl().Init();
        services->Attach();
        // Five lives are fewer than the full eight, so both the life a start takes (5 to 4) and
        // the one a win gives back (4 to 5) can be seen.
        player().Life = 5;
        player().LostLifeTime = DateTimeUtil::Now();
        player().Cash = 1000;
    }
    void TearDown() override {
        // The base class was set up first and goes down last, after the controller's world and the
        // services are gone.
        LevelFlowTest::ControllerWorld::Close();
        services.reset();
        UITest::TearDown();
    }
    /// Plays `level` up to its running clock, as the player's current level.
    void Play(int level) {
        // The player's level must match the level played: a win raises it from there, and the
        // next-level tests count on won + 1.
        player().Level = level;
        auto task = ctrl().startPuzzleByLevel(level);
        // The start task and the running clock are awaited separately, because a finished task
        // does not by itself mean that the state is Running. The step limits turn a stuck start
        // into a failure instead of an endless loop.
        StepUntil([&] { return task.IsCompleted(); }, 100);
        StepUntil([&] { return ctrl().StateName() == "Running"; }, 200);
        ASSERT_EQ(ctrl().StateName(), "Running");
        // No board here: the rules take the level's toys as the board would deal them.
        MatchLogic::instance->initGameData();
        MatchLogic::instance->initLevelData(ctrl().getLevelToysData());
    }
    /// The win with `seconds` of level time used; completes when the clear screen is up.
    void Win(float seconds) {
        // The used time is handed over in one update rather than frame by frame, so the share that
        // decides the stars is exact.
        ctrl().timeMgr.OnGameUpdate(seconds);
        auto task = ctrl().finish();
        StepUntil([&] { return task.IsCompleted(); }, 400);
        ASSERT_TRUE(task.IsCompleted());
        Frames(5);
    }
};

// One run of StarTest: the seconds used, the seconds added beforehand and the stars expected.
struct StarCase {
    float used;
    int added;
    int stars;
};

class StarTest : public LevelEndTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarTest, StarsFollowTheShareOfTheRealDurationUsed) {
    const StarCase& c = GetParam();
    Play(3);
    // Time is added before any is used, with the same sync flag as a time-out continue.
    if (c.added) ctrl().timeMgr.AddExtraTime(c.added, true);
    Win(c.used);
    EXPECT_EQ(ctrl().currentStar, c.stars);
}

// Below 40 percent used gives three stars, below 70 percent two, and the rest one. Added time
// counts in the duration: of 100 + 60 seconds, 63 used is 39.4 percent and earns three stars,
// while 64 is exactly 40 percent and earns two.
INSTANTIATE_TEST_SUITE_P(Shares, StarTest,
                         ::testing::Values(StarCase{39, 0, 3}, StarCase{40, 0, 2}, StarCase{69, 0, 2}, StarCase{70, 0, 1},
                                           StarCase{100, 0, 1}, StarCase{39.9f, 0, 3}, StarCase{40.5f, 0, 2},
                                           StarCase{63, 60, 3}, StarCase{64, 60, 2}));

TEST_F(LevelEndTest, AWinAnnouncesTheOldLevelThenSavesLevelStarsAndLifeTogether) {
    Play(7);
    // Starting the level has already taken one of the five lives.
    ASSERT_EQ(player().getCurrentLife(), 4);
    const int starsBefore = player().StarCount;
    // Optionals tell a listener that never ran from one that reported zero.
    std::optional<int> announced, levelWhenAnnounced, consumed, wonDuration;
    YarvEventManager::Instance().RegisterEventMessage(
        "LevelCompleted", YarvEventHandle(this, [&](BaseEventParams* p) {
            auto* completed = dynamic_cast<LevelCompletedEventParams*>(p);
            announced = completed->completedLevel;
            consumed = completed->ConsumingTime;
            if (completed->CurLevelData) wonDuration = completed->CurLevelData->duration;
            // The player's level is read inside the handler, since after the win it would show the
            // raised value whatever the order was.
            levelWhenAnnounced = player().Level;
        }));
    // What a kill during the win would leave on disk, read at the tracking record of the win.
    std::optional<PlayerData> onDisk;
    // A vector, so that a second tracking record for the same win would fail the comparison.
    std::vector<int> finishEnergy;
    struct Spy {
        std::optional<PlayerData>* onDisk;
        std::vector<int>* energy;
        void On(const Orvane::Track::TrackEvent& e) {
            energy->push_back(dynamic_cast<const LevelTrackEvent&>(e).FinishEnergy);
            std::unique_ptr<PlayerData> saved;
            // The listener loads the player record from storage while the win is still being
            // processed, so it sees what a restart at this moment would find and not the values in
            // memory.
            Orvane::Data::StorageHelp::Load(saved);
            *onDisk = *saved;
        }
    } spy{&onDisk, &finishEnergy};
    Orvane::Track::TrackEventMng::Instance().AddEventListener(TrackEventType::LevelSucc,
                                                              Orvane::Track::TrackEventListener(&spy, &Spy::On));
    Win(20);

    EXPECT_EQ(announced, 7);
    EXPECT_EQ(consumed, 20);
    ASSERT_TRUE(ctrl().curLevelData);
    EXPECT_EQ(wonDuration, ctrl().curLevelData->duration) << "the won level's data";
    EXPECT_EQ(levelWhenAnnounced, 7) << "listeners see the level before it is raised";
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Level, 7) << "nothing of the win is on disk halfway";
    EXPECT_EQ(onDisk->Life, 4);
    EXPECT_EQ(onDisk->StarCount, starsBefore);
    // The tracking record already counts the returned life, while the file read at the same moment
    // still says 4. Memory runs ahead of the disk until the whole win is saved at once.
    EXPECT_EQ(finishEnergy, std::vector<int>{5});

    // Read again after the win, the file has all three changes: level 8, the life back, and three
    // stars for using 20 of 100 seconds.
    std::unique_ptr<PlayerData> saved;
    Orvane::Data::StorageHelp::Load(saved);
    EXPECT_EQ(saved->Level, 8);
    EXPECT_EQ(saved->Life, 5);
    EXPECT_EQ(saved->StarCount, starsBefore + 3);
    EXPECT_FALSE(ctrl().isGaming);
    EXPECT_FALSE(ctrl().isGamingTouch);
    EXPECT_EQ(interstitials, std::vector<InterstitialAdFrom>{InterstitialAdFrom::LevelSucc});
    EXPECT_EQ(Stack().back(), "LevelClearStarMultiUI");
}

// One run of PiggyTest: the state of the bank before a win, its content after, and whether its
// dialog opens.
struct PiggyCase {
    const char* name;
    int level;
    int bankBefore;
    bool bought;
    int bankAfter;
    bool dialog;
    int shownDaysAgo = 0;  // when the full bank was last offered
};

class PiggyTest : public LevelEndTest, public ::testing::WithParamInterface<PiggyCase> {};

TEST_P(PiggyTest, TheBankFillsFromItsLevelUpToItsCap) {
    const PiggyCase& c = GetParam();
    player().BankCash = c.bankBefore;
    // The full flag is derived from the amount, so the record starts out consistent. With no days
    // ago, the last offer counts as made today.
    player().IsBankCashFull = c.bankBefore >= GameConfig::piggyBankMax;
    player().ShowBankBtnTime = DateTimeUtil::Now().AddDays(-c.shownDaysAgo);
    player().hasGotPiggyBank = c.bought;
    std::optional<int> shown;
    services->OpenPiggyBank_ = [&](int cash, std::function<void()> onClose) {
        shown = cash;
        // The fake closes at once, because the win goes on to the clear screen only after the bank
        // has closed.
        onClose();
        return true;
    };
    Play(c.level);
    Win(20);
    EXPECT_EQ(player().BankCash, c.bankAfter);
    EXPECT_EQ(shown.has_value(), c.dialog);
    if (shown) {
        // The dialog is handed the amount gained, not the balance. From 380 a win fills the bank
        // to its cap of 400 and passes 20; a bank that was already full passes 0.
        EXPECT_EQ(*shown, c.bankAfter - c.bankBefore);
    }
    EXPECT_EQ(Stack().back(), "LevelClearStarMultiUI") << "the clear screen follows the bank";
}

// A win adds 40 from level 11 on, and level 10 adds nothing. A full bank gains nothing more and is
// offered again only on a later day, and one already bought no longer fills.
INSTANTIATE_TEST_SUITE_P(Banks, PiggyTest,
                         ::testing::Values(PiggyCase{"belowItsLevel", 10, 0, false, 0, false},
                                           PiggyCase{"atItsLevel", 11, 0, false, 40, true},
                                           PiggyCase{"nearlyFull", 11, 380, false, 400, true},
                                           PiggyCase{"fullAndShownToday", 11, 400, false, 400, false},
                                           PiggyCase{"fullAndShownYesterday", 11, 400, false, 400, true, 1},
                                           PiggyCase{"bought", 11, 0, true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndTest, TheStarMultiplierAddsTheExtraStars) {
    Play(3);
    // Half of the duration used gives two stars, the base that the multiplier works on.
    Win(50);
    ASSERT_EQ(ctrl().currentStar, 2);
    auto* clear = Screen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
    ASSERT_TRUE(clear && clear->rvAction);
    std::vector<int> league;
    // The hook is set after the win, so the list holds only what the multiplier reports.
    services->RankAddGameScoreLocal = [&](int s) { league.push_back(s); };
    const int stars = player().StarCount;
    // The win has already paid the stars once, so a multiplier adds the rest: 3 gives 2 * (3 - 1)
    // = 4. A multiplier of 1 adds nothing but still reports 0 to the league, while 0 and -2 are
    // ignored and report nothing.
    for (int multiple : {3, 1, 0, -2}) clear->rvAction(multiple);
    EXPECT_EQ(player().StarCount, stars + 4);
    EXPECT_EQ(league, (std::vector<int>{4, 0}));
}

struct NextCase {
    int won;
    std::string screen;  // what the clear screen's continue leads to
};

class NextLevelTest : public LevelEndTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevelTest, TheClearScreensContinueGoesOnOrHome) {
    const NextCase& c = GetParam();
    Play(c.won);
    Win(20);
    auto* clear = Screen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
    ASSERT_TRUE(clear && clear->continueAction);
    std::vector<int> popupTriggers;
    services->PopUpIfNeeded_ = [&](int trigger) -> Engine::Task<void> {
        // The popup step finishes at once and shows nothing, so the list gives only the order in
        // which popups were asked for.
        popupTriggers.push_back(trigger);
        co_return;
    };
    clear->continueAction();
    Frames(60);
    ASSERT_FALSE(popupTriggers.empty());
    EXPECT_EQ(popupTriggers.front(), 2) << "the next-level popups come first";
    // The level-start popups follow only when the next level starts at once.
    EXPECT_EQ(popupTriggers.size(), c.screen == "GameUI" ? 2u : 1u);
    EXPECT_EQ(Stack().back(), c.screen);
    if (c.screen == "GameUI") {
        // Only a level that starts at once moves PlayingLevel on. On the way home or into the
        // start dialog it still names the level that was won.
        EXPECT_EQ(ctrl().PlayingLevel, c.won + 1);
        EXPECT_TRUE(ctrl().isGaming);
    } else {
        EXPECT_EQ(ctrl().PlayingLevel, c.won);
    }
    if (c.screen == "LevelStartUI") {
        auto* start = Screen<LevelStartUI>(UIName::LevelStartUI);
        ASSERT_TRUE(start && start->startGame && start->closeAction);
        // Closing the start dialog has to end the won level as well: its in-level screen goes away
        // and the player lands on the home page.
        start->closeAction();
        Frames(30);
        EXPECT_EQ(Stack().back(), "MainUI");
        EXPECT_EQ(Screen<Orvane::UI::BaseUI>(UIName::GameUI), nullptr) << "the level was left";
        EXPECT_FALSE(ctrl().isGaming);
    }
}

TEST_F(LevelEndTest, ContinuingPastTheLastLevelLeavesTheLevelForHome) {
    // The last level is lowered to the one played, so the win has no level to follow it.
    GameConfig::LevelAdjustment::MaxLevel = 5;
    Play(5);
    Win(20);
    auto* clear = Screen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
    ASSERT_TRUE(clear && clear->continueAction);
    // Lives are read after the win, when the one taken at the start is already back. Continuing
    // starts nothing here, so none may be taken.
    const int lives = player().getCurrentLife();
    clear->continueAction();
    Frames(60);
    EXPECT_NE(Screen<Orvane::UI::BaseUI>(UIName::MainUI), nullptr);
    EXPECT_EQ(Screen<Orvane::UI::BaseUI>(UIName::GameUI), nullptr) << "the won level's screen is not left behind";
    EXPECT_FALSE(ctrl().isGaming);
    EXPECT_EQ(player().getCurrentLife(), lives);
}

// The storm unlocks at 10: from then on a clear leads to the level-start dialog; the new levels 15
// and 25 (the win streak) go home.
INSTANTIATE_TEST_SUITE_P(Levels, NextLevelTest,
                         ::testing::Values(NextCase{5, "GameUI"}, NextCase{13, "LevelStartUI"}, NextCase{14, "MainUI"},
                                           NextCase{24, "MainUI"}));

TEST_F(LevelEndTest, TheClearScreensCloseGoesHomeWithTheChestTargets) {
    std::pair<int, int> current, target;
    services->SetHomeChestCurrent = [&](int s, int l) { current = {s, l}; };
    services->SetHomeChestTarget = [&](int s, int l) { target = {s, l}; };
    player().StarCount = 10;
    Play(6);
    Win(20);
    // The chest's starting point holds the values from before the win: 10 stars and 5 finished
    // levels, as level 6 was still open.
    EXPECT_EQ(current, std::make_pair(10, 5));
    Screen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI)->closeAction();
    Frames(30);
    // Closing sets the target the home page moves to: 10 + 3 stars and 6 finished levels.
    EXPECT_EQ(target, std::make_pair(13, 6));
    EXPECT_EQ(Stack().back(), "MainUI");
    EXPECT_EQ(ctrl().StateName(), "Idle");
}

// ---- continues ----

TEST_F(LevelEndTest, ContinuePricesAndBonusesRisePerKind) {
    Play(3);
    // Each kind has its own count, so the first row offer costs 100 again after two time offers.
    // The price rises by 50 up to 200 and the bonus by 3 up to 6 lightnings, where the fourth time
    // offer stays.
    struct Offer {
        OutType kind;
        int price, lightnings;
    } offers[] = {{OutType::Time, 100, 0}, {OutType::Time, 150, 3}, {OutType::Space, 100, 0},
                  {OutType::Time, 200, 6}, {OutType::Time, 200, 6}, {OutType::Space, 150, 3}};
    for (const Offer& o : offers) {
        if (o.kind == OutType::Time) {
            ctrl().lastChanceTime();
            EXPECT_EQ(ctrl().GetTimeOutCash(), o.price);
            EXPECT_EQ(ctrl().GetTimeOutLightningCount(), o.lightnings);
            // The fail type follows the latest offer, so it switches back and forth as the kinds
            // alternate.
            EXPECT_EQ(ctrl().failType, FAIL_TYPE::TIME);
        } else {
            ctrl().lastChanceSlot();
            EXPECT_EQ(ctrl().GetSpaceOutCash(), o.price);
            EXPECT_EQ(ctrl().GetSpaceOutLightningCount(), o.lightnings);
            EXPECT_EQ(ctrl().failType, FAIL_TYPE::SLOT);
        }
        EXPECT_EQ(Screen<OutOfUI>(UIName::OutOfUI)->outType, o.kind);
    }
    // The count goes up with every offer made: none of these was paid for, yet four time offers
    // and two row offers are reported. The kind can be given as a fail type or as an offer type,
    // and NONE has no count.
    EXPECT_EQ(ctrl().AlreadyReviveTimes(FAIL_TYPE::TIME), 4);
    EXPECT_EQ(ctrl().AlreadyReviveTimes(OutType::Space), 2);
    EXPECT_EQ(ctrl().AlreadyReviveTimes(FAIL_TYPE::NONE), 0);
}

enum class Way { Coins, Video, Pass };

// One run of ContinueTest: which offer is taken, how it is paid for, and what it must cost, add
// and report.
struct ContinueCase {
    const char* name;
    OutType kind;
    Way way;
    int coins;
    bool granted;
    int cost;     // coins taken
    int seconds;  // added to the real duration
    int tracked;  // CostCash reported
    int lightnings;
};

class ContinueTest : public LevelEndTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueTest, AContinueIsGrantedOnlyWhenItIsPaidFor) {
    const ContinueCase& c = GetParam();
    Play(3);
    std::vector<int> costs, lightnings;
    struct Spy {
        std::vector<int>* costs;
        void On(const Orvane::Track::TrackEvent& e) {
            // Both kinds of continue put their cost into one list, so a record sent twice or under
            // both kinds would show as an extra entry.
            if (auto* t = dynamic_cast<const TimeoutContinueTrackEvent*>(&e)) costs->push_back(t->CostCash);
            if (auto* s = dynamic_cast<const OutOfCellContinueTrackEvent*>(&e)) costs->push_back(s->CostCash);
        }
    } spy{&costs};
    for (auto type : {TrackEventType::TimeoutContinue, TrackEventType::OutOfCellContinue})
        Orvane::Track::TrackEventMng::Instance().AddEventListener(type, Orvane::Track::TrackEventListener(&spy, &Spy::On));
    services->GameUIAddOutOfRewardLightnings = [&](int n) { lightnings.push_back(n); };
    services->Attach();  // in the place of the open in-level screen
    // A second offer of the kind, so that a paid continue has its bonus.
    for (int i = 0; i < 2; ++i) c.kind == OutType::Time ? ctrl().lastChanceTime() : ctrl().lastChanceSlot();
    // The level is paused first, so the pause flag later tells whether the continue resumed play.
    ctrl().gameTimerPause();
    player().Cash = c.coins;
    ctrl().timeMgr.OnGameUpdate(30.5f);
    // The duration is read after the offers and before the grant, so the difference is only what
    // the continue added.
    const float real = ctrl().timeMgr.realDuration;
    auto* dialog = Screen<OutOfUI>(UIName::OutOfUI);
    ASSERT_TRUE(dialog);
    // The callback is copied out before the dialog's fields are cleared. The copy stands for a
    // button that is tapped twice, and the empty fields show later whether a refusal set the
    // actions anew.
    std::function<void()> action = c.way == Way::Coins ? dialog->okAction : c.way == Way::Video ? dialog->rvAction
                                                                                                 : dialog->passAction;
    ASSERT_TRUE(action);
    dialog->okAction = dialog->rvAction = dialog->passAction = nullptr;
    // A second tap on the same offer grants and charges nothing more.
    action();
    action();
    Frames(2);

    EXPECT_EQ(player().Cash, c.coins - c.cost);
    EXPECT_FLOAT_EQ(ctrl().timeMgr.realDuration, real + static_cast<float>(c.seconds));
    EXPECT_EQ(ctrl().isPause, !c.granted);
    // A continue that took no coins still sends a record with cost 0, whereas a refused one sends
    // none.
    EXPECT_EQ(costs, c.granted ? std::vector<int>{c.tracked} : std::vector<int>{});
    // On the second offer, coins and pass both bring the 3 lightnings of that offer, while a video
    // brings none.
    EXPECT_EQ(lightnings, c.lightnings ? std::vector<int>{c.lightnings} : std::vector<int>{});
    if (c.granted && c.kind == OutType::Time) {
        EXPECT_FLOAT_EQ(ctrl().timeMgr.displayDuration, ctrl().timeMgr.realDuration) << "the clocks agree again";
    }
    if (!c.granted) {
        ASSERT_TRUE(dialog->okAction) << "the offer is back, the player may still give up";
        EXPECT_TRUE(dialog->cancelAction);
    }
}

// A time continue adds 60 seconds for coins or a pass but 15 for a video, and a row continue adds
// 5 whichever way it is paid. With 149 coins the price of 150 is missed by one, so nothing is
// taken.
INSTANTIATE_TEST_SUITE_P(
    Ways, ContinueTest,
    ::testing::Values(ContinueCase{"timeForCoins", OutType::Time, Way::Coins, 500, true, 150, 60, 150, 3},
                      ContinueCase{"timeCoinsShort", OutType::Time, Way::Coins, 149, false, 0, 0, 0, 0},
                      ContinueCase{"timeForVideo", OutType::Time, Way::Video, 10, true, 0, 15, 0, 0},
                      ContinueCase{"timeAfterPass", OutType::Time, Way::Pass, 500, true, 0, 60, 0, 3},
                      ContinueCase{"rowForCoins", OutType::Space, Way::Coins, 500, true, 150, 5, 150, 3},
                      ContinueCase{"rowCoinsShort", OutType::Space, Way::Coins, 0, false, 0, 0, 0, 0},
                      ContinueCase{"rowForVideo", OutType::Space, Way::Video, 0, true, 0, 5, 0, 0},
                      ContinueCase{"rowAfterPass", OutType::Space, Way::Pass, 0, true, 0, 5, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndTest, WithoutALevelInPlayNothingIsOffered) {
    // No level was started, so both calls must return before they count an offer or open a dialog.
    ctrl().lastChanceTime();
    ctrl().lastChanceSlot();
    Frames(5);
    EXPECT_EQ(ctrl().timeOutReviveCount + ctrl().spaceOutReviveCount, 0);
    EXPECT_EQ(Screen<OutOfUI>(UIName::OutOfUI), nullptr);
    EXPECT_EQ(events["LevelFailure"], 0);
}

TEST_F(LevelEndTest, ATimeOutThatMeetsAWinOffersNothing) {
    Play(3);
    auto* rules = MatchLogic::instance;
    ASSERT_TRUE(rules);
    // With no goals left the rules report a win. A time-out in that same moment must give way to
    // it, without counting an offer.
    rules->goalsDic.clear();
    ASSERT_TRUE(rules->checkWin());
    ctrl().lastChanceTime();
    EXPECT_EQ(ctrl().timeOutReviveCount, 0);
    EXPECT_EQ(Screen<OutOfUI>(UIName::OutOfUI), nullptr);
}

// ---- loss, quit, retry ----

struct LossCase {
    const char* name;
    FAIL_TYPE type;
    std::vector<InterstitialAdFrom> ads;
};

// A loss by time or by a full row goes through the cancel button of its offer, and one without a
// kind calls fail() directly.
class LossTest : public LevelEndTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LossTest, ALossShowsItsInterstitialThenTheFailDialog) {
    const LossCase& c = GetParam();
    Play(4);
    if (c.type == FAIL_TYPE::TIME) ctrl().lastChanceTime();
    if (c.type == FAIL_TYPE::SLOT) ctrl().lastChanceSlot();
    // The start has already taken its life, so equal counts before and after mean that the loss
    // neither takes another nor returns that one.
    const int lives = player().getCurrentLife();
    ASSERT_TRUE(MatchLogic::instance);
    // The leftovers are read before the loss, so that the event can be checked against the board
    // as it stood when the player gave up.
    const std::pair<int, int> left{MatchLogic::instance->LeftGoals(), MatchLogic::instance->LeftBoards()};
    ASSERT_EQ(left, std::make_pair(3, 6));
    if (c.type != FAIL_TYPE::NONE) {
        auto* dialog = Screen<OutOfUI>(UIName::OutOfUI);
        ASSERT_TRUE(dialog && dialog->cancelAction);
        dialog->cancelAction();
        dialog->cancelAction();  // the level is lost once
    } else {
        // Nobody awaits the returned task here; the frames stepped below carry it to its end.
        ctrl().fail().Forget();
    }
    Frames(30);
    EXPECT_EQ(events["LevelFailure"], 1);
    EXPECT_EQ(residual["LevelFailure"], left);
    EXPECT_EQ(interstitials, c.ads);
    EXPECT_EQ(ctrl().StateName(), "Idle");
    EXPECT_EQ(ctrl().failCount, 1);
    EXPECT_EQ(player().getCurrentLife(), lives) << "the life taken at the start is not given back";
    EXPECT_EQ(player().Level, 4);
    auto* fail = Screen<LevelFailUI>(UIName::LevelFailUI);
    ASSERT_TRUE(fail && fail->quitGame && fail->retryGame);
}

// The reason for the loss picks the ad, and a loss without a reason shows none.
INSTANTIATE_TEST_SUITE_P(Kinds, LossTest,
                         ::testing::Values(LossCase{"timeOut", FAIL_TYPE::TIME, {InterstitialAdFrom::LevelFailTimeout}},
                                           LossCase{"rowFull", FAIL_TYPE::SLOT, {InterstitialAdFrom::LevelFailOutOfCell}},
                                           LossCase{"none", FAIL_TYPE::NONE, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndTest, TheFailDialogRetriesWithANewLifeOrGoesHome) {
    Play(4);
    ctrl().quitOrRetry();
    Frames(5);
    EXPECT_EQ(events["LevelQuit"], 1);
    // A quit carries the same leftover counts as a loss, though it is announced under its own
    // name.
    EXPECT_EQ(residual["LevelQuit"], std::make_pair(3, 6));
    EXPECT_TRUE(ctrl().isGaming) << "a quit keeps the level until the player leaves or retries";
    EXPECT_TRUE(interstitials.empty());
    auto* fail = Screen<LevelFailUI>(UIName::LevelFailUI);
    ASSERT_TRUE(fail && fail->retryGame);
    ASSERT_EQ(player().getCurrentLife(), 4);

    // The retry takes a new life, 4 to 3, starts the same level again and sets the offer counts
    // back to zero, so the prices begin anew.
    fail->retryGame();
    StepUntil([&] { return ctrl().StateName() == "Running"; }, 200);
    EXPECT_EQ(player().getCurrentLife(), 3);
    EXPECT_EQ(ctrl().PlayingLevel, 4);
    EXPECT_EQ(ctrl().timeOutReviveCount + ctrl().spaceOutReviveCount, 0);

    ctrl().fail().Forget();
    Frames(5);
    // The dialog is looked up again because this loss opens its own, and the pointer from before
    // the retry must not be used for it.
    fail = Screen<LevelFailUI>(UIName::LevelFailUI);
    ASSERT_TRUE(fail && fail->quitGame);
    fail->quitGame();
    Frames(30);
    EXPECT_EQ(Stack().back(), "MainUI");
    EXPECT_EQ(Screen<Orvane::UI::BaseUI>(UIName::GameUI), nullptr);
    // The count is 2 with only one call of fail(), so the quit and retry before it counted as
    // well, and the retry did not clear it.
    EXPECT_EQ(ctrl().failCount, 2);
}

TEST_F(LevelEndTest, TheInLevelScreenReadsTheControllerOfTheCurrentWorld) {
    GameCtrl::ResetInstance();  // as the in-process restart does
    // The fixture's ctrl() asks for the instance on each call, so these values land in the new
    // controller. LevelPlay() must read them from there and not from one it took earlier.
    ctrl().isGaming = true;
    ctrl().PlayingLevel = 9;
    EXPECT_TRUE(LevelPlay().isGaming());
    EXPECT_EQ(LevelPlay().playingLevel(), 9);
}

TEST_F(LevelEndTest, ARetryWithoutALifeChangesNothing) {
    Play(4);
    ctrl().fail().Forget();
    Frames(5);
    // The lives are emptied only after the loss, so the start and the loss run as usual and only
    // the retry meets the missing life.
    player().Life = 0;
    // The refused retry still has to complete its task, or whoever awaits it would hang.
    auto task = ctrl().restartGame();
    Frames(5);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(ctrl().isGaming);
    EXPECT_EQ(player().Life, 0);
}

// ---- lives ----

TEST_F(LevelEndTest, AFullRefillCostsTwentyCoinsALifeAndNeedsThem) {
    // The price is that of a full set, 8 * 20 = 160 coins, whether two lives are left or none.
    // With 159 coins both calls refuse, and neither coins nor lives change.
    struct Case {
        int coins, lives;
        bool refilled;
    } cases[] = {{160, 2, true}, {159, 2, false}, {1000, 0, true}};
    for (const Case& c : cases) {
        player().Cash = c.coins;
        player().Life = c.lives;
        // Asking first must not charge: the coins checked below go down by one refill, not two.
        EXPECT_EQ(ctrl().checkCanExchangeFullLife(), c.refilled) << c.coins;
        EXPECT_EQ(ctrl().exchangeFullLife(), c.refilled) << c.coins;
        EXPECT_EQ(player().Life, c.refilled ? 8 : c.lives) << c.coins;
        EXPECT_EQ(player().Cash, c.refilled ? c.coins - 160 : c.coins) << c.coins;
    }
    player().Life = 8;
    // A life from a video stops at the maximum of eight.
    ctrl().rvAddLife();
    EXPECT_EQ(player().Life, 8);
}

// ---- home-page chest checks ----

TEST_F(LevelEndTest, TheLevelChestIsDueAfterMoreThanTenLevels) {
    // The chest is due when the level is more than 10 above the last one rewarded: 21 - 10 = 11 is
    // due, 20 - 10 = 10 is not. A stored -1 is taken as it is, so level 10 is already 11 above it.
    struct Case {
        int level, got;
        bool due;
    } cases[] = {{11, 0, true}, {10, 0, false}, {20, 10, false}, {21, 10, true}, {10, -1, true}};
    for (const Case& c : cases) {
        player().Level = c.level;
        player().ChapterGotLevel = c.got;
        EXPECT_EQ(ctrl().checkRewardForLevel(), c.due) << c.level << " " << c.got;
    }
}

TEST_F(LevelEndTest, TheStarChestIsDueAtItsRowsLimit) {
    auto load = GameTable::ForceInit("Table");
    StepUntil([&] { return load.IsCompleted(); });
    // Result() rethrows an error from the load, so a broken table fails here and not later as a
    // missing row.
    ASSERT_NO_THROW(load.Result());
    const auto& rows = GameTable::GetTable<StarChestTable>()->GetAllElement();
    ASSERT_GE(rows.size(), 2u);
    // The limits come from the shipped table, so the cases hold when its numbers change, provided
    // it keeps at least two rows.
    const int first = rows[0]->ProgressLimit, second = rows[1]->ProgressLimit, last = rows.back()->ProgressLimit;
    // The reward already reached is used as the row index, and a star count equal to the row's
    // limit is enough. An index outside the table falls back to the nearest end: -4 reads the
    // first row and 999 the last.
    struct Case {
        int got, stars;
        bool due;
    } cases[] = {{0, first - 1, false}, {0, first, true},  {1, second - 1, false}, {1, second, true},
                 {-4, first, true},     {999, last - 1, false}, {999, last, true}};
    for (const Case& c : cases) {
        player().StarRewardGotLevel = c.got;
        player().StarCount = c.stars;
        EXPECT_EQ(ctrl().checkRewardForStar(), c.due) << c.got << " " << c.stars;
    }
    // The tables are global, so they are dropped again for the tests that follow.
    GameTable::Reset();
}

TEST_F(LevelEndTest, WinStreakToysAreLightningThenClockNumberedFromZero) {
    player().Level = 30;
    // A streak of 3 at an unlocked level is enough to bring toys, which the check for a non-empty
    // list relies on.
    player().WinContinuityLevel = 3;
    auto& streak = LogicMng::Instance().WinContinuityLogic;
    if (!streak) streak = std::make_shared<WinContinuityLogic>();
    auto toys = ctrl().AddWinContinuityToys();
    ASSERT_FALSE(toys.empty());
    for (size_t i = 0; i < toys.size(); ++i) {
        EXPECT_EQ(toys[i]->index, static_cast<int>(i));
        EXPECT_TRUE(toys[i]->isSpecial);
        // Looking at neighbours is enough: once a clock toy has appeared, each toy after it must
        // be one too, so no lightning can follow.
        if (i > 0 && toys[i - 1]->itemType == SpecialItemType::Clock) {
            EXPECT_EQ(toys[i]->itemType, SpecialItemType::Clock) << "clock toys come last";
        }
    }
    // The streak itself is still 3; the level alone locks it.
    player().Level = 3;
    EXPECT_TRUE(ctrl().AddWinContinuityToys().empty()) << "locked streak";
}

TEST_F(LevelEndTest, TheLevelStartDialogShowsTheStreakOnceItIsUnlocked) {
    auto& streak = LogicMng::Instance().WinContinuityLogic;
    if (!streak) streak = std::make_shared<WinContinuityLogic>();
    // The two calls sit on both sides of the unlock level: one below it gives the plain dialog,
    // and the level itself already gives the one with the streak.
    player().Level = GameConfig::WinContinuity::UnlockLevel - 1;
    ctrl().OpenLevelStartUI();
    EXPECT_EQ(Stack().back(), "LevelStartUI");
    player().Level = GameConfig::WinContinuity::UnlockLevel;
    ctrl().OpenLevelStartUI();
    EXPECT_EQ(Stack().back(), "LevelStartWithWinContinuityUI");
}

TEST_F(LevelEndTest, APickReachesTheTutorialOnlyWhileAToyPickingGuideRuns) {
    ToyDataPtr heard;
    int signals = 0;
    YarvEventManager::Instance().RegisterEventMessage(
        "GuideGameSelectToy", YarvEventHandle(this, [&](BaseEventParams* p) {
            ++signals;
            heard = dynamic_cast<GuideGameSelectToyEventParams*>(p)->toyData;
        }));
    // One toy is used throughout, so the handler can be checked for receiving the very toy that
    // was picked.
    auto toy = ctrl().CreateSpecialToy(SpecialItemType::Lightning, 4);
    ctrl().selectToy(toy);
    EXPECT_EQ(signals, 0) << "no tutorial";
    struct Case {
        GuideType running;
        bool heard;
    } cases[] = {{GuideType::SelectToy, true}, {GuideType::Lightning, true}, {GuideType::Clock, true},
                 {GuideType::PassItem, true}, {GuideType::UnlockTime, false}, {GuideType::Invalid, false}};
    for (const Case& c : cases) {
        // The fake guide is running for one type at a time. The controller therefore has to ask
        // for each of the four toy-picking types, and a guide of another type must not let the
        // signal through.
        services->GuideIsGuidingByType = [&](GuideType t) { return t == c.running; };
        signals = 0;
        // Both results are cleared for each case, so a toy heard earlier cannot pass for a new
        // signal.
        heard.reset();
        ctrl().selectToy(toy);
        EXPECT_EQ(signals, c.heard ? 1 : 0) << static_cast<int>(c.running);
        if (c.heard) {
            EXPECT_EQ(heard, toy);
        }
    }
}

// ---- spends ----

/// The coins and the goods of a spend as the player record's file holds them.
struct OnDisk {
    int cash = 0;
    int goods = 0;
    // Coins and goods are compared as a pair, so a file with the coins gone and the goods not yet
    // there matches neither the state before nor the one after.
    bool operator==(const OnDisk&) const = default;
};

std::ostream& operator<<(std::ostream& o, const OnDisk& d) { return o << "cash " << d.cash << " goods " << d.goods; }

// One kind of spend, given as plain functions that the test can call in any state. For the
// continues, price also opens the offers needed to get a price above zero.
struct SpendCase {
    const char* name;
    int (*price)();
    bool (*spend)();
    /// The goods the spend grants, read from the record's JSON.
    int (*goods)(const nlohmann::json&);
    int granted;
};

// The saved arrays are indexed by the numeric value of the item type.
int ItemNum(const nlohmann::json& j, ItemType t) { return j["ItemNums"][static_cast<size_t>(t)].get<int>(); }
int UseCount(const nlohmann::json& j, ItemType t) { return j["ItemUseCounts"][static_cast<size_t>(t)].get<int>(); }

const SpendCase kSpends[] = {
    {"booster pack", [] { return HintLogic::GetHintBuyPopPrice(static_cast<int>(ItemType::Shuffle)); },
     [] { return HintLogic::ExchangeItem(static_cast<int>(ItemType::Shuffle)); },
     [](const nlohmann::json& j) { return ItemNum(j, ItemType::Shuffle); }, HintLogic::MULTIPLE_COUNT},
    {"booster paid with coins", [] { return HintLogic::GetHintPrice(static_cast<int>(ItemType::Hint), 0); },
     [] { return HintLogic::UseItem(static_cast<int>(ItemType::Hint)); },
     [](const nlohmann::json& j) { return UseCount(j, ItemType::Hint); }, 1},
    // The first offer of a kind is free; the second is paid.
    {"time continue",
     [] {
         // Offers are made until one has a price, three at most. If none has, the loop still ends
         // and the check for a positive price in the test reports it.
         for (int i = 0; i < 3 && GameCtrl::Instance().GetTimeOutCash() == 0; ++i) GameCtrl::Instance().lastChanceTime();
         return GameCtrl::Instance().GetTimeOutCash();
     },
     [] { return GameCtrl::Instance().lastChanceAddTimeToGame(GameConfig::TimeoutGiveTime); },
     [](const nlohmann::json&) { return 0; }, 0},
    {"row continue",
     [] {
         for (int i = 0; i < 3 && GameCtrl::Instance().GetSpaceOutCash() == 0; ++i) GameCtrl::Instance().lastChanceSlot();
         return GameCtrl::Instance().GetSpaceOutCash();
     },
     [] { return GameCtrl::Instance().lastChanceClearSlotToGame(); }, [](const nlohmann::json&) { return 0; }, 0},
    {"full refill", [] { return GameConfig::ExchangePerLifeCash * GameConfig::EnergyMax(); },
     [] { return GameCtrl::Instance().exchangeFullLife(); },
     [](const nlohmann::json& j) { return j["Life"].get<int>(); }, 6},
};

TEST_F(LevelEndTest, EverySpendWritesItsCoinsAndGoodsTogetherOrNotAtAll) {
    // The two continues can be offered only with a level in play.
    Play(12);
    const auto file = Orvane::Data::StorageHelp::GetDataFilePath(player());
    auto read = [&](const SpendCase& c) {
        // The file is decrypted and parsed directly, so the result is what is on disk and not the
        // record held in memory.
        auto text = Engine::Files::ReadText(file);
        auto j = nlohmann::json::parse(SecurityUtil::Decrypt(*text, Orvane::Data::StorageHelp::StorageKey()));
        return OnDisk{j["Cash"].get<int>(), c.goods(j)};
    };
    for (const SpendCase& c : kSpends) {
        // Each spend runs twice: with exactly its price, which must leave 0 coins, and with one
        // coin less, which must change nothing.
        for (int shortBy : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (shortBy ? ", one coin short" : ", with the coins it needs"));
            player().Life = 2;
            player().LostLifeTime = DateTimeUtil::Now();
            // With no items in stock the booster has to be paid with coins. The use counts start
            // at 1, so that spend must bring the Hint count to 2.
            player().ItemNums = {};
            player().ItemUseCounts = {1, 1, 1, 1, 1, 1, 0};
            const int price = c.price();
            ASSERT_GT(price, 0);
            player().Cash = price - shortBy;
            // The prepared state is written first, so that the file matches memory and is a true
            // starting point for the comparison.
            player().Save();
            const OnDisk before = read(c);
            const OnDisk after{0, before.goods + c.granted};
            std::vector<OnDisk> seen;
            // The hook reads the file just before each write, which shows what the write before it
            // left there. With the read after the spend, which catches the last write, the list
            // covers every state the disk went through.
            Orvane::Data::StorageHelp::BeforeWriteForTests = [&](const std::string&) { seen.push_back(read(c)); };
            const bool paid = c.spend();
            // The hook refers to variables of this loop pass, so it must be gone before they are.
            Orvane::Data::StorageHelp::BeforeWriteForTests = nullptr;
            seen.push_back(read(c));
            EXPECT_EQ(paid, shortBy == 0);
            for (const OnDisk& d : seen) EXPECT_TRUE(d == before || d == after) << d;
            EXPECT_EQ(seen.back(), paid ? after : before);
            EXPECT_EQ(player().Cash, paid ? 0 : price - shortBy);
        }
    }
}

TEST_F(LevelEndTest, ASpendRefusesANegativePriceAndPutsBackAGrantThatThrows) {
    player().Cash = 100;
    player().Save();
    bool granted = false;
    // Taking away -500 would add 500 coins, so a negative price is refused before the grant runs.
    EXPECT_FALSE(player().Spend(-500, [&] { granted = true; }));
    // One coin more than the player has is refused in the same way, without calling the grant.
    EXPECT_FALSE(player().Spend(101, [&] { granted = true; }));
    EXPECT_FALSE(granted);
    EXPECT_EQ(player().Cash, 100);

    const auto stock = player().ItemNums;
    // The log is emptied so that the single message counted below comes from this spend.
    log.Clear();
    EXPECT_FALSE(player().Spend(40, [&] {
        // The grant adds three items before it throws, so there is a half-made change in memory to
        // take back. Spend answers with false and does not pass the exception on.
        player().addItemNum(ItemType::Hint, 3);
        throw std::runtime_error("the goods ran out");
    }));
    EXPECT_EQ(player().Cash, 100) << "the coins are back";
    EXPECT_EQ(player().ItemNums, stock) << "and so is the stock";
    EXPECT_EQ(log.Count("DataMng batch left by an exception"), 1u);
    // A fresh record is loaded from disk, since the one in memory could be right while the file
    // held the half-made change.
    auto loaded = std::make_unique<PlayerData>();
    Orvane::Data::StorageHelp::Load(loaded);
    EXPECT_EQ(loaded->Cash, 100) << "nothing was written";
    EXPECT_EQ(loaded->ItemNums, stock);
}

TEST_F(LevelEndTest, AContinueWithAHostileRemotePriceNeverRaisesTheCoins) {
    Play(3);
    // The values cover prices below zero, which would add coins when subtracted, and the largest
    // int, which is far beyond what the player can pay.
    for (int hostile : {-500, -1, 0x7fffffff}) {
        SCOPED_TRACE(hostile);
        auto* service = TestSupport::InstallRemoteConfig();
        service->SetValues({{"TimeoutFirstCash", hostile}, {"SpaceOutFirstCash", hostile}});
        TestSupport::FetchRemoteConfig(service);
        // Coins are set back to 100 for each value, so the bounds below belong to that price
        // alone.
        player().Cash = 100;
        // The results of both continues are left unchecked, because a price like this may be
        // refused or replaced. What must hold is that the coins stay between 0 and the 100 they
        // started from.
        ctrl().lastChanceAddTimeToGame(GameConfig::TimeoutGiveTime);
        ctrl().lastChanceClearSlotToGame();
        EXPECT_LE(player().Cash, 100);
        EXPECT_GE(player().Cash, 0);
    }
}

} // namespace
