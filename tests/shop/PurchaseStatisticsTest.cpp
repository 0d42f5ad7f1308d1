// The purchase statistics read the shop rows that the purchase logic lends them.
#include <gtest/gtest.h>

#include "core/track/ShopTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/PlayerStatLogic.h"
#include "data/RecordTestSupport.h"
#include "shop/IAPLogic.h"

namespace {

// Sets the order the tests rely on: the base fixture first, then the tables, then the statistics,
// so that they listen before a purchase is reported.
class PurchaseStatisticsTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        LoadTables();
        stats.Init();
    }
    // Raises the purchase event directly, without a store, a grant or a ledger entry.
    static void Buy(const char* name, float price) {
        IAPBuySuccTrackEvent record;
        record.Name = name;
        record.Price = price;
        record.Trigger();
    }
    PlayerStatLogic stats;
};

TEST_F(PurchaseStatisticsTest, TheShopsRowsPriceTheConsumablesWhileTheShopLogicLives) {
    auto& stat = *DataMng::Instance().StatData;
    {
        // Lives in this block alone. After it the third purchase still raises PayNum to 3, but its
        // 99.99 finds no row and the highest price stays 4.99.
        IAPLogic iap;
        Buy("coins2", 4.99f);
        Buy("coins1", 1.99f);
        EXPECT_FLOAT_EQ(stat.SingleHighestDollar, 4.99f);
        EXPECT_EQ(stat.LastBoughtTime, Orvane::DateTime(2026, 3, 2, 10, 0, 0));
    }
    Buy("coins6", 99.99f);
    EXPECT_EQ(stat.PayNum, 3);
    EXPECT_FLOAT_EQ(stat.SingleHighestDollar, 4.99f) << "no rows without the shop logic";
}

} // namespace
