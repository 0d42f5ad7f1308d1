// The product-analytics payment funnel: the opening's track id carried by the click and the
// purchase, and the purchase's keys with and without a click or a shop row.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsTestSupport.h"
#include "core/track/PassTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"

using AnalyticsTest::Json;
using Strings = std::vector<std::string>;

namespace {

// A catalogue kept in memory for the fixture. Lookup compares the row name exactly and gives null
// for an id without a row, which is how the unknown_pack purchase ends up without a kind.
class RowsCatalogue : public IShopCatalogue {
public:
    std::vector<ElementPtr> rows;
    const std::vector<ElementPtr>& ShopElementsOfGroup() override { return rows; }
    ElementPtr ShopElementByProductId(const std::string& productId) override {
        for (const auto& row : rows)
            if (row->Name == productId) return row;
        return nullptr;
    }
    void Add(const std::string& name, const std::string& kind) {
        // Cell 1 becomes the name that lookup compares and cell 2 the kind the purchase event
        // reports; the remaining cells hold "0".
        ElementBase::Cells cells(27, "0");
        cells[1] = name;
        cells[2] = kind;
        rows.push_back(std::make_shared<IapShopElement>(cells));
    }
};

class TAPaymentTest : public AnalyticsTest::AnalyticsFixture {
protected:
    // This can run more than once in a test, and the rows are not emptied in between. The
    // catalogue then holds duplicates, which change nothing because lookup returns the first
    // match.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        DataMng::Instance().PlayerData->MakeMissingIds();
        DataMng::Instance().PlayerData->Level = 9;
        StartTrackers();
        catalogue.Add("coins_1", "coin");
        catalogue.Add("vip_week", "subscription");
        ShopCatalogue::Attach(&catalogue);
    }
    void TearDown() override {
        // The catalogue is attached by raw pointer and is a member of this fixture, so it has to
        // be detached before the fixture is destroyed.
        ShopCatalogue::Detach(&catalogue);
        AnalyticsFixture::TearDown();
    }
    Json Last(std::string_view name, size_t from) const {
        auto lines = Calls("ThinkingAnalytics", "Track", name, from);
        // EXPECT is used because ASSERT returns without a value and compiles only in void
        // functions. With no match the failure is recorded and an empty object returned, since
        // back() on an empty vector is undefined.
        EXPECT_FALSE(lines.empty()) << name;
        return lines.empty() ? Json::object() : Params(lines.back());
    }
    /// The purchase record after the statistics counted it.
    static void Buy(const std::string& name, float price) {
        // The total is raised before the trigger. For two coins_1 purchases at 1.99 the tracker
        // sees 1.99 and then 3.98, and the tests expect is_first_pay true, then false.
        DataMng::Instance().StatData->Dollar += price;
        IAPBuySuccTrackEvent buy;
        buy.Name = name;
        buy.TransactionId = "t-" + name;
        buy.Price = price;
        // Only coins_1 grants coins, which gives its payment_succ a cash_get to follow it.
        buy.RewardCash = name == "coins_1" ? 500 : 0;
        buy.Trigger();
    }
    RowsCatalogue catalogue;
};

TEST_F(TAPaymentTest, OpenClickAndPurchaseShareTheSecondOpeningsTrackId) {
    size_t from = Mark();
    OpenShopUITrackEvent open;
    open.From = OpenShopUIFrom::HintWithoutCash;
    open.Trigger();
    // The same record is sent twice with another source, so "Energy" below proves that the click
    // and the purchase follow the later opening.
    open.From = OpenShopUIFrom::Energy;
    open.Trigger();
    const Json opened = Last("payment_open", from);
    EXPECT_EQ(opened["ui"], "ShopUI");
    EXPECT_EQ(opened["from"], "Energy");
    const int id = opened["payment_track_id"];
    // The id has seven digits, 1000000 to 9999999.
    EXPECT_GE(id, 1000000);
    EXPECT_LT(id, 10000000);

    ClickShopItemTrackEvent click;
    click.Name = "coins_1";
    click.Trigger();
    EXPECT_EQ(Last("payment_click", from)["payment_track_id"], id);

    Buy("coins_1", 1.99f);
    auto lines = Calls("ThinkingAnalytics", "Track", "payment_succ", from);
    ASSERT_EQ(lines.size(), 1u);
    // The list is compared in order. The extra parentheses keep the commas inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(ParamNames(lines[0]), (Strings{"payment_track_id", "ui", "level_kind", "level_id", "playing_level_id",
                                             "from", "transaction_id", "product_name", "price", "is_first_pay",
                                             "kind", "level_diff"}));
    const Json p = Params(lines[0]);
    EXPECT_EQ(p["payment_track_id"], id);
    EXPECT_EQ(p["is_first_pay"], true);
    EXPECT_EQ(p["kind"], "coin");
    Strings names;
    // Starting two lines before the current end leaves just the last two calls, so this checks
    // both their order and that nothing comes after cash_get.
    for (const Json& line : Calls("ThinkingAnalytics", "Track", {}, Mark() - 2)) names.push_back(line["name"]);
    EXPECT_EQ(names, (Strings{"payment_succ", "cash_get"})) << "the purchase's contents follow";
    EXPECT_EQ(Last("cash_get", from)["type"], "iap");

    Buy("coins_1", 1.99f);
    EXPECT_EQ(Last("payment_succ", from)["is_first_pay"], false) << "only the first paid purchase";
}

TEST_F(TAPaymentTest, ThePassScreenSharesTheShopsSlot) {
    size_t from = Mark();
    OpenShopUITrackEvent().Trigger();
    // The pass opens after the shop without a click in between, so the click must report the pass
    // as its screen and "Pop" as its source.
    BattlePassOpenTrackEvent pass;
    pass.From = BattlePassBuyUIFrom::Pop;
    pass.Trigger();
    ClickShopItemTrackEvent click;
    click.Name = "coins_1";
    click.Trigger();
    const Json p = Last("payment_click", from);
    EXPECT_EQ(p["ui"], "BattlePass");
    EXPECT_EQ(p["from"], "Pop");
}

TEST_F(TAPaymentTest, APurchaseWithoutAMatchingClick) {
    struct Case {
        const char* label;
        const char* clicked; // null: no click in this run
        const char* product;
        bool hasContext;
        bool hasKind;
    };
    const Case cases[] = {
        {"no click: the context keys", nullptr, "coins_1", true, true},
        {"a click on another product: neither", "vip_week", "coins_1", false, true},
        {"no shop row: no kind", nullptr, "unknown_pack", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture is rebuilt by hand so that a click from one case cannot reach the next; the
        // test framework runs its own SetUp and TearDown only around the whole test.
        TearDown();
        SetUp();
        if (c.clicked) {
            ClickRemoveAdItemInMainTrackEvent click;
            click.Name = c.clicked;
            click.Trigger();
        }
        size_t from = Mark();
        Buy(c.product, 0.99f);
        const Json p = Last("payment_succ", from);
        EXPECT_EQ(p.contains("level_kind"), c.hasContext);
        EXPECT_EQ(p.contains("level_id"), c.hasContext);
        EXPECT_EQ(p.contains("playing_level_id"), c.hasContext);
        // No case opens a payment screen, so there is no track id to carry, whether or not a click
        // was made.
        EXPECT_FALSE(p.contains("payment_track_id"));
        EXPECT_EQ(p.contains("kind"), c.hasKind);
        EXPECT_EQ(p["product_name"], c.product);
    }
}

TEST_F(TAPaymentTest, AClickWithoutAnOpeningIsSentWithItsOwnKeys) {
    size_t from = Mark();
    ClickLimitedSaleItemTrackEvent click;
    click.Name = "coins_1";
    click.Trigger();
    auto lines = Calls("ThinkingAnalytics", "Track", "payment_click", from);
    ASSERT_EQ(lines.size(), 1u);
    // Screen, source and track id come from an opening; without one the click has only its
    // product.
    EXPECT_EQ(ParamNames(lines[0]), Strings{"product_name"});
    Buy("coins_1", 1.0f);
    EXPECT_EQ(Last("payment_succ", from)["product_name"], "coins_1");
}

TEST_F(TAPaymentTest, ASubscriptionAddsItsTrialKeys) {
    size_t from = Mark();
    Buy("vip_week", 4.99f);
    const Json p = Last("payment_succ", from);
    EXPECT_EQ(p["is_free_trial"], false) << "no store information";
    EXPECT_EQ(p["is_introductory"], false);
}

} // namespace
