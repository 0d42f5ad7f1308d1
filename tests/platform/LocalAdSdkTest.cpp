// The local ad SDK stand-ins: callbacks only at later frames, the settings that script them.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "platform/AdOverlay.h"
#include "platform/BannerSdk.h"
#include "platform/LocalAdScript.h"
#include "platform/MediationSdk.h"
#include "support/EngineTest.h"

namespace {

using Platform::LocalAdOutcome;

class LocalAdSdk : public TestSupport::EngineTest {};

TEST_F(LocalAdSdk, CallbacksArriveAtALaterFrameNeverInsideTheCall) {
    Platform::LocalMediationSdk sdk;
    std::vector<std::string> heard;
    sdk.interstitial.onAdReady.AddListener([&](Platform::MediationAdInfo) { heard.push_back("ready"); }, nullptr);
    sdk.interstitial.onAdShowFailed.AddListener(
        [&](Platform::MediationError, Platform::MediationAdInfo) { heard.push_back("show failed"); }, nullptr);
    sdk.interstitial.onAdOpened.AddListener([&](Platform::MediationAdInfo) { heard.push_back("opened"); }, nullptr);
    sdk.interstitial.onAdClosed.AddListener([&](Platform::MediationAdInfo) { heard.push_back("closed"); }, nullptr);
    int impressions = 0;
    // Adds one only for an impression with positive revenue, so the count of 1 below also proves
    // that a value was sent.
    sdk.onImpressionDataReady.AddListener([&](Platform::MediationImpressionData d) { impressions += d.revenue > 0; }, nullptr);

    // A show without a loaded ad fails, yet the failure too is heard only after the next frame.
    sdk.ShowInterstitial(); // nothing loaded
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"show failed"}));
    sdk.LoadInterstitial();
    // The default fill time of one second is 30 frames: 29 are too few, and the two that follow go
    // past it.
    Frames(29);
    EXPECT_EQ(heard.size(), 1u) << "the fill takes a second";
    Frames(2);
    EXPECT_EQ(heard.back(), "ready");
    sdk.ShowInterstitial();
    EXPECT_EQ(heard.back(), "ready");
    Frames(2);
    EXPECT_EQ(heard.back(), "opened");
    ASSERT_TRUE(Platform::AdOverlay::Current());
    // The countdown starts at the default interstitial length of 3 seconds.
    EXPECT_EQ(Platform::AdOverlay::Current()->CountdownText(), "3");
    // Three seconds are 90 frames; two more leave room for the closing callback.
    Frames(92);
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_EQ(impressions, 1);
    EXPECT_FALSE(Platform::AdOverlay::Current());
    EXPECT_TRUE(log.Contains("LocalMediationSdk ShowInterstitial"));
}

TEST_F(LocalAdSdk, ShowsCountRealTimeNotGameTime) {
    Platform::LocalMediationSdk sdk;
    bool closed = false;
    sdk.rewarded.onAdClosed.AddListener([&](Platform::MediationAdInfo) { closed = true; }, nullptr);
    // No load call follows: Init alone leads to a rewarded ad being available once the fill second
    // has passed.
    sdk.Init("key");
    Frames(32);
    ASSERT_TRUE(sdk.IsRewardedVideoAvailable());
    // A time scale of 0 stops game time, so a show that counted it would never close. The 155
    // frames below cover the default 5 seconds and five frames more.
    Engine::Time::setTimeScale(0);
    sdk.ShowRewardedVideo();
    Frames(5 * 30 + 5);
    EXPECT_TRUE(closed);
}

TEST_F(LocalAdSdk, ABannerViewReportsItsLoadAndItsPaidValueOncePerCreative) {
    Platform::LocalBannerSdk sdk;
    auto view = sdk.CreateBannerView("u1", {320, 50}, 5000, 5000);
    int loaded = 0, paid = 0;
    view->onBannerAdLoaded.AddListener([&] { ++loaded; }, nullptr);
    view->onAdPaid.AddListener([&](Platform::BannerSdkAdValue) { ++paid; }, nullptr);
    view->LoadAd({{"game"}});
    EXPECT_EQ(loaded, 0);
    Frames(32);
    EXPECT_EQ(loaded, 1);
    // Showing the same creative again after hiding it must not pay a second time.
    view->Show();
    view->Hide();
    view->Show();
    Frames(2);
    EXPECT_EQ(paid, 1);
}

TEST_F(LocalAdSdk, TheSettingsScriptTheStandIns) {
    auto read = [](const char* text) { return Platform::ParseLocalAdScript(nlohmann::json::parse(text)); };
    // A JSON null stands for settings that are absent and gives the defaults, not an error.
    Platform::LocalAdScript defaults = read("null");
    EXPECT_EQ(defaults.fillSeconds, 1.0);
    EXPECT_EQ(defaults.interstitialSeconds, 3.0);
    EXPECT_EQ(defaults.rewardedSeconds, 5.0);
    EXPECT_EQ(defaults.outcome, LocalAdOutcome::Watched);
    Platform::LocalAdScript s = read(R"({"FillSeconds": 0.5, "RewardedSeconds": 2, "Outcome": "no fill"})");
    EXPECT_EQ(s.fillSeconds, 0.5);
    EXPECT_EQ(s.rewardedSeconds, 2.0);
    // A key left out keeps its default even when others are set.
    EXPECT_EQ(s.interstitialSeconds, 3.0);
    EXPECT_EQ(s.outcome, LocalAdOutcome::NoFill);
    // Sends each outcome through its text and back, so ToString and the parser cannot drift apart
    // unnoticed.
    for (LocalAdOutcome o : {LocalAdOutcome::LoadError, LocalAdOutcome::ShowFailed, LocalAdOutcome::ClosedEarly,
                             LocalAdOutcome::NeverCloses})
        EXPECT_EQ(Platform::ParseLocalAdScript({{"Outcome", Platform::ToString(o)}}).outcome, o);

    struct Bad {
        const char* json;
        // The settings path that the error message must contain, so that whoever edits the
        // settings can find the wrong entry.
        const char* names;
    };
    // The array is refused as a whole and so names only the section. The text "5" is not converted
    // to a number, and 1e9 seconds is over the accepted range.
    for (Bad b : {Bad{R"([1])", "Ads/Local"}, Bad{R"({"Outcome": "won"})", "Ads/Local/Outcome"},
                  Bad{R"({"Outcome": 1})", "Ads/Local/Outcome"}, Bad{R"({"FillSeconds": -1})", "Ads/Local/FillSeconds"},
                  Bad{R"({"RewardedSeconds": "5"})", "Ads/Local/RewardedSeconds"},
                  Bad{R"({"InterstitialSeconds": 1e9})", "Ads/Local/InterstitialSeconds"}}) {
        SCOPED_TRACE(b.json);
        try {
            read(b.json);
            // Reached only when the parser returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(b.names), std::string::npos) << e.what();
        }
    }
}

} // namespace
