// The active shop rows, the product lookup and the player's ad-removal-only check built on them.
#include <gtest/gtest.h>

#include "data/records/DataMng.h"
#include "data/RecordTestSupport.h"
#include "shop/IAPLogic.h"

namespace {

// Loads the shop tables on top of the record fixture, then checks the price group chosen from the
// remote switches, the rows active for that group, and the player's ad-removal check, which needs
// a live IAPLogic to look up the rows.
class IAPLogicTest : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        LoadTables();
    }
};

TEST_F(IAPLogicTest, ThePriceGroupFollowsTheRemoteSwitches) {
    EXPECT_EQ(IAPLogic::getItemGroup(), 2);
    struct Case {
        bool cheap;
        int plan;
        int group;
    } cases[] = {{true, 0, 3}, {true, 3, 3}, {true, 1, 1}, {false, 0, 4}, {false, 3, 4}, {false, 2, 2}};
    for (const auto& c : cases) {
        SetRemote({{"IsPriceCheap", c.cheap}, {"TimeItemPlan", c.plan}});
        EXPECT_EQ(IAPLogic::getItemGroup(), c.group) << c.cheap << " " << c.plan;
    }
}

TEST_F(IAPLogicTest, TheActiveRowsAreTheGroupsRowsAndTheSharedOnes) {
    IAPLogic iap;
    const auto& rows = iap.getAllIapShopElementByGroup();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) EXPECT_TRUE(row->ItemGroup == 2 || row->ItemGroup == 0) << row->ID;
    EXPECT_EQ(rows.front()->Name, "restore");
    // Comparing addresses shows that both calls return the same stored list.
    EXPECT_EQ(&rows, &iap.getAllIapShopElementByGroup()) << "computed once";

    auto coins = iap.getIapShopElementByProductId("coins1");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->ID, 201);
    // The lookup is case-sensitive and gives an empty result for an id it does not find.
    EXPECT_FALSE(iap.getIapShopElementByProductId("Coins1"));
    EXPECT_FALSE(iap.getIapShopElementByProductId("unknown"));
}

TEST_F(IAPLogicTest, OnlyTheAdRemovalBoughtOnceCountsAsNoPayer) {
    auto& player = *DataMng::Instance().PlayerData;
    auto& stat = *DataMng::Instance().StatData;
    player.IsBought(true);
    player.IsRemoveAd(true);
    stat.PayNum = 1;
    stat.Dollar = 2.99f;
    {
        IAPLogic iap;
        EXPECT_TRUE(player.IsOnlyBuyRemoveAd());
        EXPECT_FALSE(player.IsBoughtExceptOnlyRemoveAd());
        stat.Dollar = 4.99f; // a consumable's price
        EXPECT_FALSE(player.IsOnlyBuyRemoveAd());
        stat.Dollar = 2.99f;
        stat.PayNum = 2;
        EXPECT_FALSE(player.IsOnlyBuyRemoveAd());
        EXPECT_TRUE(player.IsBoughtExceptOnlyRemoveAd());
        // Restores the state that counted as ad removal only, so the false below is due to the
        // missing shop logic alone.
        stat.PayNum = 1;
    }
    // Without a shop logic the rows are unknown: logged, and not taken as the ad removal.
    EXPECT_FALSE(player.IsOnlyBuyRemoveAd());
    EXPECT_TRUE(log.Contains("PlayerData IsOnlyBuyRemoveAd: the shop rows are not available"));
}

} // namespace
