// The continue dialog's pass strip: when it shows, the purchase dialog it opens and its click gate.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../data/RecordTestSupport.h"
#include "engine/Task.h"
#include "pass/GoldenPassBottomWidget.h"
#include "pass/GoldenPassBuyUI.h"
#include "shop/ShopLogic.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"
#include "PassTestSupport.h"

namespace PassTest {
namespace {

using S = GActivityStatus;
using From = BattlePassBuyUIFrom;

class GoldenPassBottomWidgetTest : public PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        // A failed assert inside the helper returns from the helper alone. This wrapper makes
        // SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(StartRunningSeason());
        // The statuses below are the test's: the season's own re-evaluation stays out.
        Pass().activity->delListener(GActivityListener(&Pass(), &GoldenPassLogic::updateStatus));
        auto shop = std::make_shared<ShopLogic>();
        shop->pass = std::make_shared<ShopPass>();
        // Each request gets a new source, because a source can be settled once and one test buys
        // twice. The source is held in store, where the test can succeed or fail it at a chosen
        // moment.
        shop->purchase = [this](std::string) {
            ++asked;
            store = std::make_unique<Engine::TaskCompletionSource<bool>>();
            return store->task();
        };
        LogicMng::Instance().ShopLogic = shop;
        // Listening starts before any tap, so the first opening is recorded too.
        records.Listen("BattlePassOpen");
        host = Engine::GameObject::Create("Dialog");
        Engine::Button* button = ScreenTemplate::AddButton(host, "GoldenPassBottomWidget", {0, 0}, {800, 140});
        strip = GoldenPassBottomWidget::On(button->gameObject());
        ASSERT_NE(strip, nullptr);
        strip->okAction = [this] { ++ok; };
    }
    void TearDown() override {
        // The strip goes with its dialog while the fixture's objects still exist.
        Engine::Destroy(host);
        PassFixture::TearDown();
    }
    GoldenPassBuyUI* BuyUI() const { return dynamic_cast<GoldenPassBuyUI*>(manager->GetUIByName(UIName::GoldenPassBuyUI)); }
    void Tap() {
        TestSupport::Click(strip->btn->gameObject());
        // Gives the dialog time to open. A tap that is refused passes the same frames, so a
        // missing dialog is not just a late one.
        Frames(30);
    }
    bool Clickable() const { return strip->btn->interactable(); }

    Engine::GameObject* host = nullptr;
    GoldenPassBottomWidget* strip = nullptr;
    int asked = 0, ok = 0;
    std::unique_ptr<Engine::TaskCompletionSource<bool>> store;
    RecordTest::TrackRecorder records;
};

TEST_F(GoldenPassBottomWidgetTest, ShowsOnlyFromTheUnlockLevelWhileTheSeasonRunsWithoutTheTicket) {
    struct Case {
        int level;
        bool ticket;
        S status;
        bool shown;
    };
    // Level 11 is the first that shows the strip. Of the statuses tried, Go and Result show it,
    // Over and NotReady hide it, and a held ticket hides it even during Go.
    const Case cases[] = {
        {10, false, S::Go, false}, {11, true, S::Go, false},      {11, false, S::Go, true},
        {11, false, S::Result, true}, {11, false, S::Over, false}, {11, false, S::NotReady, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::string(GActivityStatusName(c.status)));
        SetLevel(c.level);
        Record().passTicket = c.ticket;
        // The case before may have hidden the strip, and a hidden strip does not hear status
        // changes.
        strip->gameObject()->SetActive(true);
        // A status change reaches the strip through its listener.
        Pass().activity->status = S::None;
        // Several cases use Go in a row, and an update to the same status calls no listener. The
        // direct write of None above makes each one a real change. -1 starts no countdown.
        Pass().activity->updateStatus(c.status, -1);
        EXPECT_EQ(strip->gameObject()->activeSelf(), c.shown);
    }
    strip->gameObject()->SetActive(true);
    Pass().activity->status = S::Go;
    strip->gameObject()->SetActive(false);
    Pass().activity->updateStatus(S::Over, -1);
    EXPECT_FALSE(strip->gameObject()->activeSelf()) << "an inactive strip no longer listens";
}

TEST_F(GoldenPassBottomWidgetTest, EachKindOpensItsVariantOfThePurchaseDialog) {
    struct Case {
        OutType type;
        From from;
    };
    for (const Case& c : {Case{OutType::Space, From::OutOfSpace}, Case{OutType::Time, From::OutOfTime}}) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // Cleared for each kind, so the single record expected below is the one from this tap.
        records.seen.clear();
        strip->SetOutType(c.type);
        EXPECT_EQ(strip->cleanItemBar->activeSelf(), c.type == OutType::Space);
        EXPECT_EQ(strip->addTime->activeSelf(), c.type == OutType::Time);
        Tap();
        GoldenPassBuyUI* ui = BuyUI();
        ASSERT_NE(ui, nullptr);
        // The kind set on the strip has to arrive in three places: the dialog's from value, its
        // visible node and the tracked event.
        EXPECT_EQ(ui->from, c.from);
        EXPECT_EQ(ui->spaceNode->activeSelf(), c.from == From::OutOfSpace);
        EXPECT_EQ(ui->addTimeNode->activeSelf(), c.from == From::OutOfTime);
        auto opened = records.Of("BattlePassOpen");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0]["From"], static_cast<int>(c.from));
        TestSupport::Click(ui->closeBtn->gameObject());
        Frames(30);
        // The dialog must be gone before the next kind, since an open one keeps the strip from
        // taking the tap.
        EXPECT_EQ(BuyUI(), nullptr);
    }
    // Both dialogs were closed without a purchase, which must not run the strip's action.
    EXPECT_EQ(ok, 0);
}

TEST_F(GoldenPassBottomWidgetTest, TheStripTakesTapsAgainOnEveryWayOutOfThePurchase) {
    Tap();
    ASSERT_NE(BuyUI(), nullptr);
    EXPECT_FALSE(Clickable()) << "one purchase dialog at a time";
    Tap();
    // The second tap changed nothing: one opening is recorded, not two.
    EXPECT_EQ(records.Of("BattlePassOpen").size(), 1u);

    // A store fault leaves the dialog open and usable; closing it gives the strip back.
    TestSupport::Click(BuyUI()->buyBtn->gameObject());
    // A few frames let the tap reach the shop, which creates the source that is checked and then
    // failed below.
    Frames(3);
    ASSERT_TRUE(store);
    store->TrySetException(std::make_exception_ptr(std::runtime_error("store gone")));
    Frames(30);
    ASSERT_NE(BuyUI(), nullptr);
    // The buyer can try again or close. The strip stays shut in the meantime, because its gate
    // follows the open dialog and not the running request.
    EXPECT_TRUE(BuyUI()->CanClick());
    EXPECT_FALSE(Clickable());
    TestSupport::Click(BuyUI()->closeBtn->gameObject());
    Frames(30);
    EXPECT_EQ(BuyUI(), nullptr);
    EXPECT_TRUE(Clickable());
    EXPECT_EQ(ok, 0);

    // The owner's gate still rules once the dialog has gone.
    Tap();
    // Set while the dialog is open. Closing the dialog lifts its own block and must leave the
    // owner's in place.
    strip->SetInteractable(false);
    TestSupport::Click(BuyUI()->closeBtn->gameObject());
    Frames(30);
    EXPECT_FALSE(Clickable());
    strip->SetInteractable(true);
    EXPECT_TRUE(Clickable());

    // A purchase: the completed dialog runs the strip's ok action once.
    Tap();
    TestSupport::Click(BuyUI()->buyBtn->gameObject());
    Frames(3);
    // The fake shop grants nothing, so the test writes the ticket itself, before the answer, to
    // have it in the record when the purchase continues.
    Record().passTicket = true;
    store->TrySetResult(true);
    Frames(30);
    auto* done = dynamic_cast<GoldenPassBuyCompletedUI*>(manager->GetUIByName(UIName::GoldenPassBuyCompletedUI));
    ASSERT_NE(done, nullptr);
    // The purchase dialog is finished at this point, so the gate is open even though the completed
    // dialog is still up.
    EXPECT_TRUE(Clickable());
    TestSupport::Click(done->okBtn->gameObject());
    Frames(30);
    // The action runs on the completed dialog's button, once, and did not run for the failed or
    // closed attempts before.
    EXPECT_EQ(ok, 1);
    // One request failed and one succeeded. The openings closed without buying asked for nothing.
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace PassTest
