// The pause, quit, fail and level-start dialogs: each button through the pointer path, the booster
// toggles and their remembered choice, the tutorial waits.
#include <gtest/gtest.h>

#include "play/LevelFlowFixture.h"
#include "core/event/YarvEventManager.h"
#include "core/flow/AsyncHelp.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackHelper.h"
#include "core/util/AudioMng.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "levels/WinContinuityWidget.h"
#include "play/dialogs/BuyItemUI.h"
#include "play/dialogs/LevelFailUI.h"
#include "play/dialogs/LevelQuitUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/dialogs/LevelStartWithWinContinuityUI.h"
#include "play/dialogs/PauseUI.h"
#include "play/dialogs/SteakBottomWidget.h"
#include "play/dialogs/UpdateCashInViewEventParams.h"
#include "shell/YarvEventName.h"
#include "support/RemoteConfigFetch.h"
#include "ui/ICashDisplay.h"

namespace LevelFlowTest {
namespace {

using namespace Engine;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

/// Counts the sends of one event-bus name and keeps the last coin-display payload.
struct BusCounter {
    int count = 0;
    // -1 marks that no coin payload has come yet, which keeps it apart from a real amount of 0.
    int from = -1, to = -1;
    void On(BaseEventParams* p) {
        ++count;
        // An event with another payload, or with none, is still counted but leaves the last
        // amounts as they were.
        if (auto* cash = dynamic_cast<UpdateCashInViewEventParams*>(p)) {
            from = cash->from;
            to = cash->to;
        }
    }
    void Listen(std::string_view name) {
        // The handle is given this object's address, so a counter must stay where it is while
        // events can still be sent to it.
        YarvEventManager::Instance().RegisterEventMessage(name, YarvEventHandle(this, &BusCounter::On));
    }
};

// The displayed coins are held apart from the player's real ones. The two hooks let the dialogs
// read and change `displayCash`, so a test can tell a previewed price from coins really spent.
class LevelFlowDialogsTest : public LevelFlowFixture {
protected:
    int displayCash = 0;
    void SetUp() override {
        LevelFlowFixture::SetUp();
        flow->getDisplayCash = [this] { return displayCash; };
        flow->setDisplayCash = [this](int v) { displayCash = v; };
    }
    void SettleClosed(std::string_view name) { StepUntil([&] { return !IsOpen(name); }, 60); }
    // Turns off the buy dialog for a booster the player has none of; a tap on it then either picks
    // it for coins or opens the shop. It has to be called before the tap, since the switch is
    // fetched here.
    static void NoBuyDialog() {
        auto* service = TestSupport::InstallRemoteConfig();
        service->SetValues({{"IsPopWhenBuyHintBeforeGame", false}});
        TestSupport::FetchRemoteConfig(service);
    }
};

// ---- pause and quit ----

TEST_F(LevelFlowDialogsTest, PlayResumesOnceAndTheSwitchesApplyAndPersist) {
    auto* ui = OpenDialog<PauseUI>(UIName::PauseUI);
    ASSERT_NE(ui, nullptr);
    int resumed = 0;
    ui->resumeGame = [&] { ++resumed; };
    EXPECT_TRUE(ui->musicOff->toggle->isOn());
    Tap(ui->musicOff);
    // The tap has to reach both places: the stored setting and the audio source that is playing
    // now.
    EXPECT_FALSE(setting().Music);
    EXPECT_TRUE(AudioMng::Instance().MusicAudioSource()->mute);
    Tap(ui->soundOff);
    EXPECT_FALSE(setting().Sound);
    EXPECT_TRUE(AudioMng::Instance().isMuteSound);
    // Loading into a new object reads what was saved, not the settings object the dialog has just
    // changed in memory.
    auto saved = std::make_shared<SettingData>();
    DataMng::Load(saved);
    EXPECT_FALSE(saved->Music);
    EXPECT_FALSE(saved->Sound);
    DoubleTap(ui->playBtn);
    EXPECT_EQ(resumed, 1);
    SettleClosed(UIName::PauseUI);
    // The next showing reads the saved values and holds each switch handler once.
    ui = OpenDialog<PauseUI>(UIName::PauseUI);
    EXPECT_FALSE(ui->musicOff->toggle->isOn());
    // One tap has to flip the switch exactly once. Were the handler added again by the second
    // showing, the tap would flip it twice and leave the music off.
    Tap(ui->musicOff);
    EXPECT_TRUE(setting().Music);
    EXPECT_FALSE(AudioMng::Instance().MusicAudioSource()->mute);
}

// Home closes the pause dialog and leads to the confirmation after a delay, while the resume
// callback stays with the pause dialog. The counter thus shows whether the way back through the
// quit dialog still reaches it.
class QuitPathTest : public LevelFlowDialogsTest {
protected:
    int resumed = 0;
    /// Pause, home, and the quit confirmation once it is up.
    LevelQuitUI* ToQuitDialog() {
        auto* pause = OpenDialog<PauseUI>(UIName::PauseUI);
        if (!pause) return nullptr;
        pause->resumeGame = [this] { ++resumed; };
        DoubleTap(pause->homeBtn);
        Frames(3);
        EXPECT_FALSE(IsOpen(UIName::LevelQuitUI)) << "the confirmation waits 0.3 s";
        StepUntil([] { return IsOpen(UIName::LevelQuitUI); }, 30);
        auto* quit = dynamic_cast<LevelQuitUI*>(screens().GetUIByName(UIName::LevelQuitUI));
        // The stack must hold just the confirmation: the pause dialog has left it, and the double
        // tap on home has not opened a second one.
        EXPECT_EQ(screens().GetStackUINames(), std::vector<std::string>{"LevelQuitUI"});
        if (quit) StepUntil([&] { return quit->CanClick(); }, 60);
        return quit;
    }
};

// The two ways back differ in time. Keep playing resumes within the tap, so the count is 1 at
// once; the close button resumes when the dialog has gone, so it is 0 first and 1 after the wait.
// Neither may add a loss.
TEST_F(QuitPathTest, KeepPlayingResumesThroughThePauseDialogAtOnceOrAfterTheClose) {
    for (bool viaClose : {false, true}) {
        SCOPED_TRACE(viaClose ? "close" : "keep playing");
        resumed = 0;
        LevelQuitUI* quit = ToQuitDialog();
        ASSERT_NE(quit, nullptr);
        DoubleTap(viaClose ? quit->closeBtn : quit->okBtn);
        EXPECT_EQ(resumed, viaClose ? 0 : 1);
        SettleClosed(UIName::LevelQuitUI);
        Frames(2);
        EXPECT_EQ(resumed, 1);
        EXPECT_FALSE(quit->closeAction) << "cleared after its run";
        EXPECT_EQ(ctrl().failCount, 0);
    }
}

TEST_F(QuitPathTest, QuitWaitsForTheInterstitialThenTheLevelIsLeft) {
    int ads = 0;
    bool adDone = false;
    flow->showInterstitial = [&](InterstitialAdFrom from) -> Task<void> {
        ++ads;
        EXPECT_EQ(from, InterstitialAdFrom::LevelQuit);
        co_await AsyncHelp::WaitUntil([&] { return adDone; });
    };
    BusCounter quits;
    quits.Listen("LevelQuit");
    LevelQuitUI* quit = ToQuitDialog();
    ASSERT_NE(quit, nullptr);
    DoubleTap(quit->quitBtn);
    Frames(5);
    EXPECT_EQ(ads, 1);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(quits.count, 0) << "the level is left only after the interstitial";
    EXPECT_EQ(ctrl().failCount, 0);
    // From here the quit runs on by itself within a few frames. The game must not resume on the
    // way, and the loss count rises from 0 to 1.
    adDone = true;
    Frames(3);
    EXPECT_EQ(ads, 1);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(quits.count, 1);
    EXPECT_EQ(ctrl().failCount, 1);
    StepUntil([] { return IsOpen(UIName::LevelFailUI); }, 60);
    EXPECT_TRUE(IsOpen(UIName::LevelFailUI)) << "the controller's quit opens the fail dialog";
}

TEST_F(QuitPathTest, TheQuitRecordCountsUnlimitedLivesAsMinusOneAndTheLevelIsForgotten) {
    struct Spy {
        std::vector<int> energy;
        void On(const Orvane::Track::TrackEvent& e) {
            // The cast is to a reference, so an event of another type would throw and fail the
            // test instead of being recorded wrongly.
            energy.push_back(dynamic_cast<const LevelTrackEvent&>(e).FinishEnergy);
        }
    } spy;
    // The same listener is kept for its removal at the end, because it points to the local `spy`,
    // which must not receive events after the test.
    Orvane::Track::TrackEventListener listener(&spy, &Spy::On);
    Orvane::Track::TrackEventMng::Instance().AddEventListener(TrackEventType::LevelQuit, listener);
    for (bool unlimited : {true, false}) {
        SCOPED_TRACE(unlimited);
        ctrl().isUnlimitedLife = unlimited;
        // A level has to be running for the quit to have something to forget; without this the
        // check for None below would prove nothing.
        TrackHelper::StartLevel(LevelKind::Regular);
        LevelQuitUI* quit = ToQuitDialog();
        ASSERT_NE(quit, nullptr);
        Tap(quit->quitBtn);
        StepUntil([] { return IsOpen(UIName::LevelFailUI); }, 60);
        EXPECT_EQ(TrackHelper::GetLevelKind(), LevelKind::None);
        UIHelp::Close(UIName::LevelFailUI);
        SettleClosed(UIName::LevelFailUI);
    }
    Orvane::Track::TrackEventMng::Instance().RemoveEventListener(TrackEventType::LevelQuit, listener);
    // The first round, with unlimited lives, records -1 and the second the number of lives the
    // player has. Comparing the whole list also shows that each quit was recorded once.
    EXPECT_EQ(spy.energy, (std::vector<int>{-1, player().getCurrentLife()}));
}

// ---- fail ----

class FailDialogTest : public LevelFlowDialogsTest {
protected:
    int retried = 0, quitted = 0;
    LevelFailUI* Fail(int failCount) {
        // The level comes from the player, so a test has to set the player's level before it calls
        // this.
        ctrl().PlayingLevel = player().Level;
        ctrl().failCount = failCount;
        auto* ui = dynamic_cast<LevelFailUI*>(UIHelp::Open(UIName::LevelFailUI));
        if (!ui) return nullptr;
        ui->retryGame = [this] { ++retried; };
        ui->quitGame = [this] { ++quitted; };
        // A due booster tutorial holds the buttons for a while, so the dialog is ready only when
        // both conditions hold. The callbacks are set before the wait and are in place for the
        // first tap.
        StepUntil([&] { return ui->CanClick() && ui->guideCanClick; }, 120);
        return ui;
    }
    /// The second loss of level 14 with 500 coins on the record and on the display.
    LevelFailUI* FailWith500Coins() {
        player().Level = 14;
        player().Cash = 500;
        displayCash = 500;
        // The second loss is one on which no tutorial is due, so nothing but the boosters affects
        // the test.
        return Fail(2);
    }
};

// Losses 1 and 4 send the tutorial, 2 and 3 do not. It also needs the booster to be unlocked,
// which level 13 is too low for, and no booster to be chosen yet. The test opens the dialog itself
// because Fail would wait until the held buttons are free again.
TEST_F(FailDialogTest, TheBoosterTutorialComesOnTheFirstAndEveryThirdLossAfter) {
    BusCounter guide;
    guide.Listen(YarvEventName::GuideLevelFailUI);
    struct Case {
        int level, failCount, stock;
        bool remembered, sent;
    } cases[] = {
        {14, 1, 2, false, true}, {14, 2, 2, false, false}, {14, 3, 2, false, false}, {14, 4, 2, false, true},
        {13, 1, 2, false, false},  // add-time still locked
        {14, 1, 2, true, false},   // a booster already chosen
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " loss " << c.failCount);
        player().Level = c.level;
        player().AddTimeNum(c.stock);
        setting().ItemAddTime = c.remembered;
        // One counter serves all cases, so it starts again from zero before each opening.
        guide.count = 0;
        ctrl().PlayingLevel = c.level;
        ctrl().failCount = c.failCount;
        auto* ui = dynamic_cast<LevelFailUI*>(UIHelp::Open(UIName::LevelFailUI));
        ASSERT_NE(ui, nullptr);
        // Long enough for the opening to get going and short enough to fall within the second in
        // which a due tutorial holds the buttons.
        Frames(20);
        EXPECT_EQ(ui->guideCanClick, !c.sent) << "a due tutorial holds the buttons for a second";
        StepUntil([&] { return ui->guideCanClick; }, 30);
        EXPECT_EQ(guide.count, c.sent ? 1 : 0);
        EXPECT_EQ(ui->levelText->text(), "Level " + std::to_string(c.level));
        ui->Close().Forget();
        SettleClosed(UIName::LevelFailUI);
    }
}

// One of each booster is owned but only the storm is remembered, so the first toggle starts
// selected and the second does not. Retry must pass on exactly that choice: the storm is armed and
// the extra time is not.
TEST_F(FailDialogTest, RetryArmsTheChosenBoostersAndRunsOnceHomeLeavesOnce) {
    player().Level = 14;
    player().AddTimeNum(1);
    player().StormNum(1);
    setting().ItemStorm = true;
    LevelFailUI* ui = Fail(2);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->slotItem->status, SELECT_STATUS::SELECT);
    EXPECT_EQ(ui->timeItem->status, SELECT_STATUS::UNSELECT);
    EXPECT_TRUE(ui->lifeNode->activeSelf());
    EXPECT_FALSE(ui->noLifeNode->activeSelf());
    DoubleTap(ui->okBtn);
    EXPECT_EQ(retried, 1);
    EXPECT_TRUE(ctrl().stormOnLevelStart);
    EXPECT_FALSE(ctrl().extraTime);
    SettleClosed(UIName::LevelFailUI);

    // A level begun with unlimited lives cost no life.
    ctrl().isUnlimitedLife = true;
    // The same two nodes swap: the one for a lost life is hidden when the level was begun with
    // unlimited lives.
    ui = Fail(2);
    EXPECT_TRUE(ui->noLifeNode->activeSelf());
    EXPECT_FALSE(ui->lifeNode->activeSelf());
    DoubleTap(ui->closeBtn);
    EXPECT_EQ(quitted, 1);
    EXPECT_EQ(retried, 1);
}

TEST_F(FailDialogTest, RetryWithoutALifeOpensTheLivesDialogWhichBringsTheFailDialogBack) {
    player().delLife(player().getCurrentLife());
    ASSERT_FALSE(player().checkLife(1));
    std::function<void()> livesClosed;
    // Holds back the end of the lives dialog, so the test can check that nothing was retried and
    // that the fail dialog is gone before it lets it return.
    flow->buyLife = [&](std::function<void()> onClose) { livesClosed = std::move(onClose); };
    LevelFailUI* ui = Fail(2);
    ASSERT_NE(ui, nullptr);
    Tap(ui->okBtn);
    EXPECT_EQ(retried, 0);
    ASSERT_TRUE(livesClosed);
    SettleClosed(UIName::LevelFailUI);
    livesClosed();
    StepUntil([&] { return IsOpen(UIName::LevelFailUI) && ui->CanClick() && ui->guideCanClick; }, 60);
    // Gives a life without going through a purchase; the second tap on the same button then takes
    // the normal way to the retry.
    player().Life = 1;
    Tap(ui->okBtn);
    EXPECT_EQ(retried, 1) << "the reopened dialog keeps its callbacks";
}

// Follows one pick there and back. If the price were 120, the display would go from 500 to 380 on
// the tap and the event would carry 380; closing sends 380 to 500. The player's own 500 coins stay
// untouched after the tap, since a pick is a preview and not a purchase.
TEST_F(FailDialogTest, ABoosterPickedForCoinsOnlyPreviewsThePriceAndGoingHomeGivesItBack) {
    NoBuyDialog();
    BusCounter cash;
    cash.Listen(YarvEventName::UpdateCashInView);
    LevelFailUI* ui = FailWith500Coins();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->timeItem->status, SELECT_STATUS::NOT_ENOUGH);
    EXPECT_TRUE(ui->timeItem->coinNode->activeSelf());
    const int price = ui->timeItem->GetPrice();
    EXPECT_EQ(ui->cashText->text(), "500");
    Tap(ui->timeItem);
    EXPECT_EQ(ui->timeItem->status, SELECT_STATUS::NOT_ENOUGH_SELECT);
    EXPECT_EQ(displayCash, 500 - price);
    EXPECT_EQ(ui->cashText->text(), std::to_string(500 - price)) << "the counter shows the preview";
    EXPECT_EQ(cash.to, 500 - price);
    EXPECT_EQ(player().Cash, 500) << "no coins are taken by the toggle";
    Tap(ui->closeBtn);
    EXPECT_EQ(displayCash, 500);
    EXPECT_EQ(cash.from, 500 - price);
    EXPECT_EQ(cash.to, 500);
    // The pick has to be cleared as well as its price returned; otherwise the booster would still
    // count as chosen though its coins are back on the display.
    EXPECT_FALSE(ui->timeItem->selectedWithOutCount);
    EXPECT_EQ(quitted, 1);
    EXPECT_FALSE(ctrl().extraTime);
}

// Retry returns the previewed price before the start runs, so that the display is whole when the
// start charges for the booster. The choice itself survives in the controller's flag, not in the
// toggle, which is cleared.
TEST_F(FailDialogTest, RetryWithACoinPickPutsTheDisplayBackAndLeavesTheBoosterChosenForTheStart) {
    NoBuyDialog();
    LevelFailUI* ui = FailWith500Coins();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->slotItem->status, SELECT_STATUS::NOT_ENOUGH);
    const int price = ui->slotItem->GetPrice();
    Tap(ui->slotItem);
    ASSERT_EQ(displayCash, 500 - price);
    DoubleTap(ui->okBtn);
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(displayCash, 500) << "the start takes the price for real";
    EXPECT_FALSE(ui->slotItem->selectedWithOutCount);
    EXPECT_TRUE(ctrl().stormOnLevelStart);
    EXPECT_FALSE(ctrl().extraTime);
    EXPECT_EQ(player().Cash, 500);
}

TEST_F(FailDialogTest, TheCoinCountFollowsABoosterBoughtOverTheDialog) {
    // The coin display the real game attaches: a spend puts the player's coins on it.
    struct Display : ICashDisplay {
        int* shown = nullptr;
        // Attaching in the constructor and detaching in the destructor ties the registration to
        // the test's scope, so the display is also removed when an assertion ends the test early.
        explicit Display(int* s) : shown(s) { CashDisplay::Attach(this); }
        ~Display() override { CashDisplay::Detach(this); }
        void ShowPlayerCash() override { *shown = DataMng::Instance().PlayerData->Cash; }
    } display(&displayCash);
    // The buy dialog is left switched on here, so the tap on an empty toggle opens it instead of
    // picking the booster for coins.
    LevelFailUI* ui = FailWith500Coins();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->slotItem->status, SELECT_STATUS::NOT_ENOUGH);
    EXPECT_EQ(ui->cashText->text(), "500");
    Tap(ui->slotItem);
    auto* buy = dynamic_cast<BuyItemUI*>(screens().GetUIByName(UIName::BuyItemUI));
    ASSERT_NE(buy, nullptr);
    StepUntil([&] { return buy->CanClick(); }, 60);
    Tap(buy->okBtn);
    // Worked out from the coins really gone, so the test does not depend on the price or the pack
    // size.
    const int paid = 500 - player().Cash;
    ASSERT_GT(paid, 0);
    EXPECT_EQ(ui->slotItem->status, SELECT_STATUS::SELECT);
    EXPECT_EQ(ui->cashText->text(), std::to_string(500 - paid)) << "the counter shows the coins left";
    // The count is checked again after the buy dialog has closed, because showing the dialog below
    // anew must not bring an old amount back.
    SettleClosed(UIName::BuyItemUI);
    EXPECT_EQ(ui->cashText->text(), std::to_string(500 - paid));
}

// Tests both sides of the limit: hidden at level 24 and shown at 25. The widget is attached in
// both cases, so being locked affects only its visibility.
TEST_F(FailDialogTest, TheStreakBarShowsOnceTheStreakIsUnlocked) {
    for (int level : {24, 25}) {
        SCOPED_TRACE(level);
        player().Level = level;
        LevelFailUI* ui = Fail(2);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->winContinuityGO->activeSelf(), level >= 25);
        EXPECT_NE(ui->winContinuityGO->GetComponent<SteakBottomWidget>(), nullptr);
        ui->Close().Forget();
        SettleClosed(UIName::LevelFailUI);
    }
}

TEST_F(FailDialogTest, TheCoinBarPlusOpensTheShopOnce) {
    LevelFailUI* ui = Fail(2);
    ASSERT_NE(ui, nullptr);
    DoubleTap(ui->cashAddBtn);
    EXPECT_TRUE(IsOpen(UIName::ShopUI));
    // The exact stack shows two things: the double tap opened a single shop, and the fail dialog
    // stays beneath it.
    EXPECT_EQ(screens().GetStackUINames(), (std::vector<std::string>{"LevelFailUI", "ShopUI"}));
    EXPECT_EQ(retried + quitted, 0);
}

// ---- level start ----

class LevelStartDialogTest : public LevelFlowDialogsTest {
protected:
    int started = 0, closed = 0;
    // The type is a parameter so that the streak variant can be opened the same way; a screen of
    // another type gives null.
    template <class T = LevelStartUI>
    T* Start(std::string_view name = UIName::LevelStartUI) {
        auto* ui = dynamic_cast<T*>(UIHelp::Open(name));
        if (!ui) return nullptr;
        ui->startGame = [this] { ++started; };
        ui->closeAction = [this] { ++closed; };
        StepUntil([&] { return ui->CanClick() && ui->guideCanClick; }, 120);
        return ui;
    }
};

// The cases fix an order of precedence. A lock wins over 5 owned and a remembered choice,
// unlimited time wins over an empty stock, and an empty stock wins over a remembered choice. Only
// with something in stock does the memory decide between selected and not.
TEST_F(LevelStartDialogTest, EachToggleStartsFromLockUnlimitedStockAndTheRememberedChoice) {
    // Freezes the clock at the present, so that the 30 minutes granted below still read "30:00"
    // after the frames the opening takes.
    DeviceClock::SetFakeNow(DeviceClock::Now());
    struct Case {
        const char* what;
        int level, stock, unlimitedMinutes;
        bool remembered;
        SELECT_STATUS status;
    } cases[] = {
        {"locked", 13, 5, 0, true, SELECT_STATUS::LOCK},
        {"unlimited", 14, 0, 30, false, SELECT_STATUS::UNLIMITED},
        {"none owned", 14, 0, 0, true, SELECT_STATUS::NOT_ENOUGH},
        {"remembered", 14, 2, 0, true, SELECT_STATUS::SELECT},
        {"not chosen", 14, 2, 0, false, SELECT_STATUS::UNSELECT},
        {"not chosen, past its unlock level", 15, 2, 0, false, SELECT_STATUS::UNSELECT},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        player().Level = c.level;
        player().AddTimeNum(c.stock);
        // The cases share one player, so the unlimited time of an earlier case would otherwise
        // carry over into the next.
        player().UnlimitedItems.clear();
        if (c.unlimitedMinutes) player().AddUnlimitedItemTime(ItemType::UnlimitedAddtime, c.unlimitedMinutes);
        setting().ItemAddTime = c.remembered;
        auto* ui = Start();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->timeItem->status, c.status);
        EXPECT_EQ(ui->timeItem->lockNode->activeSelf(), c.status == SELECT_STATUS::LOCK);
        if (c.status == SELECT_STATUS::LOCK) {
            EXPECT_EQ(ui->timeItem->lockText->text(), "Lv 14");
            // The padlock of the booster bar's locked buttons, with the level over it.
            auto* padlock = ui->timeItem->lockNode->GetComponent<Engine::Image>();
            ASSERT_NE(padlock, nullptr);
            ASSERT_NE(padlock->sprite(), nullptr);
            EXPECT_EQ(padlock->sprite()->name(), "booster_locked");
            EXPECT_EQ(ui->timeItem->lockText->transform()->parent(), ui->timeItem->lockNode->transform());
        }
        if (c.status == SELECT_STATUS::UNLIMITED) {
            EXPECT_EQ(ui->timeItem->unlimitedTime->text(), "30:00");
        }
        if (c.status == SELECT_STATUS::UNSELECT) {
            // Never used yet and at its unlock level: "free" instead of the count.
            const bool free = c.level == 14;
            EXPECT_EQ(ui->timeItem->freeNode->activeSelf(), free);
            EXPECT_EQ(ui->timeItem->itemNumNode->activeSelf(), !free);
            if (!free) {
                EXPECT_EQ(ui->timeItem->numText->text(), std::to_string(c.stock));
            }
        }
        EXPECT_EQ(ui->levelTextArr[0]->text(), "Level " + std::to_string(c.level));
        ui->Close().Forget();
        SettleClosed(UIName::LevelStartUI);
    }
}

// The choice has to survive in three places: the toggle, the saved settings and, after play, the
// controller's flag. The second opening proves that the toggle is rebuilt from the settings.
TEST_F(LevelStartDialogTest, ChoosingAnOwnedBoosterIsRememberedAndPlayArmsItOnce) {
    player().Level = 14;
    player().AddTimeNum(2);
    setting().ItemAddTime = false;
    auto* ui = Start();
    ASSERT_NE(ui, nullptr);
    Tap(ui->timeItem);
    EXPECT_EQ(ui->timeItem->status, SELECT_STATUS::SELECT);
    auto saved = std::make_shared<SettingData>();
    DataMng::Load(saved);
    EXPECT_TRUE(saved->ItemAddTime);
    DoubleTap(ui->okBtn);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(ctrl().extraTime);
    EXPECT_FALSE(ctrl().stormOnLevelStart);
    EXPECT_FALSE(ui->startGame) << "cleared after its run";
    SettleClosed(UIName::LevelStartUI);

    // Clears the flag the first play has set; otherwise the last check could not show that leaving
    // by the close button arms nothing.
    ctrl().extraTime = false;
    ui = Start();
    EXPECT_EQ(ui->timeItem->status, SELECT_STATUS::SELECT) << "the next dialog shows the same choice";
    Tap(ui->timeItem);
    EXPECT_EQ(ui->timeItem->status, SELECT_STATUS::UNSELECT);
    EXPECT_FALSE(setting().ItemAddTime);
    DoubleTap(ui->closeBtn);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(ctrl().extraTime);
}

TEST_F(LevelStartDialogTest, AnUnlimitedBoosterStaysChosenAndFallsBackWhenItsTimeRunsOut) {
    player().Level = 14;
    player().AddTimeNum(0);
    DeviceClock::SetFakeNow(DeviceClock::Now());
    player().AddUnlimitedItemTime(ItemType::UnlimitedAddtime, 1);
    auto* ui = Start();
    ASSERT_NE(ui, nullptr);
    // A tap would switch an owned booster off, but with unlimited time running it must change
    // nothing.
    Tap(ui->timeItem);
    EXPECT_EQ(ui->timeItem->status, SELECT_STATUS::UNLIMITED);
    EXPECT_TRUE(ui->timeItem->IsSelected());
    // One second past the minute granted above. The frames after it give the toggle the chance to
    // notice; with no stock it falls back to the state for none owned.
    DeviceClock::AdvanceFake(std::chrono::seconds(61));
    Frames(3, 30.0f);
    EXPECT_EQ(ui->timeItem->status, SELECT_STATUS::NOT_ENOUGH);
}

TEST_F(LevelStartDialogTest, ABoosterBoughtInTheBuyDialogShowsAsChosen) {
    player().Level = 14;
    player().Cash = 5000;
    auto* ui = Start();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->timeItem->status, SELECT_STATUS::NOT_ENOUGH);
    EXPECT_TRUE(ui->timeItem->addNode->activeSelf());
    // The second tap of the pair must neither open another dialog nor reach the toggle behind the
    // first.
    DoubleTap(ui->timeItem);
    auto* buy = dynamic_cast<BuyItemUI*>(screens().GetUIByName(UIName::BuyItemUI));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->type, ItemType::AddTime);
    StepUntil([&] { return buy->CanClick(); }, 60);
    // Being clickable is not enough: the input blocker stays up while the opening animation runs,
    // so some frames pass before the tap.
    Frames(15);
    Tap(buy->okBtn);
    // Asks for more than zero only, since the size of the pack is not what is tested here.
    EXPECT_GT(player().getItemNum(ItemType::AddTime), 0);
    EXPECT_EQ(ui->timeItem->status, SELECT_STATUS::SELECT);
    EXPECT_FALSE(buy->buyAction) << "cleared after its run";
    SettleClosed(UIName::BuyItemUI);
    Frames(15);
    DoubleTap(ui->okBtn);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(ctrl().extraTime);
}

TEST_F(LevelStartDialogTest, ShowingTheDialogClosesABuyDialogLeftOpen) {
    player().Level = 14;
    // Opened first, so it is already up when the start dialog is shown and has to be closed by
    // that showing.
    ASSERT_NE(UIHelp::Open(UIName::BuyItemUI), nullptr);
    auto* ui = Start();
    ASSERT_NE(ui, nullptr);
    SettleClosed(UIName::BuyItemUI);
    EXPECT_FALSE(IsOpen(UIName::BuyItemUI));
    EXPECT_EQ(screens().GetTopUIName(), UIName::LevelStartUI);
}

TEST_F(LevelStartDialogTest, WithoutTheBuyDialogAnEmptyToggleOpensTheShopWhenTheCoinsFallShort) {
    NoBuyDialog();
    player().Level = 14;
    // Few coins on the display are what sends the tap to the shop. The amount must still be 10
    // afterwards, as a pick that cannot be paid takes nothing.
    displayCash = 10;
    auto* ui = Start();
    ASSERT_NE(ui, nullptr);
    Tap(ui->timeItem);
    EXPECT_EQ(ui->timeItem->status, SELECT_STATUS::NOT_ENOUGH);
    EXPECT_TRUE(IsOpen(UIName::ShopUI));
    EXPECT_EQ(displayCash, 10);
}

TEST_F(LevelStartDialogTest, ACoinPickLowersOnlyTheDisplayedCoinsUntilItIsSwitchedOffOrTheDialogCloses) {
    NoBuyDialog();
    player().Level = 14;
    player().Cash = 500;
    displayCash = 500;
    auto* ui = Start();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->lightningItem->status, SELECT_STATUS::NOT_ENOUGH);
    ASSERT_EQ(ui->timeItem->status, SELECT_STATUS::NOT_ENOUGH);
    // The prices are read from the toggles, so the sums below hold whatever the boosters cost.
    const int storm = ui->lightningItem->GetPrice(), time = ui->timeItem->GetPrice();
    Tap(ui->lightningItem);
    EXPECT_EQ(ui->lightningItem->status, SELECT_STATUS::NOT_ENOUGH_SELECT);
    EXPECT_EQ(displayCash, 500 - storm);
    // A second tap undoes the pick and returns its price. Then both are picked, and the display
    // has to fall by the sum, as the second pick builds on what the first has left.
    Tap(ui->lightningItem);
    EXPECT_EQ(ui->lightningItem->status, SELECT_STATUS::NOT_ENOUGH);
    EXPECT_EQ(displayCash, 500) << "switched off: the price is given back";
    Tap(ui->lightningItem);
    Tap(ui->timeItem);
    EXPECT_EQ(displayCash, 500 - storm - time);
    // Closing with two picks open returns both prices at once and arms neither booster.
    DoubleTap(ui->closeBtn);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(displayCash, 500);
    EXPECT_FALSE(ctrl().stormOnLevelStart || ctrl().extraTime);
    SettleClosed(UIName::LevelStartUI);

    ui = Start();
    EXPECT_EQ(ui->lightningItem->status, SELECT_STATUS::NOT_ENOUGH) << "a coin pick is not remembered";
    Tap(ui->lightningItem);
    DoubleTap(ui->okBtn);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(ctrl().stormOnLevelStart);
    EXPECT_FALSE(ctrl().extraTime);
    // Unlike the fail dialog's retry, which restores the display first, play from this dialog
    // leaves the price deducted on the display. The player's real coins are untouched in both.
    EXPECT_EQ(displayCash, 500 - storm) << "played: the start pays it";
    EXPECT_EQ(player().Cash, 500);
}

TEST_F(LevelStartDialogTest, TheLeagueButtonShowsFromLevelSixteenWhileTheSeasonRuns) {
    bool go = true;
    flow->rankIsGo = [&] { return go; };
    // The league page needs a registered screen to open; a placeholder is enough, because only its
    // covering of the dialog matters.
    ScreenTemplate::RegisterPlaceholder(UIName::RankGameUI);
    int opened = 0;
    flow->openRankGameUI = [&](std::function<void()>) {
        ++opened;
        UIHelp::Open(UIName::RankGameUI);
    };
    struct Case {
        // Level 15 is too low even in season, level 16 shows the button, and the same level out of
        // season hides it.
        int level;
        bool season, shown;
    } cases[] = {{15, true, false}, {16, true, true}, {16, false, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.level);
        player().Level = c.level;
        go = c.season;
        auto* ui = Start();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->rankBtn->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            // The league page covers the dialog before a second tap lands.
            DoubleTap(ui->rankBtn);
            // The counter is never reset, which works because only one of the cases shows the
            // button.
            EXPECT_EQ(opened, 1);
            UIHelp::Close(UIName::RankGameUI);
            SettleClosed(UIName::RankGameUI);
            // The season ends while the dialog is open. The button does not follow the hook by
            // itself; the status event makes the dialog look again.
            go = false;
            YarvEventManager::Instance().SendEventMessage(YarvEventName::StatusChange);
            EXPECT_FALSE(ui->rankBtn->gameObject()->activeSelf());
        }
        ui->Close().Forget();
        SettleClosed(UIName::LevelStartUI);
    }
}

// Levels 2 and 3 open the dialog as hard levels and level 10 because the storm booster is unlocked
// by then. Level 9 is neither, so no dialog may exist after the call.
TEST_F(LevelStartDialogTest, AfterAClearTheDialogOpensOnceStormIsUnlockedAndAlwaysOnHardLevels) {
    struct Case {
        int level;
        bool opens;
    } cases[] = {{2, true}, {3, true}, {10, true}, {9, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.level);
        player().Level = c.level;
        ctrl().checkLevelStartUI();
        auto* ui = dynamic_cast<LevelStartUI*>(screens().GetUIByName(UIName::LevelStartUI));
        EXPECT_EQ(ui != nullptr, c.opens);
        if (!ui) continue;
        // The dialog is opened by the controller and not by Start, so the callbacks have to be the
        // controller's own; a missing one would leave a button without effect.
        EXPECT_TRUE(ui->startGame && ui->closeAction) << "play starts the level, close leaves it for home";
        ui->Close().Forget();
        SettleClosed(UIName::LevelStartUI);
    }
}

TEST_F(LevelStartDialogTest, TheStreakVariantShowsTheStreakLevel) {
    player().Level = 30;
    player().WinContinuityLevel = 2;
    auto* ui = Start<LevelStartWithWinContinuityUI>(UIName::LevelStartWithWinContinuityUI);
    ASSERT_NE(ui, nullptr);
    WinContinuityWidget* w = ui->continuityWidget;
    // Streak level 2 of 3 shows the crown at index 2 and not the one at 0, so the crowns are
    // indexed by the level itself, unlike the loss panel's sprites, which are indexed by the
    // streak less one.
    EXPECT_EQ(w->progressText->text(), "2/3");
    EXPECT_TRUE(w->crowns[2]->activeSelf());
    EXPECT_FALSE(w->crowns[0]->activeSelf());
    EXPECT_FLOAT_EQ(w->maskTrans->sizeDelta().x, 240);
    ScreenTemplate::RegisterPlaceholder(UIName::WinContinuityInfoUI);
    Tap(w->infoBtn);
    EXPECT_EQ(screens().GetTopUIName(), UIName::WinContinuityInfoUI);
    UIHelp::Close(UIName::WinContinuityInfoUI);
    SettleClosed(UIName::WinContinuityInfoUI);
    Frames(15);
    // The variant starts the level through the same callback as the plain dialog, and still does
    // after the info page has covered it.
    DoubleTap(ui->okBtn);
    EXPECT_EQ(started, 1);
}

} // namespace
} // namespace LevelFlowTest
