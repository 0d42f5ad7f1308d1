// The product-analytics ad, sync and daily-reward events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsTestSupport.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "data/records/DataMng.h"

using AnalyticsTest::Json;
using Strings = std::vector<std::string>;

namespace {

// Checks the ad, sync and daily-reward events that go to ThinkingAnalytics. Each test fills an
// event record, triggers it and compares the names, the key order and the values of the lines
// recorded since its mark. The level and the ids are set before the trackers start and supply the
// context keys. Two rules go beyond plain mapping: some events are held back, such as banners and
// interstitials not shown, and the video click depends on an open event sent before it.
class TAAdSyncDailyTest : public AnalyticsTest::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        DataMng::Instance().PlayerData->MakeMissingIds();
        // This is the 8 expected as level_id in the tests below.
        DataMng::Instance().PlayerData->Level = 8;
        StartTrackers();
    }
    std::vector<Json> TA(std::string_view name, size_t from) const {
        // Other trackers react to the same triggers, so the service name is fixed here to leave
        // their lines out.
        return Calls("ThinkingAnalytics", "Track", name, from);
    }
};

TEST_F(TAAdSyncDailyTest, AnInterstitialIsSentOnlyWhenShown) {
    size_t from = Mark();
    InterstitialAdTrackEvent notShown;
    notShown.IsShow = false;
    notShown.Trigger();
    EXPECT_TRUE(TA("ad_interstitial", from).empty());

    InterstitialAdTrackEvent shown;
    shown.IsShow = true;
    shown.From = InterstitialAdFrom::LevelFailTimeout;
    shown.Trigger();
    auto lines = TA("ad_interstitial", from);
    // The mark was taken before the hidden interstitial, so a count of one also shows that it
    // added nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(ParamNames(lines[0]), (Strings{"level_kind", "level_id", "playing_level_id", "ad_interstitial_from"}));
    EXPECT_EQ(Params(lines[0])["ad_interstitial_from"], "LevelFailTimeout");
    EXPECT_EQ(Params(lines[0])["level_id"], 8);
}

TEST_F(TAAdSyncDailyTest, ARewardedVideoSendsItsRewardThenTheAdEvent) {
    size_t from = Mark();
    RewardedAdRewardTrackEvent r;
    r.From = RewardedAdFrom::OutOfTime;
    r.RewardCash = 40;
    r.Trigger();
    Strings names;
    // No event name is given, so the list holds every tracked event in sending order, and an extra
    // one would fail the test.
    for (const Json& line : Calls("ThinkingAnalytics", "Track", {}, from)) names.push_back(line["name"]);
    EXPECT_EQ(names, (Strings{"cash_get", "ad_rewarded"}));
    auto ad = TA("ad_rewarded", from);
    ASSERT_EQ(ad.size(), 1u);
    EXPECT_EQ(Params(ad[0])["ad_rewarded_from"], "OutOfTime");
    EXPECT_EQ(Params(ad[0])["level_kind"], "None");
    // The source of the ad is used twice: as ad_rewarded_from in the ad event and as param in the
    // coin event.
    EXPECT_EQ(Params(TA("cash_get", from)[0])["param"], "OutOfTime");
}

TEST_F(TAAdSyncDailyTest, AdRevenueSkipsBannersAndSendsTheImpressionsKeys) {
    size_t from = Mark();
    // Both spellings have to be recognised as a banner; an exact match on one of them would let
    // the other through.
    for (const char* unit : {"banner", "Banner"}) {
        AdImpressionDataTrackEvent banner;
        banner.Data = {{"adUnit", unit}, {"revenue", 0.01}};
        banner.Trigger();
    }
    EXPECT_TRUE(TA("ad_revenue", from).empty());

    AdImpressionDataTrackEvent video;
    video.Data = {{"adUnit", "rewarded_video"}, {"adNetwork", "net"}, {"instanceName", "i1"},
                  {"country", "DE"},            {"revenue", 0.02},    {"segmentName", ""}};
    video.Trigger();
    auto lines = TA("ad_revenue", from);
    ASSERT_EQ(lines.size(), 1u);
    // The key order belongs to the tracker, not to the data: adUnit is first in the data above,
    // while ad_unit follows the revenue and the instance name.
    EXPECT_EQ(ParamNames(lines[0]), (Strings{"level_id", "playing_level_id", "level_diff", "ad_revenue",
                                             "ad_instance_name", "ad_unit", "ad_network", "ad_country"}))
        << "absent keys and an empty segment are left out";
    EXPECT_EQ(Params(lines[0])["ad_revenue"], 0.02);
    EXPECT_EQ(Params(lines[0])["level_id"], 8);
}

TEST_F(TAAdSyncDailyTest, SyncEventsNameTheAccountType) {
    size_t from = Mark();
    SyncSaveTrackEvent save;
    save.IsSucc = true;
    save.SyncAccountType = SocialType::Facebook;
    save.Trigger();
    // IsSucc is not set on this record, so the expected false is its default.
    SyncLoadTrackEvent load;
    load.SyncAccountType = SocialType::Apple;
    load.Trigger();
    // at(0) throws when the event is missing, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(Params(TA("sync_save", from).at(0)), (Json{{"is_succ", true}, {"sync_account_type", "Facebook"}}));
    EXPECT_EQ(Params(TA("sync_load", from).at(0)), (Json{{"is_succ", false}, {"sync_account_type", "Apple"}}));
}

TEST_F(TAAdSyncDailyTest, TheVideoClickRepeatsTheLastOpensTrackId) {
    size_t from = Mark();
    DailyRewardRVClickTrackEvent().Trigger();
    auto early = TA("daily_reward_rv_click", from);
    ASSERT_EQ(early.size(), 1u) << "a click without an open does not fail the caller";
    // With no open to refer to, the click is still sent, but its line has no params at all.
    EXPECT_FALSE(early[0].contains("params"));

    DailyRewardOpenTrackEvent open;
    open.IsHaveRVDoubleButton = true;
    open.DailyBonusId = 3;
    open.Trigger();
    // The same record is triggered twice and makes two events. The click below has to refer to the
    // second one, opens[1].
    open.Trigger();
    DailyRewardRVClickTrackEvent().Trigger();
    auto opens = TA("daily_reward_open", from);
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(ParamNames(opens[1]),
              (Strings{"daily_reward_track_id", "level_id", "is_have_rv_double_button", "daily_bonus_id"}));
    const int id = Params(opens[1])["daily_reward_track_id"];
    // The id has seven digits, from 1000000 to 9999999.
    EXPECT_GE(id, 1000000);
    EXPECT_LT(id, 10000000);
    auto click = TA("daily_reward_rv_click", from);
    ASSERT_EQ(click.size(), 2u);
    // Index 1, because the early click is still within the mark. The click record sets neither
    // value, so the track id and the bonus id 3 both come from the remembered open.
    EXPECT_EQ(Params(click[1])["daily_reward_track_id"], id);
    EXPECT_EQ(Params(click[1])["daily_bonus_id"], 3);
}

} // namespace
