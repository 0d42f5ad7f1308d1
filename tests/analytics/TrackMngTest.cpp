// The tracker registry: start order and conditions, order on the bus, restarts, record checks and
// the guard around tracker faults.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsTestSupport.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "data/records/DataMng.h"
#include "platform/AppsFlyerPort.h"

using AnalyticsTest::Json;
using Orvane::Track::TrackEventMng;
using Strings = std::vector<std::string>;

namespace {

// Adds nothing to the shared fixture but its own suite name; helpers such as StartTrackers, Mark,
// Summary and Calls are inherited.
class TrackMngTest : public AnalyticsTest::AnalyticsFixture {};

/// The lines of an "AppOpen"; the first of a run also registers the app-end event.
Strings AppOpenLines(bool firstOfRun) {
    // The id is read from the live player record when the list is built, so the expected Identify
    // line follows the record in use at that moment.
    Strings lines = {"FirebaseAnalytics LogEvent app_open", "FirebaseCrashlytics SetCustomKey TableGroup",
                     "Facebook ActivateApp", "ThinkingAnalytics Identify " + DataMng::Instance().PlayerData->Id(),
                     "ThinkingAnalytics UserSet"};
    // The position matters, because the tests compare the whole list in order: eight lines for the
    // first open of a run, seven for a later one.
    if (firstOfRun) lines.push_back("ThinkingAnalytics EnableAppEnd ta_app_end");
    lines.push_back("AppsFlyer setCustomerUserId");
    lines.push_back("AppsFlyer sendEvent af_login");
    return lines;
}

TEST_F(TrackMngTest, AppOpenReachesTheTrackersInStartOrderAfterTheHighListenersAndOnceAfterARestart) {
    StartTrackers();
    // No mark can reach SIZE_MAX, so the comparison below also fails if the listener never runs.
    size_t seenByStatistics = SIZE_MAX;
    // Added after the trackers have started, so running before them can only come from its
    // priority and not from the order of adding.
    TrackEventMng::Instance().AddEventListener(
        TrackEventType::AppOpen, Orvane::Track::TrackEventListener(this, [&](const Orvane::Track::TrackEvent&) {
            seenByStatistics = Mark();
        }),
        TrackEventMng::Priority::High);
    size_t from = Mark();
    AppOpenTrackEvent().Trigger();
    EXPECT_EQ(seenByStatistics, from) << "the High listener runs before every tracker";
    EXPECT_EQ(Summary(from), AppOpenLines(true));

    // A second start without clearing the bus adds no listener; a restart clears it first.
    TrackMng::Instance().Init();
    Frame();
    // Marked again after the frame, so that anything the second Init records stays out of the
    // comparison.
    from = Mark();
    AppOpenTrackEvent().Trigger();
    // Seven lines and not fourteen: a second set of tracker listeners would have doubled them.
    EXPECT_EQ(Summary(from), AppOpenLines(false));

    // Clearing the bus also drops the High listener above, which refers to a local of this test.
    TrackEventMng::Instance().RemoveAllEventListener();
    StartTrackers();
    from = Mark();
    AppOpenTrackEvent().Trigger();
    // Still the short list: the app-end registration belongs to the run and is not repeated when
    // the trackers are started again.
    EXPECT_EQ(Summary(from), AppOpenLines(false));
}

TEST_F(TrackMngTest, AnAmazonBuildReachesNoFirebaseOrCrashHandlerAndSendsNoUserProperty) {
    // The store is set before the trackers start, so that their start conditions already see
    // Amazon.
    SetStore("Amazon");
    StartTrackers();
    DataMng::Instance().PlayerData->Level = 10;
    const size_t from = Mark();
    ScreenTrackEvent screen;
    screen.Name = "ShopUI";
    screen.Trigger();
    LevelStartTrackEvent().Trigger();
    LevelSuccTrackEvent().Trigger();
    LevelUpTrackEvent().Trigger();
    PlayerInitTrackEvent().Trigger();
    AppOpenTrackEvent().Trigger();
    Frames(2);
    // rfind with position 0 is a prefix test: it catches both FirebaseAnalytics and
    // FirebaseCrashlytics lines, and so user properties as well, but not a line that merely
    // mentions Firebase further on.
    for (const std::string& line : Summary(from)) EXPECT_EQ(line.rfind("Firebase", 0), std::string::npos) << line;
    // The loop above would also pass if nothing had been sent at all; these counts show that the
    // other trackers did receive the events.
    EXPECT_EQ(Calls("AppsFlyer", "sendEvent", "af_level_complete", from).size(), 1u);
    EXPECT_EQ(Calls("AppsFlyer", "sendEvent", "af_login", from).size(), 1u);
    EXPECT_EQ(Calls("Facebook", "LogAppEvent", "fb_mobile_level_achieved", from).size(), 1u);
    EXPECT_EQ(Calls("Facebook", "ActivateApp", {}, from).size(), 1u);
}

TEST_F(TrackMngTest, ARecordOfTheWrongClassIsLoggedAndSendsNothing) {
    StartTrackers();
    // `errors` are searched for in the log, while `sent` is compared as a complete, ordered list,
    // so an empty one means that no service call may be made.
    struct Case {
        std::string_view type;
        Strings errors;
        Strings sent; // by handlers that read only saved records
    };
    const Case cases[] = {
        {TrackEventType::Screen, {"OnScreen Error Type:Screen"}, {}},
        {TrackEventType::IAPBuySucc,
         {"onIAPBuySucc Error Type:IAPBuySucc"},
         {"FirebaseAnalytics SetUserProperty Dollar", "ThinkingAnalytics UserSet"}},
        {TrackEventType::InterstitialAd, {"OnInterstitialAd Error Type:InterstitialAd"}, {}},
        {TrackEventType::SetBought, {"OnSetBought Error Type:SetBought"}, {}},
        {TrackEventType::SetRemoveAd, {"OnSetRemoveAd Error Type:SetRemoveAd"}, {}},
        {TrackEventType::SetRated, {"OnSetRated Error Type:SetRated"}, {}},
        {TrackEventType::SetNotification, {"OnSetNotification Error Type:SetNotification"}, {}},
        // The device is identified and the install sent before the record class is checked.
        {TrackEventType::PlayerInit,
         {"OnPlayerInit Error Type:PlayerInit"},
         {"ThinkingAnalytics Identify " + DataMng::Instance().PlayerData->Id(), "ThinkingAnalytics UserSet",
          "ThinkingAnalytics EnableAppEnd ta_app_end", "ThinkingAnalytics Track app_install"}},
        {TrackEventType::RewardedAd, {"OnRewardedAd Error Type:RewardedAd"}, {}},
        {TrackEventType::RewardedAdReward, {"onRewardedAdReward Error Type:RewardedAdReward"},
         {"FirebaseAnalytics SetUserProperty FinishRewardedAdNum"}},
    };
    for (const Case& c : cases) {
        log.Clear();
        // The log and the recorded service calls are separate: the first is cleared for the case,
        // the second is cut off by this mark.
        const size_t from = Mark();
        // A bare base record carries the type string but is not an object of the class that the
        // type's handlers expect, which is what leads them to their error branch.
        Orvane::Track::TrackEvent(c.type).Trigger();
        for (const std::string& error : c.errors) EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, error)) << c.type;
        EXPECT_EQ(Summary(from), c.sent) << c.type;
    }
}

/// An attribution service whose events fail.
class FailingAppsFlyer : public Platform::AppsFlyer::LocalAppsFlyer {
public:
    // Replaces just the sending of events; the rest of the local service still works. The event
    // name in the message lets the test tell which send failed.
    void sendEvent(const std::string& name, const Platform::AppsFlyer::EventValues&) override {
        throw std::runtime_error("send failed: " + name);
    }
};

TEST_F(TrackMngTest, AFailingHandlerLeavesTheTriggeringCodeAndTheOtherListenersRunning) {
    // Installed before the start, so that the trackers meet the failing service from their first
    // event on.
    Platform::AppsFlyer::Install(std::make_unique<FailingAppsFlyer>());
    StartTrackers();
    int laterListener = 0;
    TrackEventMng::Instance().AddEventListener(
        TrackEventType::LevelSucc,
        Orvane::Track::TrackEventListener(this, [&](const Orvane::Track::TrackEvent&) { ++laterListener; }));
    const size_t from = Mark();
    // Two rounds are needed: the second shows that the listeners are still attached after the
    // first failure, and that the failure is not logged again.
    for (int i = 0; i < 2; ++i) EXPECT_NO_THROW(LevelSuccTrackEvent().Trigger());
    EXPECT_EQ(laterListener, 2);
    EXPECT_EQ(Calls("FirebaseAnalytics", "LogEvent", "level_end", from).size(), 2u);
    EXPECT_EQ(Calls("FirebaseCrashlytics", "SetCustomKey", "Level", from).size(), 2u);
    EXPECT_EQ(log.Count("AppsFlyerTracker failed on \"LevelSucc\": send failed: af_level_complete"), 1u)
        << "logged once per tracker and record type";
    EXPECT_NO_THROW(AppOpenTrackEvent().Trigger());
    // A new record type gets its own log line, although the same tracker has already been reported
    // for LevelSucc.
    EXPECT_EQ(log.Count("AppsFlyerTracker failed on \"AppOpen\""), 1u);
}

} // namespace
