// Booster buttons: the state table, the shuffle click cooldown, the row-moving refusal, the buy
// dialog path, the hint reminder on real time, and the price label.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/BoardHostFake.h"
#include "board/HintCheaperWidget.h"
#include "board/HintItem.h"
#include "board/HintLogic.h"
#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "data/RecordTestSupport.h"
#include "engine/GameObject.h"
#include "engine/SkeletalAnimation.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/YarvEventName.h"
#include "support/UIHarness.h"

using namespace Engine;

namespace {

/// The screen that holds the buttons; a call left unset does nothing (the row stands still).
struct FakeBoosterHost : IBoosterHost {
    // Each callback is tested before it is called, because calling an empty std::function throws;
    // an unset one here means "not moving".
    std::function<bool()> isTargetViewMoving;
    std::function<void()> pauseGame, resumeGame;
    std::function<void(ItemType, std::function<void()>, std::function<void()>)> openBuyItem;
    bool IsRowMoving() const override { return isTargetViewMoving && isTargetViewMoving(); }
    void PauseForBuy() override {
        if (pauseGame) pauseGame();
    }
    void ResumeAfterBuy() override {
        if (resumeGame) resumeGame();
    }
    // Both callbacks are handed to the test's function. With openBuyItem unset they are dropped,
    // so neither the buy nor the close ever comes back to the button.
    void OpenBuyItem(ItemType type, std::function<void()> onBuy, std::function<void()> onClose) override {
        if (openBuyItem) openBuyItem(type, std::move(onBuy), std::move(onClose));
    }
};

class HintItemTest : public RecordTest::RecordFixture {
protected:
    // Both hosts are passed around by address, to the buttons and to BoardHost, so they live in
    // the fixture and not in a helper's scope.
    FakeBoosterHost host;
    BoardTest::FakeBoardHost boardHost;
    void SetUp() override {
        RecordFixture::SetUp();
        BoardHost::Attach(&boardHost);
    }
    void TearDown() override {
        // The reverse order of SetUp: the board host is let go while the records are still up.
        BoardHost::Detach();
        RecordFixture::TearDown();
    }
    PlayerData& Player() { return *DataMng::Instance().PlayerData; }

    static Text* Label(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent->transform())->AddComponent<Text>();
    }
    static GameObject* Node(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent->transform());
    }
    /// A button of `type` with every node, and an animated icon with "idle" and "start".
    HintItem* Make(ItemType type) {
        GameObject* go = TestSupport::MakeUIObject("Item", nullptr);
        auto* item = go->AddComponent<HintItem>();
        item->host = &host;
        item->type = type;
        item->itemBtn = go->AddComponent<Button>();
        item->lockNode = Node(go, "Lock");
        item->lockText = Label(item->lockNode, "Text");
        item->unlockNode = Node(go, "Unlock");
        item->priceNode = Node(go, "Price");
        item->priceText = Label(item->priceNode, "Text");
        item->countNode = Node(go, "Count");
        item->countText = Label(item->countNode, "Text");
        item->freeNode = Node(go, "Free");
        item->addNode = Node(go, "Add");
        auto data = std::make_shared<SkeletonData>();
        data->animations = {{"idle", 1, {}}, {"start", 1, {}}};
        item->spine = Node(go, "Icon")->AddComponent<SkeletalAnimation>();
        item->spine->SetData(data);
        item->AddListeners();
        // A use is only counted and spends no stock, so a test can tap again and again without the
        // state changing under it. The capture of this ties the button to the fixture's lifetime.
        item->useAction = [this] { ++uses; };
        return item;
    }
    // Lists the active nodes in the fixed order of the array, joined by spaces: unlock and count
    // active give "unlock count", never "count unlock". It reads each node's own flag, not its
    // parents'.
    static std::string Shown(const HintItem* item) {
        std::string s;
        const std::pair<GameObject*, const char*> nodes[] = {{item->lockNode, "lock"},   {item->unlockNode, "unlock"},
                                                             {item->countNode, "count"}, {item->priceNode, "price"},
                                                             {item->freeNode, "free"},   {item->addNode, "add"}};
        for (auto [node, name] : nodes)
            if (node->activeSelf()) s += s.empty() ? name : std::string(" ") + name;
        return s;
    }
    // An empty string means nothing was ever put on track 0, which differs from "idle", an
    // animation that is playing.
    static std::string Anim(HintItem* item) {
        const TrackEntry* e = item->spine->AnimationState()->GetCurrent(0);
        return e ? e->animationName : "";
    }
    void Tap(HintItem* item) { TestSupport::Click(item->itemBtn->gameObject()); }

    // Shared by all buttons a test makes, so the expected numbers are totals across buttons.
    int uses = 0;
};

TEST_F(HintItemTest, StateFollowsLevelStockPassAndSetting) {
    struct Case {
        const char* name;
        ItemType type;
        int level, stock, used;
        int pass;  // the unlimited pass: -1 none, 0 running and unused, 1 used in this attempt
        // Matters only once the stock is empty, where it picks BUY over COST; with stock left the
        // state is HAS either way.
        bool pop;
        ITEM_STATUS status;
        const char* shown;
        // Text of the one label that belongs to the status; FREE and BUY have none, so those rows
        // expect an empty string.
        const char* text;
    };
    // FREE without a pass needs both the exact unlock level and no earlier use. Hint unlocks at 3:
    // level 3 with 0 uses is FREE, level 3 with 1 use is HAS, and level 4 with 0 uses is HAS too.
    const Case cases[] = {
        {"below unlock", ItemType::Shuffle, 6, 5, 0, -1, false, ITEM_STATUS::LOCK, "lock", "Level 7"},
        {"fresh booster on its level", ItemType::Hint, 3, 3, 0, -1, false, ITEM_STATUS::FREE, "unlock free", ""},
        {"on its level, used before", ItemType::Hint, 3, 3, 1, -1, false, ITEM_STATUS::HAS, "unlock count", "3"},
        {"past its level, never used", ItemType::Hint, 4, 2, 0, -1, false, ITEM_STATUS::HAS, "unlock count", "2"},
        {"stock", ItemType::Undo, 12, 2, 4, -1, false, ITEM_STATUS::HAS, "unlock count", "2"},
        {"stock with the buy setting on", ItemType::Undo, 12, 1, 4, -1, true, ITEM_STATUS::HAS, "unlock count", "1"},
        {"no stock: price", ItemType::Shuffle, 20, 0, 2, -1, false, ITEM_STATUS::COST, "unlock price", "70"},
        {"no stock: buy", ItemType::Shuffle, 20, 0, 2, -1, true, ITEM_STATUS::BUY, "unlock add", ""},
        {"unlimited pass unused", ItemType::Freeze, 20, 0, 2, 0, true, ITEM_STATUS::FREE, "unlock free", ""},
        {"unlimited pass used up", ItemType::Freeze, 20, 0, 2, 1, false, ITEM_STATUS::COST, "unlock price", "80"},
        {"pass does not unlock", ItemType::Freeze, 8, 0, 0, 0, false, ITEM_STATUS::LOCK, "lock", "Level 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written on every pass, true or false, so a row never inherits the setting of the row
        // before it.
        SetRemote({{"IsPopWhenBuyHintInGame", c.pop}});
        Player().Level = c.level;
        Player().ItemNums[static_cast<size_t>(c.type)] = c.stock;
        Player().ItemUseCounts[static_cast<size_t>(c.type)] = c.used;
        // All six entries get the same value, so a row need not know which entry belongs to its
        // booster. This sets the attempt's pass state directly, without a game start, and must
        // come before initData.
        std::array<int, 6> passes{};
        passes.fill(c.pass);
        HintLogic::Instance().unlimitedItemsCanUse = passes;
        HintItem* item = Make(c.type);
        item->initData();
        EXPECT_EQ(item->status, c.status);
        EXPECT_EQ(Shown(item), c.shown);
        std::string text = c.status == ITEM_STATUS::LOCK    ? item->lockText->text()
                           : c.status == ITEM_STATUS::HAS  ? item->countText->text()
                           : c.status == ITEM_STATUS::COST ? item->priceText->text()
                                                           : "";
        EXPECT_EQ(text, c.text);
        // Holds for a locked button as well: canClick does not express the lock.
        EXPECT_TRUE(item->canClick);
    }
}

TEST_F(HintItemTest, APurchaseAnywhereRefreshesAnEnabledButton) {
    Player().Level = 20;
    HintItem* item = Make(ItemType::Hint);
    item->initData();
    ASSERT_EQ(item->status, ITEM_STATUS::COST);
    Player().ItemNums[1] = 3;
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::IapBuySuccess);
    EXPECT_EQ(item->status, ITEM_STATUS::HAS);
    EXPECT_EQ(item->countText->text(), "3");

    // Had the message been heard, an empty stock would have moved the state to COST; staying on
    // HAS is what proves the silence.
    Player().ItemNums[1] = 0;
    item->gameObject()->SetActive(false);
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::IapBuySuccess);
    EXPECT_EQ(item->status, ITEM_STATUS::HAS) << "a disabled button does not listen";
}

TEST_F(HintItemTest, ShuffleTapsWithinTheCooldownAreIgnored) {
    Player().Level = 20;
    Player().ItemNums[0] = 5;
    HintItem* shuffle = Make(ItemType::Shuffle);
    HintItem* hint = Make(ItemType::Hint);
    shuffle->initData();
    hint->initData();
    Tap(shuffle);
    // The cooldown's end is pinned between two taps: 40 x 0.035 = 1.4 s is still refused, and 4
    // more frames, 1.54 s, are enough. The refused tap must not restart the cooldown, or the one
    // at 1.54 s would fail too.
    Frames(40, 0.035f);  // 1.4 s
    Tap(shuffle);
    EXPECT_EQ(uses, 1);
    Frames(4, 0.035f);
    Tap(shuffle);
    EXPECT_EQ(uses, 2);
    // Two taps with no frame between them both count: 2 + 2 = 4.
    Tap(hint);
    Tap(hint);
    EXPECT_EQ(uses, 4) << "only the shuffle button cools down";
}

TEST_F(HintItemTest, TapsWhileTheRowMovesAreIgnored) {
    Player().Level = 20;
    bool moving = true;
    // Captured by reference, so flipping the local changes the host's answer without setting a new
    // function.
    host.isTargetViewMoving = [&moving] { return moving; };
    HintItem* shuffle = Make(ItemType::Shuffle);
    shuffle->initData();
    Tap(shuffle);
    EXPECT_EQ(uses, 0);
    EXPECT_TRUE(shuffle->canClick) << "a refused tap starts no cooldown";
    moving = false;
    // No frame runs after the refused tap, so any cooldown it had started would swallow this one.
    Tap(shuffle);
    EXPECT_EQ(uses, 1);
}

TEST_F(HintItemTest, BuyStatePausesOpensTheDialogAndABuyResumesWithStock) {
    SetRemote({{"IsPopWhenBuyHintInGame", true}});
    Player().Level = 20;
    std::string trace;
    std::function<void()> buy, close;
    host.pauseGame = [&] { trace += "pause "; };
    host.resumeGame = [&] { trace += "resume "; };
    // Stands in for the dialog: it keeps the two callbacks so the test can fire them by hand, in
    // its own order. The trace shows the type by number, and Freeze is 2, hence "open2".
    host.openBuyItem = [&](ItemType t, std::function<void()> b, std::function<void()> c) {
        trace += "open" + std::to_string(static_cast<int>(t)) + " ";
        buy = std::move(b);
        close = std::move(c);
    };
    HintItem* freeze = Make(ItemType::Freeze);
    freeze->initData();
    ASSERT_EQ(freeze->status, ITEM_STATUS::BUY);

    bool touch = false;
    // In the BUY state this flag picks the path: false sends the tap to useAction with no pause,
    // true pauses and opens the dialog and leaves uses at 1.
    boardHost.isGamingTouch = [&touch] { return touch; };
    Tap(freeze);
    EXPECT_EQ(trace, "") << "taps off: the bar decides";
    EXPECT_EQ(uses, 1);

    touch = true;
    Tap(freeze);
    EXPECT_EQ(trace, "pause open2 ");
    EXPECT_EQ(uses, 1);
    // The stock is raised before the callback runs, because the callback only resumes and re-reads
    // the state; it grants nothing itself.
    Player().ItemNums[2] = 3;
    buy();
    EXPECT_EQ(trace, "pause open2 resume ");
    EXPECT_EQ(freeze->status, ITEM_STATUS::HAS);
    EXPECT_EQ(freeze->countText->text(), "3");
    // Closing resumes on its own account, so a dialog that fires both callbacks gives the host two
    // resumes for one pause.
    close();
    EXPECT_EQ(trace, "pause open2 resume resume ");
}

TEST_F(HintItemTest, HintReminderEveryFifteenRealSecondsPostponedByATouch) {
    Player().Level = 20;
    HintItem* hint = Make(ItemType::Hint);
    HintItem* shuffle = Make(ItemType::Shuffle);
    hint->initData();
    shuffle->initData();
    EXPECT_EQ(Anim(hint), "idle");
    // Make gives this button the same icon and animations, so the empty track comes from its type
    // and not from missing data.
    EXPECT_EQ(Anim(shuffle), "") << "only the hint button reminds";

    Frames(140, 0.1f);  // 14 s
    EXPECT_EQ(Anim(hint), "idle");
    // Restarts the wait at 14 s. Without it the reminder would be due at 15 s; now it is due at 29
    // s, so 28.5 s is still idle and 29.5 s is not.
    hint->resetHintAnim();
    Frames(145, 0.1f);  // 28.5 s
    EXPECT_EQ(Anim(hint), "idle");
    Frames(10, 0.1f);  // 29.5 s
    EXPECT_EQ(Anim(hint), "start");
    hint->resetHintAnim();
    // 15.1 s, one frame over the period, so that rounding in the summed 0.1f steps cannot leave it
    // just short.
    Frames(151, 0.1f);
    EXPECT_EQ(Anim(hint), "start") << "repeats while nothing happens";

    hint->cancelHintAnim();
    // A touch after the cancel must not start the wait again; the 40 s that follow would hold two
    // whole periods.
    hint->resetHintAnim();
    Frames(400, 0.1f);
    EXPECT_EQ(Anim(hint), "idle") << "a win ends the reminders, touches do not revive them";
    hint->initData();
    Frames(151, 0.1f);
    EXPECT_EQ(Anim(hint), "start") << "the next level starts them again";
}

TEST_F(HintItemTest, ReminderRunsOnRealTimeWhileGameTimeStands) {
    Player().Level = 20;
    HintItem* hint = Make(ItemType::Hint);
    hint->initData();
    Time::setTimeScale(0);
    Frames(151, 0.1f);
    EXPECT_EQ(Anim(hint), "start");
    // The time scale is global and would stay at 0 for later tests. The check above is an EXPECT,
    // so this line runs even when it fails.
    Time::setTimeScale(1);
}

TEST_F(HintItemTest, PriceLabelShowsOriginalCurrentAndDifference) {
    // Replaces the price of 80 that the state table above sees without this setting.
    SetRemote({{"FreezeCash", 95}});
    GameObject* go = GameObject::Create("Label");
    // Kept inactive while the component is added and its fields are set, since activation is what
    // fills the labels.
    go->SetActive(false);
    auto* w = go->AddComponent<HintCheaperWidget>();
    w->type = ItemType::Freeze;
    w->OriginalTxt = Label(go, "Original");
    w->CurrentTxt = Label(go, "Current");
    w->DeltaTxt = Label(go, "Delta");
    go->SetActive(true);
    EXPECT_EQ(w->OriginalTxt->text(), "95");
    EXPECT_EQ(w->CurrentTxt->text(), "95");
    // With no discount in play the original and current prices are equal, 95 - 95 = 0.
    EXPECT_EQ(w->DeltaTxt->text(), "0");
    w->DeltaTxt = nullptr;
    go->SetActive(false);
    go->SetActive(true);  // no delta text: still fills the others
    EXPECT_EQ(w->CurrentTxt->text(), "95");
}

} // namespace
