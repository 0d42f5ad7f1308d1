// The in-level bars on the real board and screen stack: booster use from stock, pass or coins, the
// shuffle window on engine time, the shop round trip, tutorial gating, the pause button, the buy
// dialog, and the top bar's countdown and combo.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardWorld.h"
#include "board/HintItem.h"
#include "board/HintLogic.h"
#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "data/RecordTestSupport.h"
#include "engine/Prefab.h"
#include "engine/SkeletalAnimation.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "platform/RemoteConfigService.h"
#include "shell/RemoteConfigClient.h"
#include "play/dialogs/BuyItemUI.h"
#include "play/LevelSeamFakes.h"
#include "play/ctrl/GameCtrl.h"
#include "play/screen/GameUI.h"
#include "play/screen/GroundBottomView.h"
#include "play/screen/GroundTopView.h"
#include "play/guide/GuideLogic.h"
#include "play/dialogs/PauseUI.h"
#include "play/PlayScreens.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

using namespace Engine;
using namespace BoardTest;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// Joins the real board and screen stack to recording fakes. The hooks on play forward to GameCtrl
// and log into trace, booster effects land in effects, and shop openings in shops. Tests tap a
// button and compare these logs with the player's stock, cash and the open screens.
class BoosterBarTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        PlayScreens::Register();
        ScreenTemplate::RegisterPlaceholder(UIName::ShopUI);
        auto& l = play;
        auto& ctrl = GameCtrl::Instance();
        // GameCtrl is shared and gets a pointer to a member of this fixture, so TearDown has to
        // take it back before the fixture is destroyed.
        ctrl.LendPlay(&play);
        // The toys are read when the level asks for them, not here, which is why OpenLevel fills
        // toys before it opens the screen.
        l.levelToys_ = [this] {
            UseCubes(toys);
            return toys;
        };
        l.isGaming_ = [] { return GameCtrl::Instance().isGaming; };
        l.isPause_ = [] { return GameCtrl::Instance().isPause; };
        l.isFreezing_ = [] { return GameCtrl::Instance().isFreezing; };
        // Turns on isGamingTouch, the flag OpenLevel waits for. Without it the wait would run to
        // its limit and taps would stay refused.
        l.gameTimerStart_ = [&ctrl] {
            ctrl.isGaming = ctrl.isGamingTouch = true;
            ctrl.isPause = false;
        };
        // Logs the call and still forwards it, so a test can check both the order of the calls and
        // the resulting isPause. The resume hook does the same.
        l.gameTimerPause_ = [this, &ctrl] {
            trace.push_back("pause");
            ctrl.gameTimerPause();
        };
        l.gameTimerResume_ = [this, &ctrl] {
            trace.push_back("resume");
            ctrl.gameTimerResume();
        };
        services->BoardItemEffect_ = [this](ItemType t) { effects.push_back(t); };
        // A new GuideLogic per test keeps a curType set by one test from leaking into the next.
        LogicMng::Instance().GuideLogic = std::make_shared<GuideLogic>();
        YarvEventManager::Instance().RegisterEventMessage(
            YarvEventName::GuideUseHintItemInPlaying,
            YarvEventHandle(this, [this](BaseEventParams*) { trace.push_back("guide"); }));
        auto& p = Player();
        p.Level = 20;
        // No coins and no stock are the starting point, so a booster tapped without further setup
        // cannot be paid for and leads to the shop. Tests add just what they need.
        p.Cash = 0;
        p.ItemNums = {};
        p.ItemUseCounts = {1, 1, 1, 1, 1, 1, 0};
        shops.Listen("OpenSimpleShopUI");
    }
    void TearDown() override {
        // The guide handler captures this fixture, so it is unregistered while the fixture still
        // exists. The lent play object, the services and the logic objects go next, before the
        // board beneath them is torn down.
        YarvEventManager::Instance().UnRegisterAllEventMessage();
        GameCtrl::Instance().LendPlay(nullptr);
        services.reset();
        LogicMng::Reset();
        BoardWorld::TearDown();
    }

    /// The buy mark instead of the price: remote "IsPopWhenBuyHintInGame" on, fetched as at start-up.
    void SetRemoteBuyPop() {
        auto local = std::make_unique<Platform::LocalRemoteConfigService>();
        // Ownership moves into Install on the next line, so the raw pointer is taken first to set
        // the values and start the fetch afterwards.
        auto* service = local.get();
        Platform::RemoteConfigService::Install(std::move(local));
        service->SetValues({{"IsPopWhenBuyHintInGame", true}});
        RemoteConfigClient::Init();
        // Subscribed before the fetch starts, so that the fetched values are applied when it
        // completes.
        service->AddFetchCompleted(&RemoteConfigClient::ApplyRemoteSettings);
        service->FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
        // The fetch has to be finished before a level opens, because the buttons choose between
        // BUY and COST from the setting it brings.
        StepUntil([] { return RemoteConfigClient::IsFetchDone(); });
        LoadTables();
    }
    // Steps frames until the table load completes. Tests that open the buy dialog call this
    // directly or through SetRemoteBuyPop before they read its prices.
    void LoadTables() {
        auto task = GameTable::ForceInit("Table");
        StepUntil([&] { return task.IsCompleted(); });
        task.Result();
    }
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    /// The open screens, bottom first, separated by spaces.
    static std::string Stack() {
        std::string s;
        // The separator goes in front of each name but the first: a shop over the level gives
        // "GameUI ShopUI", and no open screen gives an empty string.
        for (const auto& name : Orvane::UI::UIManager::Instance->GetStackUINames()) s += (s.empty() ? "" : " ") + name;
        return s;
    }

    /// Opens the in-level screen through the screen stack and runs it until taps are on.
    void OpenLevel(const std::string& kinds = "AAABBBcccddd") {
        toys = Toys(kinds);
        // Cleared first because a test may open the level several times; a flag left on by the
        // last round would end the wait below at once.
        GameCtrl::Instance().isGamingTouch = false;
        ui = dynamic_cast<GameUI*>(UIHelp::Open(UIName::GameUI));
        ASSERT_NE(ui, nullptr);
        StepUntil([] { return GameCtrl::Instance().isGamingTouch; }, 2000, 0.02f);
        services->Attach();  // in the place of the open in-level screen
        bar = ui->bottomView;
        ASSERT_NE(bar, nullptr);
        // Drops what opening the level logged, so a test's expected trace starts from its own
        // first tap. The effects list is not cleared here; tests that loop over levels clear it
        // themselves.
        trace.clear();
    }
    // Goes through the button, so the button's own cooldown applies. Tests that call useAction
    // directly skip the button and reach the rules behind it.
    void Tap(HintItem* item) { TestSupport::Click(item->itemBtn->gameObject()); }
    /// Taps before a dialog's open animation has ended are ignored.
    static void WaitOpen(const Orvane::UI::BaseUI* dialog) {
        StepUntil([dialog] { return dialog->CanClick(); }, 100);
    }
    // Stock is indexed by the ItemType value. Tests that write ItemNums by number use 0 for
    // Shuffle, 1 for Hint and 2 for Freeze.
    int Stock(ItemType t) const { return Player().ItemNums[static_cast<size_t>(t)]; }

    PlayTest::FakeLevelPlay play;
    std::shared_ptr<PlayTest::LevelServicesSpy> services = PlayTest::LevelServicesSpy::Make();
    std::vector<ToyDataPtr> toys;
    // Holds "pause", "resume" and "guide" in the order they happened, so comparing the whole list
    // also catches a missing, repeated or swapped call.
    std::vector<std::string> trace;
    // One entry per booster that took effect; a refused tap adds nothing.
    std::vector<ItemType> effects;
    /// The shop openings, with their source.
    RecordTest::TrackRecorder shops;
    // Both pointers are set by OpenLevel and are null before it. Closing and reopening the level
    // requires fetching them again, which OpenLevel does.
    GameUI* ui = nullptr;
    GroundBottomView* bar = nullptr;
};

// The bar refuses a second shuffle within 2.5 s of the first. Gaps of 2 s and 3 s fall on either
// side of that limit, and the day-long clock jumps must leave both results as they were.
TEST_F(BoosterBarTest, ShuffleWindowCountsEngineTimeWhateverTheDeviceClockDoes) {
    struct Case {
        const char* name;
        float gap;
        std::chrono::hours clockJump;
        bool second;
    };
    using std::chrono::hours;
    for (const Case& c : {Case{"2 s apart", 2.0f, hours(0), false}, Case{"3 s apart", 3.0f, hours(0), true},
                          Case{"clock set back a day", 3.0f, hours(-24), true},
                          Case{"clock set forward a day", 2.0f, hours(24), false}}) {
        SCOPED_TRACE(c.name);
        // Refilled in each round: the first shuffle takes the stock from 5 to 4, and an accepted
        // second one takes it to 3.
        Player().ItemNums[0] = 5;
        effects.clear();
        OpenLevel();
        Tap(bar->shuffleItem);
        ASSERT_EQ(effects.size(), 1u);
        DeviceClock::AdvanceFake(c.clockJump);
        // Turns seconds into 0.02 s frames, 100 for 2 s and 150 for 3 s. Adding 0.5 rounds to the
        // nearest frame, so a quotient slightly under 100 is not cut to 99.
        Frames(static_cast<int>(c.gap / 0.02f + 0.5f), 0.02f);
        // With the button ready again, a refused second tap can come only from the bar's window
        // and not from the cooldown.
        ASSERT_TRUE(bar->shuffleItem->canClick) << "the button's own 1.5 s cooldown is over";
        Tap(bar->shuffleItem);
        EXPECT_EQ(effects.size(), c.second ? 2u : 1u);
        EXPECT_EQ(Stock(ItemType::Shuffle), c.second ? 3 : 4);
        UIHelp::Close(UIName::GameUI);
        Frames(30);
    }
}

TEST_F(BoosterBarTest, UnlimitedPassFirstThenStockThenCoins) {
    Player().ItemNums[1] = 1;
    Player().Cash = 150;
    // Here -1 means no pass. The passes have their own order: the hint is entry 0 here but entry 1
    // in ItemNums.
    std::array<int, 6> passes;
    passes.fill(-1);
    passes[0] = 0;  // the hint pass runs
    OpenLevel("AAABBBCCCdddeeefff");
    HintLogic::Instance().unlimitedItemsCanUse = passes;
    // The passes were changed after the level opened, so the button has to work out its status
    // again to show FREE.
    bar->hintItem->initStatus();
    ASSERT_EQ(bar->hintItem->status, ITEM_STATUS::FREE);

    struct Step {
        int stock, cash;
        ITEM_STATUS after;
    };
    // The first tap uses the pass and leaves the stock at 1, the second uses that last item, and
    // the third pays 100 coins, 150 to 50. The status stays COST at 50 coins although another hint
    // could not be paid for.
    for (const Step& s : {Step{1, 150, ITEM_STATUS::HAS}, Step{0, 150, ITEM_STATUS::COST}, Step{0, 50, ITEM_STATUS::COST}}) {
        SettleRow();
        size_t before = effects.size();
        Tap(bar->hintItem);
        EXPECT_EQ(effects.size(), before + 1);
        EXPECT_EQ(Stock(ItemType::Hint), s.stock);
        EXPECT_EQ(Player().Cash, s.cash);
        EXPECT_EQ(bar->hintItem->status, s.after);
    }
    EXPECT_EQ(Stack(), "GameUI");
}

TEST_F(BoosterBarTest, UnaffordableBoosterPausesForTheShopAndClosingItResumes) {
    // One step too poor for a shuffle: with no stock and 69 coins the tap must go to the shop and
    // leave the coins untouched.
    Player().Cash = 69;
    OpenLevel();
    Tap(bar->shuffleItem);
    EXPECT_TRUE(effects.empty());
    EXPECT_EQ(Player().Cash, 69);
    EXPECT_EQ(Stack(), "GameUI ShopUI");
    EXPECT_EQ(trace, (std::vector<std::string>{"pause"}));
    EXPECT_TRUE(GameCtrl::Instance().isPause);
    ASSERT_EQ(shops.seen.size(), 1u);
    EXPECT_EQ(shops.seen[0]["From"], static_cast<int>(OpenShopUIFrom::ShuffleWithoutCash));

    Player().Cash = 500;  // bought coins in the shop
    // Written straight into the player data, so the freeze button can show HAS only if the bar
    // reads the stock again when the shop closes.
    Player().ItemNums[2] = 2;
    TestSupport::Click(TestSupport::FindByPath(Orvane::UI::UIManager::Instance->GetUIByName(UIName::ShopUI)->gameObject(),
                                               "Panel/CloseBtn"));
    StepUntil([] { return !GameCtrl::Instance().isPause; }, 200);
    EXPECT_EQ(trace, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(bar->freezeItem->status, ITEM_STATUS::HAS) << "refreshed on the way back";
    // Extra frames give a second resume the chance to appear in the trace.
    Frames(10);
    EXPECT_EQ(trace.size(), 2u) << "called once";
}

TEST_F(BoosterBarTest, AShopThatCannotOpenLeavesTheLevelRunning) {
    OpenLevel();
    // Without its template the shop cannot be created. The level is paused before the attempt, so
    // the failure must lead to a resume in the same tap, or the level would stay frozen with no
    // dialog to close.
    Templates::Unregister("UI/" + std::string(UIName::ShopUI));
    Tap(bar->hintItem);
    EXPECT_EQ(Stack(), "GameUI");
    EXPECT_EQ(trace, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(GameCtrl::Instance().isPause);
    EXPECT_TRUE(effects.empty());
}

TEST_F(BoosterBarTest, RefusedTapsDoNothing) {
    struct Case {
        const char* name;
        ItemType type;
        std::function<void(BoosterBarTest&)> setup;
    };
    const Case cases[] = {
        {"locked", ItemType::Freeze, [](BoosterBarTest&) { Player().Level = 8; }},
        {"second freeze", ItemType::Freeze, [](BoosterBarTest&) { GameCtrl::Instance().isFreezing = true; }},
        {"undo with an empty row", ItemType::Undo, [](BoosterBarTest&) {}},
        {"taps off, no guide", ItemType::Hint,
         [](BoosterBarTest&) { GameCtrl::Instance().isGamingTouch = false; }},
        {"taps off, another booster's guide", ItemType::Hint,
         [](BoosterBarTest&) {
             GameCtrl::Instance().isGamingTouch = false;
             LogicMng::Instance().GuideLogic->curType = GuideType::Shuffle;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().Level = 20;
        // Three of each booster rule out an empty stock as the reason for a refusal. The level
        // number is restored too, because the "locked" case lowers it.
        Player().ItemNums = {3, 3, 3, 3, 3, 3, 0};
        OpenLevel();
        effects.clear();
        c.setup(*this);
        HintItem* item = c.type == ItemType::Freeze ? bar->freezeItem : c.type == ItemType::Undo ? bar->undoItem : bar->hintItem;
        // Called directly so that the refusal is tested in the action itself and not in the
        // button.
        item->useAction();
        EXPECT_TRUE(effects.empty());
        EXPECT_EQ(Stock(c.type), 3);
        EXPECT_TRUE(trace.empty());
        // These flags live in shared objects and would otherwise refuse the boosters of the next
        // case for the wrong reason.
        GameCtrl::Instance().isFreezing = false;
        LogicMng::Instance().GuideLogic->curType = GuideType::Invalid;
        UIHelp::Close(UIName::GameUI);
        Frames(30);
    }
}

TEST_F(BoosterBarTest, GuidedBoosterWorksWhileTapsAreOffAndEndsTheStep) {
    Player().ItemNums[1] = 2;
    Player().ItemNums[0] = 2;
    OpenLevel();
    auto& ctrl = GameCtrl::Instance();
    ctrl.isGamingTouch = false;
    LogicMng::Instance().GuideLogic->curType = GuideType::Hint;

    // Shuffle has stock, so it is the hint guide that keeps it out. The pause button is refused
    // for the same time.
    bar->shuffleItem->useAction();
    TestSupport::Click(bar->pauseBtn->gameObject());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Stack(), "GameUI");

    bar->hintItem->useAction();
    EXPECT_EQ(trace, (std::vector<std::string>{"guide"}));
    EXPECT_EQ(effects, (std::vector<ItemType>{ItemType::Hint}));
    EXPECT_EQ(Stock(ItemType::Hint), 1);

    // No hint possible (an empty board): the step still ends, nothing is spent.
    for (auto& toy : logic->toyDataList) toy->isGoal = false;
    trace.clear();
    // The guide event must be sent even when the hint finds nothing, otherwise the player would be
    // stuck in a step with taps off. The stock stays at 1.
    bar->hintItem->useAction();
    EXPECT_EQ(trace, (std::vector<std::string>{"guide"}));
    EXPECT_EQ(Stock(ItemType::Hint), 1);
    EXPECT_EQ(effects.size(), 1u);
}

TEST_F(BoosterBarTest, PauseButtonOpensThePauseDialogOnlyWhileTapsAreOn) {
    OpenLevel();
    GameCtrl::Instance().isGamingTouch = false;
    TestSupport::Click(bar->pauseBtn->gameObject());
    EXPECT_EQ(Stack(), "GameUI");
    GameCtrl::Instance().isGamingTouch = true;
    TestSupport::Click(bar->pauseBtn->gameObject());
    EXPECT_EQ(Stack(), "GameUI PauseUI");
    EXPECT_EQ(trace, (std::vector<std::string>{"pause"}));
    auto* pause = dynamic_cast<PauseUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PauseUI));
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->resumeGame);
    // Invokes the callback the bar gave the dialog, without the dialog's own button, to check that
    // it leads back to the level's resume.
    pause->resumeGame();
    EXPECT_EQ(trace, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(GameCtrl::Instance().isPause);
}

TEST_F(BoosterBarTest, BuyStateOpensTheDialogAndABuyResumesWithThreeMore) {
    SetRemoteBuyPop();
    // Exactly the price of the hint pack, so the purchase must succeed and leave 0; a check that
    // demanded more than the price would fail here.
    Player().Cash = 290;
    OpenLevel();
    ASSERT_EQ(bar->hintItem->status, ITEM_STATUS::BUY);
    Tap(bar->hintItem);
    EXPECT_EQ(trace, (std::vector<std::string>{"pause"}));
    auto* dialog = dynamic_cast<BuyItemUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::BuyItemUI));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->numText->text(), "x3");
    EXPECT_EQ(dialog->priceText->text(), "290");
    EXPECT_EQ(dialog->nameText->text(), "Hint");
    WaitOpen(dialog);

    TestSupport::Click(dialog->okBtn->gameObject());
    EXPECT_EQ(Player().Cash, 0) << "exactly the pack price";
    EXPECT_EQ(Stock(ItemType::Hint), 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(bar->hintItem->status, ITEM_STATUS::HAS);
    EXPECT_EQ(bar->hintItem->countText->text(), "3");
    // The level resumes within the click itself, while the dialog needs some frames to leave the
    // stack.
    Frames(30);
    EXPECT_EQ(Stack(), "GameUI");
    EXPECT_FALSE(GameCtrl::Instance().isPause);
}

TEST_F(BoosterBarTest, ALargeStockShowsAllItsDigitsOnOneLineOfTheBadge) {
    Player().ItemNums[static_cast<size_t>(ItemType::Hint)] = 233;
    Player().ItemNums[static_cast<size_t>(ItemType::Undo)] = 2;
    OpenLevel();
    Engine::Text* many = bar->hintItem->countText;
    Engine::Text* one = bar->undoItem->countText;
    ASSERT_EQ(many->text(), "233");
    // Preferred height grows with the number of lines, so "233" matches the one-digit "2" only if
    // it stays on a single line.
    ASSERT_EQ(one->text(), "2");
    // A count wrapped in the small badge would show only its first digits.
    EXPECT_FLOAT_EQ(many->preferredHeight(), one->preferredHeight());
}

TEST_F(BoosterBarTest, OneCoinShortOpensTheShopOverTheDialog) {
    LoadTables();
    // The undo pack costs 120, so 119 is the largest amount that must still be refused.
    Player().Cash = 119;
    auto* dialog = dynamic_cast<BuyItemUI*>(UIHelp::Open(UIName::BuyItemUI));
    ASSERT_NE(dialog, nullptr);
    // The opener first opens the dialog, then sets the offer and its callbacks. No level is open
    // here, so the stack holds the dialog alone.
    dialog->initBuyItem(ItemType::Undo);
    bool bought = false;
    dialog->buyAction = [&bought] { bought = true; };
    WaitOpen(dialog);
    TestSupport::Click(dialog->okBtn->gameObject());
    EXPECT_EQ(Stack(), "BuyItemUI ShopUI");
    EXPECT_FALSE(bought);
    EXPECT_EQ(Player().Cash, 119);
    EXPECT_EQ(Stock(ItemType::Undo), 0);
    ASSERT_EQ(shops.seen.size(), 1u);
    EXPECT_EQ(shops.seen[0]["From"], static_cast<int>(OpenShopUIFrom::UndoWithoutCash));

    // Back from the shop with one coin more: the same offer is bought.
    Player().Cash = 120;
    // The dialog stayed open beneath the shop and keeps its item, price and buyAction, so the same
    // pointer is used again without another initBuyItem.
    UIHelp::Close(UIName::ShopUI);
    Frames(30);
    ASSERT_EQ(Stack(), "BuyItemUI");
    EXPECT_EQ(dialog->priceText->text(), "120");
    TestSupport::Click(dialog->okBtn->gameObject());
    EXPECT_TRUE(bought);
    EXPECT_EQ(Player().Cash, 0);
    EXPECT_EQ(Stock(ItemType::Undo), 3);
    Frames(30);
    EXPECT_EQ(Stack(), "");
}

TEST_F(BoosterBarTest, DialogTapsCountOnlyOnceAndOnlyAfterItOpened) {
    LoadTables();
    Player().Cash = 1000;
    auto* dialog = dynamic_cast<BuyItemUI*>(UIHelp::Open(UIName::BuyItemUI));
    ASSERT_NE(dialog, nullptr);
    dialog->initBuyItem(ItemType::Shuffle);
    int buys = 0, closes = 0;
    dialog->buyAction = [&buys] { ++buys; };
    dialog->closeAction = [&closes] { ++closes; };
    // Guards the test itself: the two early taps below prove something only if the dialog is still
    // opening.
    ASSERT_FALSE(dialog->CanClick()) << "still opening";
    TestSupport::Click(dialog->okBtn->gameObject());
    TestSupport::Click(dialog->closeBtn->gameObject());
    EXPECT_EQ(Player().Cash, 1000);
    EXPECT_EQ(buys + closes, 0);

    WaitOpen(dialog);
    TestSupport::Click(dialog->okBtn->gameObject());
    // The first tap has already bought the pack, 1000 - 190 = 810. The second buy tap and the
    // close tap must both be ignored, so closeAction is not called after a purchase.
    TestSupport::Click(dialog->okBtn->gameObject());
    TestSupport::Click(dialog->closeBtn->gameObject());
    EXPECT_EQ(Player().Cash, 810) << "one pack";
    EXPECT_EQ(Stock(ItemType::Shuffle), 3);
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(BoosterBarTest, ALaterOpenerDoesNotInheritTheLevelsCloseCallback) {
    SetRemoteBuyPop();
    Player().Cash = 1000;
    OpenLevel();
    Tap(bar->hintItem);
    auto* dialog = dynamic_cast<BuyItemUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::BuyItemUI));
    ASSERT_NE(dialog, nullptr);
    WaitOpen(dialog);
    TestSupport::Click(dialog->okBtn->gameObject());
    Frames(30);
    // Forgets the pause and resume of the purchase, so anything logged from here on comes from the
    // second opening.
    trace.clear();

    // A pre-level toggle opens the parked dialog and fills only its buy callback.
    dialog = dynamic_cast<BuyItemUI*>(UIHelp::Open(UIName::BuyItemUI));
    dialog->initBuyItem(ItemType::Storm);
    // closeAction is left unset on purpose: if the level's callback survived in the reused dialog,
    // closing it would log "resume".
    dialog->buyAction = [] {};
    WaitOpen(dialog);
    TestSupport::Click(dialog->closeBtn->gameObject());
    EXPECT_TRUE(trace.empty()) << "closing must not resume the level";
}

TEST_F(BoosterBarTest, HintReminderPostponedByATouchOnTheScreen) {
    OpenLevel();
    // Names the animation on track 0 of the hint button, or gives an empty string when none is
    // playing. "start" marks the reminder.
    auto anim = [this] {
        const TrackEntry* e = bar->hintItem->spine->AnimationState()->GetCurrent(0);
        return e ? e->animationName : std::string();
    };
    // 140 frames of 0.1 s make 14 s, just short of the 15 s reminder, so the touch comes while the
    // old interval is almost over.
    Frames(140, 0.1f);
    ASSERT_EQ(anim(), "idle");
    TestSupport::Tap(ui->topView->bg->gameObject(), 0.1f);
    const double touched = Time::realtimeSinceStartup();
    // 400 steps of 0.05 s allow up to 20 s, enough for a full new interval. If the touch had not
    // restarted it, the reminder would come after about 1 s.
    StepUntil([&] { return anim() == "start"; }, 400, 0.05f);
    EXPECT_NEAR(Time::realtimeSinceStartup() - touched, 15.0, 0.2) << "a full interval after the touch";
}

TEST_F(BoosterBarTest, DeviceClockSetBackADayMidLevelChangesNoBarRule) {
    Player().ItemNums = {3, 3, 3, 3, 3, 3, 0};
    OpenLevel();
    auto anim = [this] {
        const TrackEntry* e = bar->hintItem->spine->AnimationState()->GetCurrent(0);
        return e ? e->animationName : std::string();
    };
    Frames(100, 0.05f);  // 5 s into the level
    DeviceClock::AdvanceFake(std::chrono::hours(-24));

    // Shuffle: the button cools down 1.5 s, the bar refuses a second within 2.5 s.
    Tap(bar->shuffleItem);
    ASSERT_EQ(effects.size(), 1u);
    // 1 s after the first shuffle, still inside the button's 1.5 s cooldown.
    Frames(20, 0.05f);
    Tap(bar->shuffleItem);
    EXPECT_EQ(effects.size(), 1u) << "the button's own cooldown";
    // Now 2 s after the first shuffle: the button takes the tap, but the bar's 2.5 s window
    // refuses it.
    Frames(20, 0.05f);
    Tap(bar->shuffleItem);
    EXPECT_EQ(effects.size(), 1u) << "the bar's window";
    DeviceClock::AdvanceFake(std::chrono::hours(-24));
    // 1.6 s more, just past the cooldown that the refused tap restarted.
    Frames(32, 0.05f);
    Tap(bar->shuffleItem);
    EXPECT_EQ(effects.size(), 2u) << "the last tap restarted the button's cooldown; 3.6 s after the first";

    // The reminder: 15 s after the last touch, however the clock moved.
    TestSupport::Tap(ui->topView->bg->gameObject(), 0.05f);
    DeviceClock::AdvanceFake(std::chrono::hours(-24));
    // 290 frames make 14.5 s, too early for the reminder; the 20 after them bring it to 15.5 s,
    // past the limit.
    Frames(290, 0.05f);
    EXPECT_EQ(anim(), "idle");
    Frames(20, 0.05f);
    EXPECT_EQ(anim(), "start");

    // A guide that took the taps away still lets only its own booster through.
    GameCtrl::Instance().isGamingTouch = false;
    LogicMng::Instance().GuideLogic->curType = GuideType::Freeze;
    trace.clear();
    // Undo has stock but is not the guided booster, so its count stays at 3, while the freeze goes
    // through and drops to 2.
    bar->undoItem->useAction();
    bar->freezeItem->useAction();
    EXPECT_EQ(trace, (std::vector<std::string>{"guide"}));
    EXPECT_EQ(Stock(ItemType::Undo), 3);
    EXPECT_EQ(Stock(ItemType::Freeze), 2);
    EXPECT_TRUE(GameCtrl::Instance().isFreezing);
    GameCtrl::Instance().isFreezing = false;
}

TEST_F(BoosterBarTest, TheEndOfAFreezeRefreshesTheFreezeButton) {
    Player().ItemNums[2] = 1;
    OpenLevel();
    Tap(bar->freezeItem);
    ASSERT_TRUE(GameCtrl::Instance().isFreezing);
    // The single freeze is spent, so the button has already fallen back to the coin price while
    // the freeze runs.
    EXPECT_EQ(bar->freezeItem->status, ITEM_STATUS::COST);
    Player().ItemNums[2] = 4;  // a reward that sends no purchase event
    // Links GameCtrl's thaw to the open screen, the path by which the button learns of the new
    // stock. It is set after OpenLevel because it needs ui.
    services->ShowThaw_ = [this] { ui->Thaw(); };
    GameCtrl::Instance().Thaw();
    EXPECT_EQ(bar->freezeItem->status, ITEM_STATUS::HAS);
    EXPECT_EQ(bar->freezeItem->countText->text(), "4");
}

TEST_F(BoosterBarTest, TopBarCountdownColoursComboAndFreezeMarkers) {
    OpenLevel();
    GroundTopView* top = ui->topView;
    struct Case {
        std::string text;
        bool warning, paused;
        std::string shown;
        size_t colour;
    };
    top->updateTime("1:00", false);
    // Colour 0 is the normal look and 1 the warning. While paused, the update to "0:12" is
    // dropped, so "0:29" stays; the next update after resuming shows again and returns to colour
    // 0.
    for (const Case& c : {Case{"0:45", false, false, "0:45", 0}, Case{"0:29", true, false, "0:29", 1},
                          Case{"0:12", true, true, "0:29", 1}, Case{"0:11", false, false, "0:11", 0}}) {
        SCOPED_TRACE(c.text);
        c.paused ? top->PauseTimeCount() : top->ResumeTimeCount();
        top->updateTime(c.text, c.warning);
        EXPECT_EQ(top->timeText->text(), c.shown);
        EXPECT_EQ(top->timeText->color(), top->textColor[c.colour]);
        EXPECT_EQ(top->timeText->gameObject()->GetComponent<Shadow>()->effectColor, top->effectColor[c.colour]);
    }
    // The bar is empty for a combo of 0 or 1 and full from 2 on; going back to 0 last checks that
    // it empties again.
    for (auto [count, fill] : std::vector<std::pair<int, float>>{{1, 0.0f}, {2, 1.0f}, {7, 1.0f}, {0, 0.0f}}) {
        top->updateCombo(count);
        EXPECT_EQ(top->comboText->text(), "x" + std::to_string(count));
        EXPECT_EQ(top->progressBar->fillAmount(), fill);
    }
    top->updateLevel(42);
    EXPECT_EQ(top->levelText->text(), "Level 42");
    // The bottom bar drives markers in the top bar: starting a freeze shows both, and the freeze
    // button's overAction must hide both.
    bar->freezeTimeAction(true);
    EXPECT_TRUE(top->timeFreezeNode->activeSelf() && top->comboFreezeNode->activeSelf());
    bar->freezeItem->overAction();
    EXPECT_FALSE(top->timeFreezeNode->activeSelf() || top->comboFreezeNode->activeSelf());
}

} // namespace
