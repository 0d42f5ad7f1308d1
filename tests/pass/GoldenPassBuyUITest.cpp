// The pass purchase dialog (variants, countdown, price, buying through the shop, closing) and the
// completed dialog.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "../data/RecordTestSupport.h"
#include "data/records/IShopCatalogue.h"
#include "data/records/PassData.h"
#include "data/records/PlayerData.h"
#include "data/tables/GameTable.h"
#include "data/tables/IapShopTable.h"
#include "engine/Task.h"
#include "pass/GoldenPassBuyUI.h"
#include "shell/GameConfig.h"
#include "shop/ShopLogic.h"
#include "ui/UIName.h"
#include "PassTestSupport.h"
#include "support/Countdown.h"

namespace PassTest {
namespace {

using S = GActivityStatus;
using From = BattlePassBuyUIFrom;

/// The built catalogue's rows by name.
class TableCatalogue : public IShopCatalogue {
public:
    // Hands out rows_, which stays empty, so a caller that walks the group finds nothing and only
    // the lookup by product id yields a row.
    const std::vector<ElementPtr>& ShopElementsOfGroup() override { return rows_; }
    // Scans the whole table and takes the first row whose Name equals the id. An unknown id gives
    // nullptr, so a test asserts the row before it reads the price.
    ElementPtr ShopElementByProductId(const std::string& productId) override {
        for (const auto& row : GameTable::GetTable<IapShopTable>()->GetAllElement())
            if (row->Name == productId) return row;
        return nullptr;
    }

private:
    std::vector<ElementPtr> rows_;
};

class GoldenPassBuyUITest : public PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        // A failed ASSERT inside StartRunningSeason leaves only that helper; the macro makes SetUp
        // stop too, so the shop is never put over a pass that is not running.
        ASSERT_NO_FATAL_FAILURE(StartRunningSeason());
        ShopCatalogue::Attach(&catalogue);
        auto shop = std::make_shared<ShopLogic>();
        shop->pass = std::make_shared<ShopPass>();
        // The store: answers when the test says; an approval grants the ticket as the real grant does.
        shop->purchase = [this](std::string id) {
            // Each request is noted and gets a completion source of its own. `store` therefore
            // stands for the latest purchase, and the dialog keeps waiting until the test settles
            // it.
            asked.push_back(id);
            store = std::make_unique<Engine::TaskCompletionSource<bool>>();
            return store->task();
        };
        LogicMng::Instance().ShopLogic = shop;
        for (auto type : {"BattlePassOpen", "BattlePassClick", "BattlePassBuy"}) records.Listen(type);
    }
    void TearDown() override {
        // Attach was given the address of a member of this fixture, so the catalogue has to be
        // detached before the fixture is destroyed.
        ShopCatalogue::Detach(&catalogue);
        PassFixture::TearDown();
    }

    // Settles the pending purchase. The ticket is set before the task completes, so the code that
    // resumes after the purchase already finds it owned; the frames then let that code run.
    // Without an earlier request there is no `store` and the ASSERT ends the helper.
    void Answer(bool approve) {
        ASSERT_TRUE(store);
        if (approve) Record().passTicket = true;
        store->TrySetResult(approve);
        Frames(3);
    }
    GoldenPassBuyUI* BuyUI() const { return dynamic_cast<GoldenPassBuyUI*>(manager->GetUIByName(UIName::GoldenPassBuyUI)); }
    GoldenPassBuyCompletedUI* DoneUI() const {
        return dynamic_cast<GoldenPassBuyCompletedUI*>(manager->GetUIByName(UIName::GoldenPassBuyCompletedUI));
    }
    // Passes on what OpenFrom returned, which is nullptr when the dialog is refused. The 30 frames
    // let the opening finish before a test taps a button.
    GoldenPassBuyUI* Open(From from, std::function<void()> ok = {}, std::function<void()> close = {},
                          bool withParams = false) {
        GoldenPassBuyUI* ui = GoldenPassBuyUI::OpenFrom(from, std::move(ok), std::move(close), withParams);
        Frames(30);
        return ui;
    }

    TableCatalogue catalogue;
    std::vector<std::string> asked;
    std::unique_ptr<Engine::TaskCompletionSource<bool>> store;
    RecordTest::TrackRecorder records;
};

TEST_F(GoldenPassBuyUITest, EachOpenerRecordsItsFromAndPicksItsVariant) {
    struct Case {
        From from;
        bool withParams, space, addTime;
    };
    const Case cases[] = {
        {From::BattlePassUI, false, false, false}, {From::ShopUI, false, false, false},
        {From::SimpleShopUI, false, false, false}, {From::OutOfSpace, true, true, false},
        {From::OutOfTime, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // The recorder keeps adding up over the rounds, so it is emptied here; the count of one
        // below then belongs to this opening alone.
        records.seen.clear();
        GoldenPassBuyUI* ui = Open(c.from, {}, {}, c.withParams);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->from, c.from);
        EXPECT_EQ(ui->spaceNode->activeSelf(), c.space);
        EXPECT_EQ(ui->addTimeNode->activeSelf(), c.addTime);
        auto opened = records.Of("BattlePassOpen");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0]["From"], static_cast<int>(c.from));
        TestSupport::Click(ui->closeBtn->gameObject());
        Frames(30);
        EXPECT_EQ(BuyUI(), nullptr);
    }
}

TEST_F(GoldenPassBuyUITest, TheProgressScreenOpensNothingOnceTheTicketIsOwned) {
    Record().passTicket = true;
    // The refusal has to come before the event is recorded, otherwise an opening nobody saw would
    // be counted.
    EXPECT_EQ(Open(From::BattlePassUI), nullptr);
    EXPECT_EQ(BuyUI(), nullptr);
    EXPECT_TRUE(records.Of("BattlePassOpen").empty());
}

TEST_F(GoldenPassBuyUITest, CountdownLivesAndPrice) {
    GoldenPassBuyUI* ui = Open(From::ShopUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->timeNode->activeSelf());
    EXPECT_TRUE(TestSupport::ShowsTimeLeft(ui->timeText->text(), Pass().getActivityLeftTime()));
    const int cap = DataMng::Instance().PlayerData->getCurrentEnergyMax();
    EXPECT_EQ(ui->lifeText->text(), "Lives up to " + std::to_string(GameConfig::GoldenPass::LifeMax()) + " (now " +
                                        std::to_string(cap) + ")");
    auto row = catalogue.ShopElementByProductId(Pass().getGroupIAPName());
    ASSERT_TRUE(row);
    EXPECT_EQ(ui->priceText->text(), row->ShowPrice) << "no store price: the catalogue's text";

    // Two later states of the same open dialog: Result turns the countdown into "Finished", None
    // hides the whole node. Nothing is reopened; the two seconds give the dialog time to refresh
    // itself.
    Pass().activity->updateStatus(S::Result, -1);
    Seconds(2);
    EXPECT_EQ(ui->timeText->text(), "Finished");
    Pass().activity->status = S::None;
    Seconds(2);
    EXPECT_FALSE(ui->timeNode->activeSelf());
}

TEST_F(GoldenPassBuyUITest, ARefusedPurchaseKeepsTheDialogThenAnApprovalConfirmsOnce) {
    int ok = 0;
    GoldenPassBuyUI* ui = Open(From::OutOfTime, [&] { ++ok; }, {}, true);
    ASSERT_NE(ui, nullptr);
    // Both taps come with no frames between them and with the first purchase unanswered, so the
    // second must be dropped and not queued.
    TestSupport::Click(ui->buyBtn->gameObject());
    TestSupport::Click(ui->buyBtn->gameObject());
    Frames(3);
    ASSERT_EQ(asked, std::vector<std::string>{Pass().getGroupIAPName()}) << "one purchase while one is pending";

    Answer(false);
    Frames(30);
    // The same pointer shows that the dialog stayed open through the refusal and was not closed
    // and opened again.
    EXPECT_EQ(BuyUI(), ui);
    EXPECT_EQ(DoneUI(), nullptr);
    EXPECT_TRUE(records.Of("BattlePassBuy").empty());

    TestSupport::Click(ui->buyBtn->gameObject());
    Frames(3);
    ASSERT_EQ(asked.size(), 2u) << "the dialog takes clicks again";
    Answer(true);
    Frames(30);
    EXPECT_EQ(BuyUI(), nullptr);
    GoldenPassBuyCompletedUI* done = DoneUI();
    ASSERT_NE(done, nullptr);
    auto bought = records.Of("BattlePassBuy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["BattlePassBuyUI"], static_cast<int>(From::OutOfTime));
    // The buy button was tapped three times, twice at first and once after the refusal, yet two
    // clicks are recorded: a dropped tap leaves no event either.
    EXPECT_EQ(records.Of("BattlePassClick").size(), 2u);
    // The purchase alone does not run the ok action; it waits for the completed dialog to be
    // confirmed.
    EXPECT_EQ(ok, 0);

    // Again two taps without frames between them. The first confirms, the second finds the action
    // already used, so `ok` stops at 1.
    TestSupport::Click(done->closeBtn->gameObject());
    TestSupport::Click(done->okBtn->gameObject());
    Frames(30);
    EXPECT_EQ(ok, 1) << "the close button confirms too, and only once";
    EXPECT_EQ(DoneUI(), nullptr);
}

TEST_F(GoldenPassBuyUITest, TheOkButtonOfTheCompletedDialogConfirms) {
    int ok = 0;
    GoldenPassBuyUI* ui = Open(From::ShopUI, [&] { ++ok; });
    TestSupport::Click(ui->buyBtn->gameObject());
    Frames(3);
    Answer(true);
    Frames(30);
    ASSERT_NE(DoneUI(), nullptr);
    TestSupport::Click(DoneUI()->okBtn->gameObject());
    Frames(30);
    EXPECT_EQ(ok, 1);
}

TEST_F(GoldenPassBuyUITest, AFaultedPurchaseLeavesTheDialogUsable) {
    GoldenPassBuyUI* ui = Open(From::ShopUI);
    TestSupport::Click(ui->buyBtn->gameObject());
    Frames(3);
    ASSERT_TRUE(store);
    // The fault reaches the dialog as an exception from the awaited task. It must end the purchase
    // like a refusal and give clicks back, or the player would be left with a dead dialog.
    store->TrySetException(std::make_exception_ptr(std::runtime_error("store gone")));
    Frames(30);
    EXPECT_EQ(BuyUI(), ui);
    EXPECT_EQ(DoneUI(), nullptr);
    EXPECT_TRUE(ui->CanClick());
}

TEST_F(GoldenPassBuyUITest, ClosingRunsTheCloseActionOnceAndDropsTheOkAction) {
    int ok = 0, closed = 0;
    GoldenPassBuyUI* ui = Open(From::OutOfSpace, [&] { ++ok; }, [&] { ++closed; }, true);
    TestSupport::Click(ui->closeBtn->gameObject());
    TestSupport::Click(ui->closeBtn->gameObject());
    Frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(BuyUI(), nullptr);
    EXPECT_TRUE(asked.empty());
    // Both actions must be emptied on closing. Here they hold references to the locals `ok` and
    // `closed`, so a late call would touch variables that may be gone.
    EXPECT_FALSE(ui->okAction);
    EXPECT_FALSE(ui->closeAction);
    EXPECT_EQ(ok, 0);
}

} // namespace
} // namespace PassTest
