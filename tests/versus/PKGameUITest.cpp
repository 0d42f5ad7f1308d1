// The duel screen driving the real duel controller and boards: the ready sequence and its events,
// the time bar, the match effects, the booster panel's rules and a whole duel played by taps.
#include <gtest/gtest.h>

#include "DuelBoardWorld.h"
#include "core/flow/YarvTimer.h"
#include "data/records/DataMng.h"
#include "engine/Time.h"
#include "levels/LevelReader.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "versus/OfflinePKLogic.h"
#include "versus/OfflinePKRecordReader.h"
#include "shell/GameConfig.h"
#include "support/UIHarness.h"
#include "core/event/YarvEventManager.h"
#include "shell/YarvEventName.h"
#include "versus/PKDisconnectedMsgBoxUI.h"
#include "versus/PKFailedMsgBoxUI.h"
#include "versus/IPKLobbyAvatars.h"
#include "versus/PKGameUI.h"
#include "versus/PKQuitMsgBoxUI.h"
#include "versus/PKHintItem.h"
#include "versus/PKHintItemCoinTip.h"
#include "versus/PKSelfSlotPanel.h"
#include "versus/PKSlotsComponent.h"
#include "versus/PKTargetView.h"
#include "board/HintLogic.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "data/tables/GameTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace VersusTest {
namespace {

using namespace Engine;
using Orvane::UI::UIManager;

/// The duel's time on the frame clock: game time for "now", the engine's timers for the rest.
class FrameDuelClock : public IPKDuelClock {
public:
    double Now() override { return Time::time(); }
    // No handle is kept for a delayed call, so CancelInterval does not touch it; only the interval
    // timer can be stopped through this clock.
    void After(float seconds, std::function<void()> done) override { YarvTimer::RegisterOnceTime(seconds, std::move(done)); }
    void StartInterval(float seconds, float interval, std::function<void()> tick, std::function<void()> done) override {
        // The clock holds one interval at a time. Without this cancel the assignment below would
        // drop the only handle it has on the earlier timer.
        CancelInterval();
        timer = YarvTimer::RegisterIntervalTimer(seconds, interval, [tick = std::move(tick)](float) { tick(); }, std::move(done));
    }
    // The handle is reset after the cancel, so a second call, or one before any interval was
    // started, does nothing.
    void CancelInterval() override {
        if (timer) timer->Cancel();
        timer.reset();
    }
    std::shared_ptr<YarvTimer> timer;
};

/// A lobby that only shows where its two avatars stand.
class LobbyAvatarsProbe : public Orvane::UI::BaseUI, public IPKLobbyAvatars {
public:
    // The anchors are found by child name on each call, so the names must match the objects that
    // the lobby's template adds under its root.
    Transform* SelfAvatarAnchor() override { return transform()->Find("SelfAvatar"); }
    Transform* OpponentAvatarAnchor() override { return transform()->Find("OpponentAvatar"); }
};

// A test calls StartDuel and then, as a rule, UntilPlay, because the boards are empty until the
// ready sequence has spawned them. `ui` is borrowed from PKGameUI::current and is null before
// StartDuel. The tests go on reading it after the screen has closed, since the same screen object
// serves the next duel.
class PKGameUITest : public DuelBoardWorld {
protected:
    void SetUp() override {
        DuelBoardWorld::SetUp();
        LevelReader::levelBundle = TestSupport::BuildResources() / "levelData" / "levels";
        OfflinePKRecordReader::init();
        InstallCatalogue();
        UIManager::CreateRoot();
        PKGameUI::RegisterTemplate();
        // Screens that a duel leaves, opens or returns to are placeholders, as most tests only ask
        // whether they are open. The message boxes are not registered here: a test that reaches
        // one registers its real template itself before the duel.
        for (auto name : {UIName::MainUI, UIName::PKActivityUI, UIName::PKGameResultUI, UIName::ShopUI})
            ScreenTemplate::RegisterPlaceholder(name);
        auto& ctrl = PKGameCtrl::Instance();
        ctrl.screen = std::make_shared<PKGameUIScreen>();
        // With this clock a duel advances only as a test steps frames, so the expected times below
        // are frame counts multiplied by the frame length.
        ctrl.clock = std::make_shared<FrameDuelClock>();
        DataMng::Instance().PlayerData->Level = 30;
    }
    void TearDown() override {
        // The controller is a singleton holding the screen and clock given in SetUp. It is dropped
        // first, before the tables, items and levels it was started with, so that no duel state
        // reaches the next test.
        PKGameCtrl::ResetInstance();
        GameTable::Reset();
        ToyItems::Reset();
        LevelReader::Reset();
        OfflinePKRecordReader::Reset();
        DuelBoardWorld::TearDown();
    }
    static UIManager* Screens() { return UIManager::Instance.get(); }
    static bool IsOpen(std::string_view name) { return Screens()->GetUIByName(name) != nullptr; }

    /// Starts a duel of level 1 against its shipped winning recording, with cube toys.
    void StartDuel() {
        UIHelp::Open(UIName::MainUI);
        // Home has to be open before the duel starts, since its closing during the ready sequence
        // is one of the moments UntilPlay records.
        Frames(10);
        PKGameInfo info;
        info.LevelID = 1;
        // The recording is read for the same level text that the duel plays, so the opponent's
        // moves belong to the toys of level 1.
        info.operateQueue = OfflinePKRecordReader::ReadRecord(OfflinePKLogic::LevelText(1), GameRecordResult::Win, 120);
        info.expRobotPlayTime = 100;
        auto& ctrl = PKGameCtrl::Instance();
        ctrl.StartPKGame(info, PKGameEnterType::Simple);
        // toyDataList is filled by StartPKGame, so the prefabs cannot be registered earlier. This
        // is still in time, because the toys spawn later, in the course of the ready sequence.
        for (const auto& t : ctrl.toyDataList) loader->ResourcePrefabDic[t->id()] = toyPrefab;
        // No frame is stepped between the opening and this line, so ready-sequence times are
        // counted from the opening itself. Each StartDuel sets it again, which also restarts the
        // 12 s limit in UntilPlay.
        started = Time::time();
        ui = PKGameUI::current.get();
    }
    /// Steps through the ready sequence until play starts; the seconds it took.
    double UntilPlay() {
        auto& ctrl = PKGameCtrl::Instance();
        // The ready clip lasts 7.333 s, so 12 s is enough for it to end. A sequence that never
        // ends gives -1, which is why callers assert on the sign of the result.
        while (Time::time() - started < 12) {
            Frame(1.0f / 30);
            // Both moments are noted once, before the check that may return, so an event in the
            // very frame that play starts still counts. They keep the values of the test's first
            // duel when a second one is started.
            if (!closedAt && !IsOpen(UIName::MainUI)) closedAt = Time::time() - started;
            if (!spawnedAt && !board->selfToys.empty()) spawnedAt = Time::time() - started;
            if (ctrl.gameStartTime && !ctrl.isPlayingReadyAnim) return Time::time() - started;
        }
        return -1;
    }
    /// Taps a player toy through the screen's toy picture, placed where nothing covers it.
    void TapOnScreen(PKToy* toy) {
        // The height of 4 lifts the toy clear of the heap, so the ray through the screen point
        // meets it first.
        Place(toy, {0, 4, board->downAreaCenterZ});
        TapToy(toy);
    }

    PKGameUI* ui = nullptr;
    double started = 0;
    std::optional<double> closedAt, spawnedAt;
};

TEST_F(PKGameUITest, TheReadySequenceClosesHomeSpawnsTheBoardsAndStartsPlayAtItsEnd) {
    StartDuel();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(IsOpen(UIName::PKGameUI));
    EXPECT_TRUE(board->selfToys.empty()) << "the boards wait for the clip";
    const double at = UntilPlay();
    // Both optionals are dereferenced below, so the test has to stop here if either moment was not
    // seen.
    ASSERT_TRUE(closedAt && spawnedAt);
    EXPECT_LT(*spawnedAt, at) << "the boards spawn before play starts";
    EXPECT_LT(*closedAt, at);
    auto& ctrl = PKGameCtrl::Instance();
    // The clip ends 7.333 s after the opening; the screen framework's own frames come on top, and
    // the duel's clock is anchored to the clip, not to them.
    EXPECT_GE(at, PKGameCtrl::gameUIReadyAnimLength);
    // The slack of 0.2 s is six of the 1/30 s frames that UntilPlay steps.
    EXPECT_LT(at, PKGameCtrl::gameUIReadyAnimLength + 0.2);
    EXPECT_NEAR(*ctrl.gameStartTime - started, PKGameCtrl::gameUIReadyAnimLength, 1e-3);
    EXPECT_EQ(board->selfToys.size(), ctrl.toyDataList.size());
    EXPECT_EQ(board->otherToys.size(), ctrl.toyDataList.size());
    EXPECT_TRUE(ctrl.isGaming && ctrl.isGamingTouch);

    // The time bar empties with the duel's clock, from one end: a round fill on a thin bar
    // reads as a half-full bar for most of the duel.
    EXPECT_EQ(ui->timeProgressBar->fillMethod(), Engine::Image::FillMethod::Horizontal);
    Frames(60, 1.0f / 30);
    const float elapsed = static_cast<float>(Time::time() - *ctrl.gameStartTime);
    // About 2 s into a 120 s duel the bar stands near 1 - 2/120 = 0.983. The tolerance of 0.01
    // equals 1.2 s of play.
    EXPECT_NEAR(ui->timeProgressBar->fillAmount(), 1 - elapsed / ctrl.GetDuration(), 0.01f);
}

TEST_F(PKGameUITest, TheCountDownAndTheDuelsLengthShowForTheReadySequenceOnly) {
    StartDuel();
    ASSERT_TRUE(ui);
    std::vector<std::string> counted;
    bool lengthShown = false;
    auto& ctrl = PKGameCtrl::Instance();
    // The end condition and the time limit are those of UntilPlay, written out here because the
    // labels have to be sampled in every frame.
    while (!(ctrl.gameStartTime && !ctrl.isPlayingReadyAnim) && Time::time() - started < 12) {
        Frame(1.0f / 30);
        const std::string& text = ui->countDownText->text();
        // A number stays up for many frames and is entered once, when it differs from the last
        // entry. A number that came back later would be entered again and break the comparison
        // with 3, 2, 1. Text on a hidden label is not counted.
        if (ui->countDownText->gameObject()->activeInHierarchy() && !text.empty() &&
            (counted.empty() || counted.back() != text))
            counted.push_back(text);
        lengthShown |= ui->timeDescText->gameObject()->activeInHierarchy() && ui->timeDescText->text() == "120s";
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_TRUE(lengthShown);
    // In play only the time bar tells the time.
    EXPECT_FALSE(ui->countDownText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ui->timeDescText->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ui->timeProgressBar->gameObject()->activeInHierarchy());
}

TEST_F(PKGameUITest, ThePlayersBoostersShowTheirIconsAndLeaveTheRowInSight) {
    // The item table names the boosters' icons.
    Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    // The load completes over frames, so it is stepped to its end before the duel opens; the
    // buttons look their icons up in these tables.
    auto tables = GameTable::ForceInit("Table");
    StepUntil([&] { return tables.IsCompleted(); });
    ASSERT_TRUE(GameTable::IsInit());
    StartDuel();
    ASSERT_GE(UntilPlay(), 0);
    PKSlotsComponent* row = board->targetView->selfSlotsComponent.get();
    Engine::Camera* camera = board->targetView->targetCamera;
    ASSERT_TRUE(row && camera);
    for (PKHintItem* item : {ui->selfSlotPanel->hintItem, ui->selfSlotPanel->shuffleItem, ui->selfSlotPanel->undoItem}) {
        SCOPED_TRACE(item->gameObject()->name());
        auto* icon = item->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
        ASSERT_NE(icon, nullptr);
        // Checked ahead of the comparison, since two null sprites would compare equal and the icon
        // would seem right.
        EXPECT_NE(icon->sprite(), nullptr);
        EXPECT_EQ(icon->sprite(), HintLogic::GetElementIconSprite(static_cast<int>(item->type)));
        const auto* button = static_cast<RectTransform*>(item->transform());
        for (int i = 0; i < row->slotRoot->childCount(); ++i) {
            // The slots are objects in the world and the buttons are rectangles on the screen, so
            // each slot is projected through the target camera before it is tested against the
            // button.
            const Vector3 slot = row->slotRoot->GetChild(i)->position();
            // The slot and the tray's near edge under it.
            for (Vector3 at : {slot, Vector3{slot.x, slot.y, slot.z - 0.8f}})
                EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(
                    button, RectTransformUtility::WorldToScreenPoint(camera, at), nullptr))
                    << "slot " << i;
        }
    }
}

TEST_F(PKGameUITest, TapsThroughTheScreenFillTheRowAndClearATriple) {
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    auto& ctrl = PKGameCtrl::Instance();
    const std::string kind = ctrl.selfMatchLogic.Find(ctrl.selfMatchLogic.groundIndexList.front())->id();
    // The search runs anew for each tap and relies on a tapped toy no longer being in selfToys;
    // otherwise the second tap would go to the first toy again.
    auto ofKind = [&](const std::string& id) {
        for (auto& ref : board->selfToys)
            if (ref && ref->toyItem->id == id) return ref.get();
        // The cast gives both returns the type PKToy*, which a lambda without a declared return
        // type needs.
        return static_cast<PKToy*>(nullptr);
    };
    TapOnScreen(ofKind(kind));
    TapOnScreen(ofKind(kind));
    EXPECT_EQ(ctrl.selfMatchLogic.targetIndexList.size(), 2u);
    EXPECT_EQ(ui->ActiveEffectCount(), 0);
    TapOnScreen(ofKind(kind));
    // The third tap leaves all three toys in the row. The triple is taken out only while frames
    // are stepped, so the row is read here before the wait and found empty after it.
    EXPECT_EQ(RowKinds(ctrl.selfMatchLogic), kind + kind + kind);
    StepUntil([&] { return ctrl.selfMatchLogic.targetIndexList.empty() && !board->IsTargetViewMoving(); }, 100);
    Frames(15);
    EXPECT_EQ(ui->ActiveEffectCount(), 1) << "the triple's effect plays";
    // One entry for each tap: clearing the triple adds none.
    EXPECT_EQ(ctrl.operateRecorder.OperateQueue.operateQueues.size(), 3u);
    EXPECT_EQ(ctrl.selfGameResult, PKGameResult::None);
}

TEST_F(PKGameUITest, AWholeDuelPlayedByTapsEndsInTheResult) {
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    auto& ctrl = PKGameCtrl::Instance();
    // The limit of 40 rounds keeps a duel that stops progressing from looping for ever. Each round
    // plays three toys of one kind and waits for the row to come to rest, so toys of other kinds
    // do not pile up in it.
    for (int round = 0; round < 40 && ctrl.isGaming; ++round) {
        if (ctrl.selfMatchLogic.groundIndexList.empty()) break;
        const std::string id = ctrl.selfMatchLogic.Find(ctrl.selfMatchLogic.groundIndexList.front())->id();
        for (int k = 0; k < 3; ++k)
            for (auto& ref : board->selfToys)
                if (ref && ref->toyItem->id == id) {
                    // The loop is left straight after the tap, because tapping changes selfToys
                    // while it is being iterated. The next of the three passes starts again from
                    // the front of the list.
                    TapOnScreen(ref.get());
                    break;
                }
        StepUntil([&] { return !board->IsTargetViewMoving(); }, 200);
    }
    StepUntil([&] { return ctrl.selfGameResult != PKGameResult::None; }, 200);
    EXPECT_EQ(ctrl.selfGameResult, PKGameResult::Win);
    // Tells a win by clearing the board from any other way of getting the result.
    EXPECT_TRUE(ctrl.selfMatchLogic.checkWin());
    Frames(10);
    EXPECT_TRUE(IsOpen(UIName::PKGameResultUI));
}

TEST_F(PKGameUITest, ASingleToysMatchPlaysNoEffectAndEffectsReturnToThePool) {
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    ui->onGameMatch(1, {100, 0, 0}, 1);
    EXPECT_EQ(ui->ActiveEffectCount(), 0);
    ui->onGameMatch(3, {100, 0, 0}, 1);
    EXPECT_EQ(ui->ActiveEffectCount(), 1);
    // 95 frames of 1/30 s make 3.17 s, just past the 3 s an effect is shown.
    Frames(95, 1.0f / 30);
    EXPECT_EQ(ui->ActiveEffectCount(), 0) << "shown for 3 s";
    // The pool still has one entry while this effect is playing, so it counts copies in use as
    // well as idle ones, and a second copy would have made it two.
    ui->onGameMatch(3, {100, 0, 0}, 2);
    EXPECT_EQ(ui->effectPool.size(), 1u) << "the idle copy is reused";
}

TEST_F(PKGameUITest, TheOutOfSpacePanelsButtonsAreDeadForHalfASecond) {
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    // The call opens the panel before it returns and carries on over later frames; Forget lets it
    // run without being awaited.
    ui->ShowOutOfSpacePanel(true).Forget();
    EXPECT_TRUE(ui->selfOutOfSpacePanel->activeSelf());
    // 12 frames are 0.4 s, and the 6 that follow bring it to 0.6 s, so the two checks stand on
    // either side of the half second.
    Frames(12, 1.0f / 30);
    EXPECT_FALSE(ui->quitBtn->interactable());
    Frames(6, 1.0f / 30);
    EXPECT_TRUE(ui->quitBtn->interactable());
    EXPECT_TRUE(ui->reviveBtn->interactable());
}

TEST_F(PKGameUITest, TheKeepPlayingHintShowsOnlyAfterTheOpponentFailed) {
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    auto& ctrl = PKGameCtrl::Instance();
    // The player acts once and then idles for 200 frames, or 6.7 s. That is longer than the hint's
    // 5 s delay, so idling alone is shown not to bring it up.
    ctrl.selfMatchLogic.selectToy(ctrl.selfMatchLogic.groundIndexList.front());
    Frames(200, 1.0f / 30);
    EXPECT_FALSE(ui->keepPlayingAnim->gameObject()->activeSelf()) << "no hint before the opponent fails";
    ui->RobotFailed(true).Forget();
    // One second for the failure animation, five for the hint's delay and five frames to spare:
    // 185 frames, or 6.17 s.
    Frames(30 + 5 * 30 + 5, 1.0f / 30);
    EXPECT_TRUE(ui->keepPlayingAnim->gameObject()->activeSelf()) << "5 s after the failure animation";
    // The hint is checked with no frame stepped in between, so it has to disappear within
    // selectToy itself.
    ctrl.selfMatchLogic.selectToy(ctrl.selfMatchLogic.groundIndexList.front());
    EXPECT_FALSE(ui->keepPlayingAnim->gameObject()->activeSelf()) << "the player acted";
}

TEST_F(PKGameUITest, ClosingTheScreenCancelsTheHintTimerTheTipsAndTheRows) {
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    auto& ctrl = PKGameCtrl::Instance();
    ui->RobotFailed(true).Forget();
    Frames(40, 1.0f / 30); // the failure animation has ended: the hint timer runs
    // Called directly to put a tip on the button, so the player's coins and boosters need no
    // preparing.
    ui->selfSlotPanel->OnCoinNotEnough(ui->selfSlotPanel->hintItem);
    ctrl.selfMatchLogic.selectToy(ctrl.selfMatchLogic.groundIndexList.front());
    // selectToy changes only the match logic. The toy's flight to the row is started separately,
    // so that a move is under way when the screen closes.
    board->MoveToRow(true, ctrl.selfMatchLogic.targetIndexList.back(), MatchType::Simple, 1);
    ASSERT_TRUE(ui->IsTargetViewMoving());
    ASSERT_NE(ui->selfSlotPanel->hintItem->gameObject()->GetComponentInChildren<PKHintItemCoinTip>(true), nullptr);
    UIHelp::Close(UIName::PKGameUI);
    Frames(10, 1.0f / 30); // the close flow, well before the tip's own end
    // The search includes inactive children, so a tip that was only hidden would still be found.
    EXPECT_EQ(ui->selfSlotPanel->hintItem->gameObject()->GetComponentInChildren<PKHintItemCoinTip>(true), nullptr);
    EXPECT_FALSE(board->IsTargetViewMoving());
    EXPECT_TRUE(self->toys.empty());
    // Seven seconds outlast the 5 s delay of the hint timer, which would have shown the hint by
    // now had it survived the close.
    Frames(7 * 30, 1.0f / 30);
    EXPECT_FALSE(ui->keepPlayingAnim->gameObject()->activeSelf()) << "the next duel sees no hint of this one";
}

TEST_F(PKGameUITest, BoostersThrottleShuffleRefuseAMovingHintAndSendAPlayerWithoutCoinsToTheShop) {
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    auto& player = *DataMng::Instance().PlayerData;
    auto& ctrl = PKGameCtrl::Instance();
    PKSelfSlotPanel* panel = ui->selfSlotPanel;
    player.addItemNum(ItemType::Shuffle, 5);
    player.addItemNum(ItemType::Hint, 5);
    // The shuffle throttle reads the device clock and not the frame clock, so the test moves time
    // on without stepping a frame.
    DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::hours(500000)));

    panel->useItem(panel->shuffleItem);
    DeviceClock::AdvanceFake(std::chrono::milliseconds(2400));
    panel->useItem(panel->shuffleItem);
    EXPECT_EQ(player.getItemNum(ItemType::Shuffle), 4) << "within 2.5 s";
    // Now 2.6 s after the first use and 0.2 s after the refused one. The use is accepted, so a
    // refused try does not start the 2.5 s again: the count goes 5, 4, 4, 3.
    DeviceClock::AdvanceFake(std::chrono::milliseconds(200));
    panel->useItem(panel->shuffleItem);
    EXPECT_EQ(player.getItemNum(ItemType::Shuffle), 3);

    ctrl.selfMatchLogic.selectToy(ctrl.selfMatchLogic.groundIndexList.front());
    board->MoveToRow(true, ctrl.selfMatchLogic.targetIndexList.back(), MatchType::Simple, 1);
    ASSERT_TRUE(ui->IsTargetViewMoving());
    panel->useItem(panel->hintItem);
    EXPECT_EQ(player.getItemNum(ItemType::Hint), 5) << "refused while the row moves";

    player.Cash = 0;
    // With neither a hint nor a coin left, the button has nothing to pay with and leads to the
    // shop.
    player.delItemNum(ItemType::Hint, player.getItemNum(ItemType::Hint));
    // The row must be at rest first, or the use would be refused for the movement before the coins
    // were looked at.
    Frames(30);
    ASSERT_FALSE(ui->IsTargetViewMoving());
    panel->useItem(panel->hintItem);
    Frames(5);
    ASSERT_TRUE(IsOpen(UIName::ShopUI));
    player.addItemNum(ItemType::Hint, 2);
    // Gaining hints does not update the button by itself, so the status found after the shop
    // closes comes from the closing.
    EXPECT_NE(panel->hintItem->status, ITEM_STATUS::HAS);
    UIHelp::Close(UIName::ShopUI);
    Frames(20);
    EXPECT_EQ(panel->hintItem->status, ITEM_STATUS::HAS) << "closing the shop refreshes the buttons";
}

TEST_F(PKGameUITest, ThePanelsButtonsReviveWhenCoinsAllowOrGiveUpIntoTheFailedBox) {
    PKFailedMsgBoxUI::RegisterTemplate();
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    auto& player = *DataMng::Instance().PlayerData;
    auto& ctrl = PKGameCtrl::Instance();
    auto tips = [&] { return ui->reviveBtn->gameObject()->GetComponentsInChildren<PKHintItemCoinTip>(true).size(); };
    ctrl.SomeBodyOutOfSpace(true);
    Frames(20);
    ASSERT_TRUE(ui->selfOutOfSpacePanel->activeSelf());
    // One coin short of the price: the click shows the tip and leaves both the coins and the panel
    // as they were.
    player.Cash = GameConfig::PK::ReviveCost - 1;
    TestSupport::Click(ui->reviveBtn->gameObject());
    EXPECT_EQ(tips(), 1u) << "the coin tip over the revive button";
    EXPECT_EQ(player.Cash, GameConfig::PK::ReviveCost - 1);
    EXPECT_TRUE(ui->selfOutOfSpacePanel->activeSelf());
    // The price is taken exactly once, which leaves the 50 coins added on top of it.
    player.Cash = GameConfig::PK::ReviveCost + 50;
    TestSupport::Click(ui->reviveBtn->gameObject());
    EXPECT_EQ(player.Cash, 50);
    EXPECT_FALSE(ui->selfOutOfSpacePanel->activeSelf());
    EXPECT_EQ(ctrl.selfGameResult, PKGameResult::None);

    // The revived duel can run out of space again, and this time the player gives up.
    ctrl.SomeBodyOutOfSpace(true);
    Frames(20);
    TestSupport::Click(ui->quitBtn->gameObject());
    EXPECT_FALSE(ui->selfOutOfSpacePanel->activeSelf());
    // Read before any frame is stepped: the click itself sets the end time, while the failed box
    // opens some frames later.
    EXPECT_TRUE(ctrl.gameEndTime) << "the loss is handed over at once";
    StepUntil([&] { return IsOpen(UIName::PKFailedMsgBoxUI); }, 200);
    auto* box = dynamic_cast<PKFailedMsgBoxUI*>(Screens()->GetUIByName(UIName::PKFailedMsgBoxUI));
    ASSERT_TRUE(box);
    // A box does not take clicks from the moment it is open, so the test waits until it does.
    StepUntil([&] { return box->CanClick(); }, 100);
    TestSupport::Click(box->exitBtn->gameObject());
    StepUntil([&] { return !IsOpen(UIName::PKGameUI) && IsOpen(UIName::MainUI); }, 200);
    EXPECT_FALSE(IsOpen(UIName::PKFailedMsgBoxUI));
}

TEST_F(PKGameUITest, ANetworkLossHoldsTheDuelBehindItsBoxUntilTheNetworkReturns) {
    PKDisconnectedMsgBoxUI::RegisterTemplate();
    auto& ctrl = PKGameCtrl::Instance();
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    // The bus messages sent below reach the controller through this registration, so it has to
    // come first.
    ctrl.RegisterEvents();
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    const double start = *ctrl.gameStartTime;
    // At 30.5 s the 120 s duel has 89.5 s left, shown as 89. The odd half second keeps the reading
    // away from the change of a whole second.
    StepUntil([&] { return Time::time() - start >= 30.5; }, 1000, 0.05f);
    bus.SendEventMessage(YarvEventName::InternetDisconnected);
    // The repeated message must neither stack a second box nor disturb the countdown of the first.
    bus.SendEventMessage(YarvEventName::InternetDisconnected);
    Frames(10);
    auto* box = dynamic_cast<PKDisconnectedMsgBoxUI*>(Screens()->GetUIByName(UIName::PKDisconnectedMsgBoxUI));
    ASSERT_TRUE(box);
    EXPECT_EQ(Screens()->GetTopUIName(), "PKDisconnectedMsgBoxUI") << "one box";
    Frames(105, 0.1f);
    EXPECT_EQ(box->timeCountText->text(), "78s") << "89 s left at the loss, 10.5 s away";
    EXPECT_TRUE(ctrl.isGaming);
    bus.SendEventMessage(YarvEventName::InternetConnected);
    StepUntil([] { return !IsOpen(UIName::PKDisconnectedMsgBoxUI); }, 100);
    // 79 s were left: the clock resumes with 79 and the box's countdown never ends the duel.
    Frames(770, 0.1f);
    EXPECT_TRUE(ctrl.isGaming);
    EXPECT_FALSE(IsOpen(UIName::PKGameResultUI));
    // 77 s have passed since the box closed, so about 2 s remain. The wait allows up to 10 s for
    // the duel to end on time.
    StepUntil([] { return IsOpen(UIName::PKGameResultUI); }, 100, 0.1f);
    EXPECT_NE(ctrl.selfGameResult, PKGameResult::None) << "a time-over";
    // Another 30 s with the result open would bring out a countdown that had been left running.
    Frames(300, 0.1f);
    EXPECT_TRUE(IsOpen(UIName::PKGameResultUI));
    EXPECT_FALSE(IsOpen(UIName::MainUI)) << "nothing left the duel for home";
}

TEST_F(PKGameUITest, TheCloseButtonAsksThroughTheQuitBoxAndItsLeaveGoesHome) {
    PKQuitMsgBoxUI::RegisterTemplate();
    StartDuel();
    ASSERT_GT(UntilPlay(), 0);
    auto& ctrl = PKGameCtrl::Instance();
    TestSupport::Click(ui->closeBtn->gameObject());
    StepUntil([] { return IsOpen(UIName::PKQuitMsgBoxUI); }, 100);
    auto* box = dynamic_cast<PKQuitMsgBoxUI*>(Screens()->GetUIByName(UIName::PKQuitMsgBoxUI));
    ASSERT_TRUE(box);
    // The stake shown is twice the entry fee with a minus sign, so a fee of 50 would read -100.
    EXPECT_EQ(box->coinText->text(), "-" + std::to_string(2 * GameConfig::PK::EntryFee()));
    StepUntil([&] { return box->CanClick(); }, 100);
    TestSupport::Click(box->closeBtn->gameObject());
    StepUntil([] { return !IsOpen(UIName::PKQuitMsgBoxUI); }, 100);
    EXPECT_TRUE(ctrl.isGaming) << "closing the box keeps the duel going";

    TestSupport::Click(ui->closeBtn->gameObject());
    StepUntil([] { return IsOpen(UIName::PKQuitMsgBoxUI); }, 100);
    // The box is looked up again, because the earlier pointer belongs to the opening that was
    // closed.
    box = dynamic_cast<PKQuitMsgBoxUI*>(Screens()->GetUIByName(UIName::PKQuitMsgBoxUI));
    StepUntil([&] { return box->CanClick(); }, 100);
    TestSupport::Click(box->leaveBtn->gameObject());
    StepUntil([] { return !IsOpen(UIName::PKGameUI) && IsOpen(UIName::MainUI); }, 200);
    EXPECT_FALSE(IsOpen(UIName::PKQuitMsgBoxUI));
    EXPECT_FALSE(ctrl.isGaming);
}

TEST_F(PKGameUITest, TheReadySequenceHaltsWhileTheNetworkIsLostAndTheNextDuelStartsAfresh) {
    auto& ctrl = PKGameCtrl::Instance();
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    ctrl.RegisterEvents();
    StartDuel();
    Frames(5);
    bus.SendEventMessage(YarvEventName::InternetDisconnected);
    // The speed is zero as soon as the message has been sent, with no frame in between.
    EXPECT_EQ(ui->GetAnimator()->speed(), 0);
    Frames(400);
    EXPECT_FALSE(ctrl.gameStartTime) << "halted";
    // Left while halted: the next duel's ready sequence runs.
    ctrl.QuitGame();
    Frames(30);
    // No message about the network returning was sent, so the new duel has to set the halted
    // animation running by itself.
    StartDuel();
    EXPECT_GT(UntilPlay(), 0);
}

TEST_F(PKGameUITest, TheLargeAvatarsStartFromAnOpenLobbysAvatarsElseFromTheirTemplatePlaces) {
    // Registered after SetUp under the same name, so the lobby opens with this template and its
    // two avatars instead of the placeholder.
    Templates::Register("UI/" + std::string(UIName::PKActivityUI), [] {
        ScreenTemplate t(UIName::PKActivityUI);
        t.root->AddComponent<LobbyAvatarsProbe>();
        ScreenTemplate::AddObject(t.root, "SelfAvatar", {-250, -600}, {200, 200});
        ScreenTemplate::AddObject(t.root, "OpponentAvatar", {250, 450}, {200, 200});
        return t.root;
    });
    auto& ctrl = PKGameCtrl::Instance();
    // The positions are returned by value and `ui` is captured by reference, so a later call reads
    // the screen as it is then.
    auto local = [&] { return std::pair{ui->selfAvatar->transform()->localPosition(), ui->otherAvatar->transform()->localPosition()}; };
    // World positions are compared here, because the lobby's avatars and the duel's have different
    // parents. The template's places are compared as local positions.
    auto expectAt = [](Transform* avatar, Vector3 at, const char* what) {
        EXPECT_NEAR(avatar->position().x, at.x, 1e-3f) << what;
        EXPECT_NEAR(avatar->position().y, at.y, 1e-3f) << what;
    };
    auto expectLocal = [](Transform* avatar, Vector3 at, const char* what) {
        EXPECT_NEAR(avatar->localPosition().x, at.x, 1e-3f) << what;
        EXPECT_NEAR(avatar->localPosition().y, at.y, 1e-3f) << what;
    };
    auto playAndLeave = [&] {
        // A failed ASSERT returns from this lambda only; the test itself goes on.
        ASSERT_GT(UntilPlay(), 0);
        ctrl.QuitGame();
        Frames(30);
    };

    StartDuel();
    // Read before the first frame and with no lobby open, so these are the places the template
    // gives.
    const auto [selfHome, otherHome] = local();
    ASSERT_GT(UntilPlay(), 0);
    // Shows that the sequence really moved the avatar; without that, finding it at home in the
    // next duel would prove nothing.
    ASSERT_GT(std::abs(ui->selfAvatar->transform()->localPosition().y - selfHome.y), 1) << "moved to the slot panel";
    ctrl.QuitGame();
    Frames(30);

    // The reused screen puts them back for the next duel, with no lobby open.
    StartDuel();
    expectLocal(ui->selfAvatar->transform(), selfHome, "no lobby: the template's place");
    expectLocal(ui->otherAvatar->transform(), otherHome, "no lobby: the template's place");
    playAndLeave();

    UIHelp::Open(UIName::PKActivityUI);
    Frames(5);
    auto* lobby = dynamic_cast<IPKLobbyAvatars*>(Screens()->GetUIByName(UIName::PKActivityUI));
    ASSERT_TRUE(lobby);
    // Copied before the duel starts, so the comparison does not depend on the lobby still being
    // open.
    const Vector3 lobbySelf = lobby->SelfAvatarAnchor()->position();
    const Vector3 lobbyOther = lobby->OpponentAvatarAnchor()->position();
    StartDuel();
    expectAt(ui->selfAvatar->transform(), lobbySelf, "the lobby's own avatar");
    expectAt(ui->otherAvatar->transform(), lobbyOther, "the lobby's opponent");
    playAndLeave();

    UIHelp::Open(UIName::PKActivityUI);
    Frames(5);
    // With the lobby surely open, staying at the template's place can only be due to jumpAnim.
    ASSERT_TRUE(IsOpen(UIName::PKActivityUI));
    ui->jumpAnim = true;
    StartDuel();
    expectLocal(ui->selfAvatar->transform(), selfHome, "jumpAnim keeps the template's place");
    expectLocal(ui->otherAvatar->transform(), otherHome, "jumpAnim keeps the template's place");
}

} // namespace
} // namespace VersusTest
