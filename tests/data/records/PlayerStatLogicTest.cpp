// The player statistics: counters, purchase totals and attribution from the tracking records.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"
#include "data/records/PlayerStatLogic.h"
#include "data/RecordTestSupport.h"

namespace {

using Orvane::DateTime;
using RecordTest::Json;

/// A shop row with the columns the statistics read.
std::shared_ptr<const IapShopElement> Row(const std::string& name, const std::string& kind, const std::string& price) {
    // Every column starts as "0", so the columns not named here still hold a readable number. The
    // name, kind and price sit at indexes 1, 2 and 16.
    ElementBase::Cells cells(27, "0");
    cells[1] = name;
    cells[2] = kind;
    cells[16] = price;
    return std::make_shared<IapShopElement>(cells);
}

/// The catalogue's rows by name, or one row for every id.
struct FakeCatalogue : IShopCatalogue {
    // Borrowed from the fixture and not owned; it must be set before a lookup, because both
    // lookups dereference it.
    const std::vector<ElementPtr>* rows = nullptr;
    // When set, it answers for any id and the rows are not searched.
    ElementPtr everyIdIs;
    const std::vector<ElementPtr>& ShopElementsOfGroup() override { return *rows; }
    ElementPtr ShopElementByProductId(const std::string& id) override {
        if (everyIdIs) return everyIdIs;
        for (const auto& row : *rows)
            if (row->Name == id) return row;
        // Null stands for a product without a shop row, a case the purchase statistics must
        // survive.
        return nullptr;
    }
};

// Connects a PlayerStatLogic to the tracking records. A test triggers a record, the logic's
// handler updates StatData or OtherData before Trigger returns, and the test compares the member
// and the saved file. Purchases also look up their shop row through the attached FakeCatalogue.
class PlayerStatLogicTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        // The dearer consumable comes first and noAd sits at index 2, which PurchaseEdges relies
        // on.
        rows = {Row("coins2", "consumable", "4.99"), Row("coins1", "consumable", "1.99"),
                Row("noAd", "nonconsumable", "2.99")};
        catalogue.rows = &rows;
        // The catalogue gets its rows before it is attached, and Init comes last, so no record can
        // reach a handler while the lookup is half set up.
        ShopCatalogue::Attach(&catalogue);
        logic.Init();
    }
    void TearDown() override {
        // The attached catalogue is a member of this fixture, so it must be detached before the
        // fixture is destroyed and the pointer dangles.
        ShopCatalogue::Detach();
        RecordFixture::TearDown();
    }

    static StatData& Stat() { return *DataMng::Instance().StatData; }
    static OtherData& Other() { return *DataMng::Instance().OtherData; }
    /// The statistics as saved in their file.
    Json SavedStat() const { return ReadRecordFile("StatData"); }

    // The price given here is what adds to the total; the highest price is read from the shop row
    // that the name finds.
    static void Buy(const std::string& name, float price) {
        IAPBuySuccTrackEvent record;
        record.Name = name;
        record.Price = price;
        record.Trigger();
    }
    static void Convert(const std::string& data) {
        ConversionDataTrackEvent record;
        record.Data = data;
        record.Trigger();
    }

    std::vector<std::shared_ptr<const IapShopElement>> rows;
    PlayerStatLogic logic;
    FakeCatalogue catalogue;
};

TEST_F(PlayerStatLogicTest, TwoPurchasesAddUpAndKeepTheHighestShopPrice) {
    const DateTime first(2026, 3, 2, 10, 0, 0), second(2026, 3, 4, 18, 30, 0);
    Buy("coins2", 4.99f);
    SetLocalNow(second);
    // The cheaper second purchase moves the total, the count and the last time, but leaves the
    // highest price at 4.99 and the first pay time at the first date.
    Buy("coins1", 1.99f);

    EXPECT_FLOAT_EQ(Stat().Dollar, 4.99f + 1.99f);
    EXPECT_EQ(Stat().PayNum, 2);
    EXPECT_FLOAT_EQ(Stat().SingleHighestDollar, 4.99f);
    EXPECT_EQ(Stat().LastBoughtTime, second);
    EXPECT_EQ(Stat().FirstPayTime, first);
    EXPECT_EQ(SavedStat()["PayNum"], 2);
    EXPECT_FLOAT_EQ(SavedStat()["Dollar"].get<float>(), 6.98f);
}

TEST_F(PlayerStatLogicTest, PurchaseEdges) {
    // Free: no total, count or first pay time, but the consumable fields still move.
    Buy("coins1", 0);
    EXPECT_EQ(Stat().PayNum, 0);
    EXPECT_EQ(Stat().FirstPayTime, DateTime::MinValue());
    // The record's price was 0, so 1.99 can come only from the shop row.
    EXPECT_FLOAT_EQ(Stat().SingleHighestDollar, 1.99f);
    EXPECT_EQ(Stat().LastBoughtTime, DateTime(2026, 3, 2, 10, 0, 0));

    // A product without a shop row still counts its price and skips the rest.
    Stat().LastBoughtTime = DateTime::MinValue();
    Buy("missing", 9.99f);
    EXPECT_EQ(Stat().PayNum, 1);
    EXPECT_FLOAT_EQ(Stat().Dollar, 9.99f);
    EXPECT_FLOAT_EQ(Stat().SingleHighestDollar, 1.99f);
    // The time was reset just before the purchase, so finding it still at the minimum shows that a
    // product without a row does not write it.
    EXPECT_EQ(Stat().LastBoughtTime, DateTime::MinValue());
    EXPECT_EQ(Stat().FirstPayTime, DateTime(2026, 3, 2, 10, 0, 0));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "missing"));

    // So does any product while no shop logic lends its rows.
    ShopCatalogue::Detach();
    Buy("coins2", 4.99f);
    EXPECT_EQ(Stat().PayNum, 2);

    // A non-consumable counts but leaves the consumable fields; a broken price counts nothing.
    catalogue.everyIdIs = rows[2];
    ShopCatalogue::Attach(&catalogue);
    Buy("noAd", 2.99f);
    // One infinite price would make the total infinite for good, and a negative one would lower
    // it, so both are dropped before the total and the count.
    Buy("noAd", std::numeric_limits<float>::infinity());
    Buy("noAd", -1);
    EXPECT_EQ(Stat().PayNum, 3);
    EXPECT_FLOAT_EQ(Stat().Dollar, 9.99f + 4.99f + 2.99f);
    // coins2 costs 4.99 but was bought while no catalogue was attached, so its row was not seen
    // and the highest stays 1.99.
    EXPECT_FLOAT_EQ(Stat().SingleHighestDollar, 1.99f);
}

TEST_F(PlayerStatLogicTest, CountersOfTheirRecords) {
    struct Case {
        std::function<void()> send;
        const char* member;
    };
    // Builds a sender for one item kind. The inner lambda copies the kind, because the parameter
    // is gone by the time the case runs.
    auto exchange = [](ItemKind kind) {
        return [kind] {
            ExchangeItemTrackEvent r;
            r.ItemKind = kind;
            r.Trigger();
        };
    };
    const std::vector<Case> cases = {
        {[] { RewardedAdRewardTrackEvent().Trigger(); }, "FinishRewardedAdNum"},
        {[] { LevelFailTimeoutTrackEvent().Trigger(); }, "TimeoutFailNum"},
        {[] { LevelFailOutOfCellTrackEvent().Trigger(); }, "OutOfCellFailNum"},
        {[] { ShuffleTrackEvent().Trigger(); }, "ShuffleNum"},
        {[] { HintTrackEvent().Trigger(); }, "HintNum"},
        {[] { FreezeTrackEvent().Trigger(); }, "FreezeNum"},
        {[] { AddTimeTrackEvent().Trigger(); }, "AddTimeNum"},
        {[] { StormTrackEvent().Trigger(); }, "StormNum"},
        {[] { UndoTrackEvent().Trigger(); }, "UndoNum"},
        {[] { OutOfCellContinueTrackEvent().Trigger(); }, "OutOfCellContinueNum"},
        {[] { TimeoutContinueTrackEvent().Trigger(); }, "TimeoutContinueNum"},
        {[] { RefillEnergyTrackEvent().Trigger(); }, "RefillEnergyNum"},
        {exchange(ItemKind::Storm), "ExchangeStormNum"},
        {exchange(ItemKind::AddTime), "ExchangeAddTimeNum"},
        {[] {
             InterstitialAdTrackEvent r;
             r.IsShow = true;
             r.Trigger();
         },
         "ShowInterstitialAdNum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // The snapshot covers the whole record. With one added to the expected member, the
        // comparison also fails if a record moves a second counter.
        Json before = Stat().GetJObject();
        c.send();
        Json expected = before;
        expected[c.member] = before[c.member].get<int>() + 1;
        EXPECT_EQ(Stat().GetJObject(), expected);
        // The file must match too, so each of these counters is saved when its record arrives.
        EXPECT_EQ(SavedStat(), expected);
    }
}

TEST_F(PlayerStatLogicTest, RecordsThatChangeNothing) {
    Json before = Stat().GetJObject();
    // This record goes first, because the exchange below creates the file whose absence is checked
    // here.
    InterstitialAdTrackEvent notShown;
    notShown.NotShowReason = InterstitialNotShowReason::Interval;
    notShown.Trigger();
    EXPECT_FALSE(HasFile("StatData")) << "an interstitial not shown is not saved";

    ExchangeItemTrackEvent hint;
    hint.ItemKind = ItemKind::Hint;
    hint.Trigger();
    EXPECT_EQ(Stat().GetJObject(), before);
    EXPECT_TRUE(HasFile("StatData")) << "an exchange of another kind still saves";
}

TEST_F(PlayerStatLogicTest, ARecordOfAnotherClassIsLoggedAndIgnored) {
    // Two classes may share a type name only by mistake; the handler must not read the wrong one.
    class StrayHint : public Orvane::Track::TrackEvent {
    public:
        StrayHint() : TrackEvent(TrackEventType::Hint) {}
    };
    class StrayPurchase : public Orvane::Track::TrackEvent {
    public:
        StrayPurchase() : TrackEvent(TrackEventType::IAPBuySucc) {}
    };
    // Both strays carry a type name the logic listens to but are not the class its handler
    // expects. The handler must check the class before reading fields, log its own name with the
    // type, and count nothing.
    StrayHint().Trigger();
    StrayPurchase().Trigger();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "OnHint Error Type:Hint"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "onIAPBuySucc Error Type:IAPBuySucc"));
    EXPECT_EQ(Stat().HintNum, 0);
    EXPECT_EQ(Stat().PayNum, 0);
}

TEST_F(PlayerStatLogicTest, AttributionFromConversionData) {
    Convert(R"({"af_status":"Non-organic","campaign":"spring","cost_cents_USD":"125.5"})");
    EXPECT_FALSE(Other().IsOrganic);
    EXPECT_EQ(Other().Campaign, "spring");
    // The cost may arrive as text or as a number: "125.5" here and a plain 40 further down are
    // both read.
    EXPECT_FLOAT_EQ(Other().CostCentsUSD, 125.5f);
    EXPECT_EQ(ReadRecordFile("OtherData")["Campaign"], "spring");

    Convert(R"({"af_status":"Organic"})");
    EXPECT_TRUE(Other().IsOrganic);
    // New data replaces the old as a whole: a campaign that is not given becomes empty and the
    // cost returns to 0, so nothing of the earlier source remains.
    EXPECT_EQ(Other().Campaign, std::nullopt);
    EXPECT_FLOAT_EQ(Other().CostCentsUSD, 0);

    Convert(R"({"af_status":"Non-organic","cost_cents_USD":40})");
    EXPECT_FALSE(Other().IsOrganic);
    EXPECT_FLOAT_EQ(Other().CostCentsUSD, 40);
}

TEST_F(PlayerStatLogicTest, ConversionDataThatIsNotReadableChangesNothing) {
    // Values unlike the defaults, so that a reset would show as clearly as a wrong write.
    Convert(R"({"af_status":"Non-organic","campaign":"spring","cost_cents_USD":3})");
    Json saved = ReadRecordFile("OtherData");
    // Broken in different ways: no JSON at all, JSON that is not an object, an object cut short,
    // fields of the wrong kind, a cost too large for a float, and a byte that is not valid UTF-8.
    for (const char* data : {"", "not json", "[1,2]", "42", R"({"af_status":"Organic")",
                             R"({"af_status":"Organic","campaign":{"id":1}})",
                             R"({"af_status":"Organic","cost_cents_USD":"cheap"})",
                             R"({"af_status":"Organic","cost_cents_USD":1e300})", "{\"campaign\":\"\xff\"}"}) {
        SCOPED_TRACE(data);
        // Without this, the error of the previous text would satisfy the check for the next one.
        log.Clear();
        Convert(data);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "OnConversionData Invalid Data: "));
        // Several of the texts hold a readable "Organic" next to a bad field. It must not be
        // stored, so all fields are checked before the first is written.
        EXPECT_FALSE(Other().IsOrganic);
        EXPECT_EQ(Other().Campaign, "spring");
        EXPECT_EQ(ReadRecordFile("OtherData"), saved);
    }
}

} // namespace
