// The shop lists (head rows, the simple list around the best payment, the full list, the price
// window) and the buy entry points behind the waiting overlay.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "core/event/YarvEventManager.h"
#include "engine/Debug.h"
#include "engine/Task.h"
#include "shell/YarvEventName.h"
#include "shop/OfferLogic.h"
#include "shop/ShopLogic.h"
#include "ui/UIName.h"

namespace {

/// The pass as the fixture sets it.
class FakePass : public IShopPass {
public:
    // Plain fields that a test flips between calls. The defaults describe a pass that is neither
    // owned nor on offer, so lists start without a pass row.
    bool owned = false, goResult = false;
    std::string product = "goldenPass1";
    bool hasPass() override { return owned; }
    bool isGoResult() override { return goResult; }
    std::string getGroupIAPName() override { return product; }
};

// Drives a real ShopLogic and OfferLogic over a fake pass and a fake store. The store leaves each
// purchase pending until the test completes it, so the states before and after the answer can both
// be checked.
class ShopLogicTest : public ShopTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        offers = std::make_shared<OfferLogic>();
        shop = std::make_unique<ShopLogic>();
        pass = std::make_shared<FakePass>();
        shop->pass = pass;
        shop->offer = offers;
        // Stands in for the store: it notes the product and returns an unfinished task, so the
        // waiting overlay stays up until the test answers through store.
        shop->purchase = [this](std::string id) {
            bought.push_back(id);
            // A completion source takes one result, so each purchase gets a new one. A test must
            // therefore touch store after the buy call, not before it.
            store = std::make_unique<Engine::TaskCompletionSource<bool>>();
            return store->task();
        };
        // Counts the list refreshes that a purchase sends out and checks that each event carries a
        // payload.
        Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
            YarvEventName::RefreshShopList,
            Orvane::EventManager::YarvEventHandle(this, [this](BaseEventParams* p) {
                ++refreshes;
                EXPECT_NE(p, nullptr);
            }));
    }
    // The shop shares ownership of offers, so it is released first, and both are gone before the
    // base fixture takes its own state down.
    void TearDown() override {
        shop.reset();
        offers.reset();
        Fixture::TearDown();
    }

    /// The list as "name" per entry ("more", "restore" for the buttons).
    std::vector<std::string> List() {
        std::vector<std::string> names;
        for (const ShowShopList& e : shop->GetShopList()) {
            // Button entries are recognised by their negative type alone, so their Data is not
            // looked at.
            if (e.Type == -1) names.push_back("more");
            else if (e.Type == -2) names.push_back("restore");
            else {
                // A function that returns a value cannot use ASSERT, so a missing row is reported
                // here and then listed as "?" instead of being dereferenced.
                EXPECT_TRUE(e.Data);
                EXPECT_EQ(e.Type, e.Data ? e.Data->Type : 0);
                names.push_back(e.Data ? e.Data->Name : "?");
            }
        }
        return names;
    }
    // Names from the price window alone, without head rows or buttons. Data is read unchecked, so
    // GetShopByType must return entries that have a row.
    std::vector<std::string> Window(int type, int n, float high) {
        std::vector<std::string> names;
        for (const ShowShopList& e : shop->GetShopByType(type, n, high)) names.push_back(e.Data->Name);
        return names;
    }

    std::shared_ptr<OfferLogic> offers;
    std::unique_ptr<ShopLogic> shop;
    std::shared_ptr<FakePass> pass;
    // Answer of the latest purchase; null until the first one starts.
    std::unique_ptr<Engine::TaskCompletionSource<bool>> store;
    std::vector<std::string> bought;
    int refreshes = 0;
};

using Names = std::vector<std::string>;

// The simple list has five places in each case. Head rows and packs share the first two, coins and
// ad removal the next two, and "more" closes it. With both head rows no pack is left, and once ads
// are removed a second coin row takes the place of "noAd".
TEST_F(ShopLogicTest, TheListsAreComposedFromHeadRowsAdRemovalAndTheBestPayment) {
    struct Case {
        const char* name;
        int listType;
        bool removeAd, passRow, offerRow;
        // Highest single payment so far, which moves the window of the simple list. At 9.99 the
        // packs begin with pack2, which costs just that, and pack3 follows. The full list ignores
        // it.
        float best;
        Names expected;
    };
    const Case cases[] = {
        {"never paid, ads on", 0, false, false, false, 0, {"pack1", "pack2", "coins1", "noAd", "more"}},
        {"after ad removal", 0, true, false, false, 0, {"pack1", "pack2", "coins1", "coins2", "more"}},
        {"pass row", 0, false, true, false, 0, {"goldenPass1", "pack1", "coins1", "noAd", "more"}},
        {"both head rows", 0, false, true, true, 0, {"goldenPass1", "beginner1", "coins1", "noAd", "more"}},
        {"best payment at the second pack", 0, false, false, false, 9.99f, {"pack2", "pack3", "coins3", "noAd", "more"}},
        {"best payment above all", 0, true, false, false, 100, {"pack3", "pack4", "coins3", "coins4", "more"}},
        {"full list", 1, false, false, true, 9.99f,
         {"beginner1", "pack1", "pack2", "pack3", "pack4", "coins1", "coins2", "coins3", "coins4", "noAd", "restore"}},
        {"full list after ad removal", 1, true, true, false, 0,
         {"goldenPass1", "pack1", "pack2", "pack3", "pack4", "coins1", "coins2", "coins3", "coins4", "restore"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One shop serves all cases, so every input is set again each time; otherwise a case would
        // inherit the head rows or list type of the one before.
        shop->NowShowListType = c.listType;
        Player().IsRemoveAd(c.removeAd);
        pass->goResult = c.passRow;
        Stat().SingleHighestDollar = c.best;
        Other().OfferIAPName = c.offerRow ? "beginner1" : "";
        // One second ahead keeps a named offer running while the list is built. With an empty name
        // the end time has no effect on the expected rows.
        Other().OfferEndTimestamp = DateTimeUtil::GetCurrentMillisecondsInUTC() + 1000;
        EXPECT_EQ(List(), c.expected);
    }
}

TEST_F(ShopLogicTest, HeadRowsNeedTheirConditionsAndTheirRows) {
    pass->goResult = true;
    // The pass is on offer and owned at once, which shows that ownership wins.
    pass->owned = true;
    EXPECT_EQ(List().front(), "pack1") << "an owned pass is not sold";
    pass->owned = false;
    pass->product = "goldenPass2";
    EXPECT_EQ(List().front(), "goldenPass2") << "the season's group product";
    // The pass is still on offer here, but its product has no row, so the list begins with the
    // first pack instead of an empty entry.
    catalogue.Remove("goldenPass2");
    EXPECT_EQ(List().front(), "pack1") << "a pass product without a row gives no row";

    // An expired offer shows no row.
    Other().OfferIAPName = "sale2";
    // The pass product still lacks its row, so pack1 in front shows that the offer that ended 1 ms
    // ago is missing too.
    Other().OfferEndTimestamp = DateTimeUtil::GetCurrentMillisecondsInUTC() - 1;
    EXPECT_EQ(List().front(), "pack1");
}

TEST_F(ShopLogicTest, ThePriceWindowAnchorsOnTheLastRowWithinThePrice) {
    // Booster packs at 4.99, 9.99, 19.99, 49.99 in table order.
    struct Case {
        // Rows wanted. Zero gives an empty list, and more than the kind has gives all of them.
        int n;
        // Price that picks the anchor, the last row costing no more than this; -1 when even the
        // first row costs more.
        float high;
        Names expected;
    };
    // For three rows at 19.99 the anchor is index 2, so indexes 1 to 3 are taken. For two rows at
    // 100 the anchor is index 3, and the window moves back to 2 and 3 instead of running past the
    // end.
    const Case cases[] = {
        {1, 0, {"pack1"}},                       // anchor -1
        {1, 9.99f, {"pack2"}},                   // anchor itself
        {1, 100, {"pack4"}},                     // anchor last
        {2, 0, {"pack1", "pack2"}},              // anchor -1
        {2, 10, {"pack2", "pack3"}},             // the anchor and the one after it
        {2, 100, {"pack3", "pack4"}},            // anchor last: pulled back
        {3, 19.99f, {"pack2", "pack3", "pack4"}}, // centred
        {0, 100, {}},
        {9, 0, {"pack1", "pack2", "pack3", "pack4"}}, // more than there are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " at " + std::to_string(c.high));
        EXPECT_EQ(Window(5, c.n, c.high), c.expected);
    }
    // Taken in table order, shown by price.
    catalogue.rows = {ShopTest::MakeRow(1, "dear", 5, 9), ShopTest::MakeRow(2, "cheap", 5, 3),
                      ShopTest::MakeRow(3, "mid", 5, 5)};
    // No price is within 0, so the first two table rows, at 9 and 3, are taken and then sorted.
    // The row at 5 stays out although it is cheaper than "dear".
    EXPECT_EQ(Window(5, 2, 0), (Names{"cheap", "dear"}));
    EXPECT_EQ(Window(0, 2, 0), Names{}) << "no rows of the kind";
}

TEST_F(ShopLogicTest, AMissingAdRemovalOrRestoreRowIsLeftOutAndLoggedOnce) {
    // Capturing starts before the first list is built, because a message that is logged once would
    // otherwise be missed.
    Engine::LogCapture log;
    catalogue.Remove("noAd");
    catalogue.Remove("restore");
    EXPECT_EQ(List(), (Names{"pack1", "pack2", "coins1", "more"}));
    shop->NowShowListType = 1;
    EXPECT_EQ(List(), (Names{"pack1", "pack2", "pack3", "pack4", "coins1", "coins2", "coins3", "coins4"}));
    // A further build of the full list, so that a repeated message would show in the counts.
    // "noAd" has now been missed in three builds and the restore row in two.
    List();
    EXPECT_EQ(log.Count("no shop row \"noAd\""), 1u);
    EXPECT_EQ(log.Count("no restore row"), 1u);
}

TEST_F(ShopLogicTest, BuyKeepsTheWaitingOverlayUpForThePurchaseAndRefreshesForOffersAndAdRemoval) {
    struct Case {
        const char* product;
        bool succeeds;
        // Refreshes expected from one purchase: one for a bought offer or ad removal, since those
        // change which rows are listed, and none for coins, packs or a failed purchase.
        int refreshes;
    };
    const Case cases[] = {
        {"coins1", true, 0}, {"pack2", true, 0}, {"beginner1", true, 1},
        {"sale2", true, 1},  {"noAd", true, 1},  {"sale2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + (c.succeeds ? " bought" : " failed"));
        refreshes = 0;
        auto buy = shop->Buy(c.product);
        EXPECT_TRUE(IsOpen(UIName::WaitingUI));
        // Some frames pass with the store silent, to show that neither the task nor the overlay
        // ends by itself.
        Frames(3);
        EXPECT_FALSE(buy.IsCompleted()) << "the store has not answered";
        EXPECT_TRUE(IsOpen(UIName::WaitingUI));
        store->TrySetResult(c.succeeds);
        // Waits for both the task and the overlay, so the test does not depend on which of them
        // finishes first.
        StepUntil([&] { return buy.IsCompleted() && !IsOpen(UIName::WaitingUI); }, 200);
        EXPECT_FALSE(IsOpen(UIName::WaitingUI));
        EXPECT_EQ(buy.Result(), c.succeeds);
        EXPECT_EQ(refreshes, c.refreshes);
        EXPECT_EQ(bought.back(), c.product);
    }
}

TEST_F(ShopLogicTest, AFaultingPurchaseClosesTheOverlayAndAnswersFalse) {
    Engine::LogCapture log;
    auto buy = shop->Buy("sale1");
    ASSERT_TRUE(IsOpen(UIName::WaitingUI));
    // The fault reaches Buy through the task it awaits. Buy has to log it and answer false, so
    // that callers see the same result as for a declined purchase.
    store->TrySetException(std::make_exception_ptr(std::runtime_error("store gone")));
    StepUntil([&] { return buy.IsCompleted() && !IsOpen(UIName::WaitingUI); }, 200);
    EXPECT_FALSE(IsOpen(UIName::WaitingUI));
    EXPECT_FALSE(buy.Result());
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "store gone"));
}

TEST_F(ShopLogicTest, ThePiggyBankAndThePassAreBoughtBehindTheOverlayWithoutARefresh) {
    RecordTest::TrackRecorder records;
    records.Listen("BattlePassClick");
    pass->product = "goldenPass2";
    auto passBuy = shop->buyGoldenPass();
    // The click is recorded before the store has answered, so it counts attempts and not completed
    // purchases.
    ASSERT_EQ(records.Of("BattlePassClick").size(), 1u);
    EXPECT_EQ(records.Of("BattlePassClick")[0]["Name"], "goldenPass2");
    EXPECT_TRUE(IsOpen(UIName::WaitingUI));
    store->TrySetResult(true);
    StepUntil([&] { return passBuy.IsCompleted() && !IsOpen(UIName::WaitingUI); }, 200);
    EXPECT_TRUE(passBuy.Result());

    auto piggy = shop->buyPiggy();
    EXPECT_TRUE(IsOpen(UIName::WaitingUI));
    // This completes the second purchase; the piggy bank call has replaced the source that the
    // pass purchase used.
    store->TrySetResult(true);
    StepUntil([&] { return piggy.IsCompleted() && !IsOpen(UIName::WaitingUI); }, 200);
    EXPECT_TRUE(piggy.Result());
    EXPECT_EQ(bought, (Names{"goldenPass2", "piggyBank"}));
    EXPECT_EQ(refreshes, 0);
}

} // namespace
