// The Firebase trackers as read from the events file: level events and crash keys, purchase
// earnings, screens and the user properties.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsTestSupport.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/records/PlayerStatLogic.h"
#include "play/ctrl/GameCtrl.h"

using AnalyticsTest::Json;
using Strings = std::vector<std::string>;

namespace {

// Triggers track events as the game would and checks what the Firebase trackers make of them:
// analytics events, user properties and crash keys. Most events carry little data themselves, so
// the tests first set the shared records and GameCtrl, then trigger, then read the lines recorded
// after a Mark. The player statistics run next to the trackers and change the same records, which
// makes the order of the two matter for the expected counts.
class FirebaseTrackersTest : public AnalyticsTest::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The statistics are set up ahead of the trackers. The user-property test expects counts
        // that already include the event being reported, such as 4 shown interstitials going out
        // as 5.
        statistics.Init();
        StartTrackers();
    }
    /// "name=value" of each user property set from `from` on.
    Strings Properties(size_t from) const {
        Strings out;
        for (const Json& line : Calls("FirebaseAnalytics", "SetUserProperty", {}, from))
            out.push_back(line["name"].get<std::string>() + "=" + Params(line)["value"].get<std::string>());
        return out;
    }
    Json CrashKey(const std::string& key, size_t from) const {
        auto lines = Calls("FirebaseCrashlytics", "SetCustomKey", key, from);
        // The last write wins, as a key may be set several times after the mark. With no write the
        // result is a null Json, which equals no string, so the comparison fails without reading
        // an empty list.
        return lines.empty() ? Json() : Params(lines.back())["value"];
    }
    PlayerStatLogic statistics;
};

TEST_F(FirebaseTrackersTest, WinningLevelTwelveSendsTheLevelEndAndClearsTheCrashKeys) {
    // The level events have no level number set on them; the 12 in the crash key and in level_end
    // comes from here.
    GameCtrl::Instance().PlayingLevel = 12;
    size_t from = Mark();
    LevelStartTrackEvent().Trigger();
    EXPECT_EQ(CrashKey("Level", from), "12");
    EXPECT_EQ(CrashKey("LevelMd5", from), "c20ad4d76fe97759aa27a0c99bff6710");
    LevelFailTimeoutTrackEvent().Trigger();
    EXPECT_TRUE(Calls("FirebaseCrashlytics", "SetCustomKey", {}, Mark()).empty()) << "a failure keeps the keys";

    from = Mark();
    LevelSuccTrackEvent().Trigger();
    auto ends = Calls("FirebaseAnalytics", "LogEvent", "level_end", from);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ParamNames(ends[0]), (Strings{"success", "level", "level_name", "type", "levelMd5"}));
    EXPECT_EQ(Params(ends[0]), (Json{{"success", 1}, {"level", 12}, {"level_name", "level_12"}, {"type", "Regular"},
                                     {"levelMd5", "c20ad4d76fe97759aa27a0c99bff6710"}}));
    // Json treats 12 and 12.0 as equal, so the recorded type needs a check of its own.
    EXPECT_EQ(TypeOf(ends[0], "level"), "integer");
    // One win reaches four services, and the order counts: level_end goes out before the crash
    // keys are cleared. A tracker added or moved changes this list.
    EXPECT_EQ(Summary(from), (Strings{"FirebaseAnalytics LogEvent level_end", "FirebaseCrashlytics SetCustomKey Level",
                                      "FirebaseCrashlytics SetCustomKey LevelMd5", "ThinkingAnalytics Track level_succ",
                                      "AppsFlyer sendEvent af_level_complete"}));
    EXPECT_EQ(CrashKey("Level", from), "0");
    EXPECT_EQ(CrashKey("LevelMd5", from), "");

    // A new start fills the crash keys again so that the quit has something to clear. The mark
    // comes after it, which keeps the start's own writes out of view.
    LevelStartTrackEvent().Trigger();
    from = Mark();
    LevelQuitTrackEvent().Trigger();
    EXPECT_EQ(CrashKey("Level", from), "0") << "a quit clears the keys too";
    EXPECT_EQ(CrashKey("LevelMd5", from), "");
}

TEST_F(FirebaseTrackersTest, APackPurchaseSendsOneEarnEventPerFilledAmountWithTheBalancesAfterIt) {
    PlayerData& player = *DataMng::Instance().PlayerData;
    player.Level = 7;
    player.Cash = 1000;
    player.HintNum(2);
    // The purchase flow credits the pack before it reports it.
    player.Cash += 500;
    player.HintNum(player.HintNum() + 3);
    IAPBuySuccTrackEvent buy;
    buy.Name = "pack2";
    buy.RewardCash = 500;
    buy.HintNum = 3;
    buy.UndoNum = 2;
    buy.Price = 4.99f;
    const size_t from = Mark();
    buy.Trigger();
    auto earns = Calls("FirebaseAnalytics", "LogEvent", "earn_virtual_currency", from);
    // Cash and hints each give an event. UndoNum is filled as well, but no event is expected for
    // it.
    ASSERT_EQ(earns.size(), 2u);
    EXPECT_EQ(ParamNames(earns[0]),
              (Strings{"virtual_currency_name", "value", "type", "param", "level", "afterCash", "playingLevel"}));
    // The balance is sent as it stands: 1000 + 500 = 1500 cash here, and 2 + 3 = 5 hints in the
    // next event. Adding the reward again in the tracker would report 2000 and 8.
    EXPECT_EQ(Params(earns[0]), (Json{{"virtual_currency_name", "cash"}, {"value", 500}, {"type", "iap"}, {"param", "pack2"},
                                      {"level", 7}, {"afterCash", 1500}, {"playingLevel", 0}}));
    // An item names itself with item_name and afterNum where cash uses virtual_currency_name and
    // afterCash, and it carries no param.
    EXPECT_EQ(Params(earns[1]), (Json{{"item_name", "Hint"}, {"value", 3}, {"type", "iap"}, {"level", 7}, {"afterNum", 5},
                                      {"playingLevel", 0}}));
    EXPECT_EQ(Properties(from), (Strings{"Dollar=4.99"}));
}

TEST_F(FirebaseTrackersTest, APurchaseOfUndosOnlySendsNoEventButUpdatesTheDollarTotal) {
    DataMng::Instance().StatData->Dollar = 2.5f;
    IAPBuySuccTrackEvent buy;
    buy.Name = "undo";
    buy.UndoNum = 5;
    buy.AddTimeTime = 30;
    buy.Price = 1.99f;
    const size_t from = Mark();
    buy.Trigger();
    EXPECT_TRUE(Calls("FirebaseAnalytics", "LogEvent", {}, from).empty());
    // The total already includes this purchase: 2.5 + 1.99 = 4.49, sent as short text without
    // float noise.
    EXPECT_EQ(Properties(from), (Strings{"Dollar=4.49"}));
}

TEST_F(FirebaseTrackersTest, OpeningTheShopLogsTheScreenSendsTheScreenViewAndSetsTheCrashKey) {
    const size_t from = Mark();
    ScreenTrackEvent screen;
    screen.Name = "ShopUI";
    screen.Trigger();
    EXPECT_TRUE(log.Contains("ScreenName: ShopUI"));
    auto views = Calls("FirebaseAnalytics", "LogEvent", "screen_view", from);
    ASSERT_EQ(views.size(), 1u);
    // The event has a single name, and it fills both the screen name and the screen class.
    EXPECT_EQ(Params(views[0]), (Json{{"screen_name", "ShopUI"}, {"screen_class", "ShopUI"}}));
    EXPECT_EQ(CrashKey("ScreenName", from), "ShopUI");
}

TEST_F(FirebaseTrackersTest, UserPropertiesFollowTheRecordsAndTheStatistics) {
    StatData& stat = *DataMng::Instance().StatData;
    stat.StormNum = 3;
    stat.ShowInterstitialAdNum = 4;
    size_t from = Mark();
    InterstitialAdTrackEvent hidden;
    hidden.IsShow = false;
    hidden.Trigger();
    // Looks at the lines of all services, not just the user properties.
    EXPECT_TRUE(Lines(from).empty()) << "an interstitial not shown changes nothing";

    InterstitialAdTrackEvent shown;
    shown.IsShow = true;
    shown.Trigger();
    StormTrackEvent().Trigger();
    SetRatedTrackEvent rated;
    rated.IsRated = true;
    rated.Trigger();
    // The level-up event carries no level, so the record has to be changed before the trigger.
    DataMng::Instance().PlayerData->Level = 10;
    LevelUpTrackEvent().Trigger();
    // The storm count goes out under the name StorageNum: StormNum 3 plus this use gives 4.
    // Renaming either side would break the link between record and property.
    EXPECT_EQ(Properties(from), (Strings{"ShowInterstitialAdNum=5", "StorageNum=4", "IsRated=True", "Level=10"}));

    from = Mark();
    stat.Dollar = 12.5f;
    PlayerInitTrackEvent().Trigger();
    // Player init sends the full set in this fixed order. IsRated is False although the event
    // above said True, because that event leaves the value read here unchanged. The notification
    // flag is taken from the settings, so the test does not depend on their default.
    EXPECT_EQ(Properties(from), (Strings{"Level=10", "IsBought=False", "IsRemoveAd=False", "IsRated=False",
                                         "IsNotification=" + std::string(DataMng::Instance().SettingData->Notification() ? "True" : "False"),
                                         "Dollar=12.5", "ShowInterstitialAdNum=5", "FinishRewardedAdNum=0", "ShuffleNum=0",
                                         "HintNum=0", "FreezeNum=0", "AddTimeNum=0", "StorageNum=4"}));
}

} // namespace
