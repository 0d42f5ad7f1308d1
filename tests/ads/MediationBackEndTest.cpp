// The mediation back-end over the local SDK: interstitial states and reloads, rewarded outcomes.
#include <gtest/gtest.h>

#include "AdTestFixture.h"
#include "ads/ISSDK.h"
#include "platform/AdOverlay.h"

namespace {

using namespace Orvane::Ad;
using Platform::LocalAdOutcome;
using Status = ISInterstitial::Status;

// Plays interstitials and rewarded videos through AdMng on the local ad SDK and checks what the
// caller gets back, when the music pauses and when the next ad is loaded. The scripts in the
// fixture's is object decide how an ad ends, so a test sets them before Init, which starts the
// loading. Shows return tasks: a refused one is complete at once, a running one ends through Run.
// The load and show counters in the same object reveal reloads that the caller does not notice.
class MediationBackEnd : public AdTest::AdFixture {
protected:
    ISSDK& Init() {
        AdMng::Instance().Init("p", IsConfig(), AdMobConfig{});
        // The cast relies on IsConfig() making AdMng choose the ISSDK back-end. AdMng keeps the
        // ownership, so the reference is good only until the back-end is replaced.
        return *dynamic_cast<ISSDK*>(AdMng::Instance().ad.get());
    }
};

TEST_F(MediationBackEnd, ALoadedInterstitialPlaysWithTheMusicPausedAndEndsTrueAfterItsClose) {
    ISSDK& sdk = Init();
    StepUntil([&] { return sdk.interstitial.IsLoaded(); }, 60);
    EXPECT_FALSE(MusicPaused());
    auto show = AdMng::Instance().ShowInterstitial();
    // The first show stays pending over these frames, so the second request below really meets an
    // ad on the screen.
    Frames(3);
    EXPECT_EQ(sdk.interstitial.status, Status::Showing);
    EXPECT_TRUE(MusicPaused());
    ASSERT_TRUE(Platform::AdOverlay::Current());
    // Another request while it is on screen: false at once, nothing more shown.
    auto second = AdMng::Instance().ShowInterstitial();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(Run(show));
    EXPECT_FALSE(MusicPaused());
    EXPECT_EQ(is->interstitialShows, 1);
    EXPECT_TRUE(log.Contains("ISInterstitial:onAdClosedEvent "));
    // The reload one second later.
    Seconds(1.2);
    // The first load and the one after the close. The 1.2 seconds leave a margin over the delay of
    // one second.
    EXPECT_EQ(is->interstitialLoads, 2);
}

TEST_F(MediationBackEnd, AShowWhileLoadingIsFalseAndItsReloadFindsTheLoadRunning) {
    ISSDK& sdk = Init();
    Frames(2);
    ASSERT_EQ(sdk.interstitial.status, Status::Loading);
    auto show = AdMng::Instance().ShowInterstitial();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.Result());
    // The refused show also plans a reload one second later. Two seconds take the test past that
    // moment, and the count of 1 shows that it started no second load.
    Seconds(2);
    EXPECT_EQ(is->interstitialLoads, 1);
    EXPECT_EQ(sdk.interstitial.status, Status::Loaded);
}

TEST_F(MediationBackEnd, AFailedShowIsFalseAndTheReloadFollows) {
    is->interstitialScript.outcome = LocalAdOutcome::ShowFailed;
    ISSDK& sdk = Init();
    StepUntil([&] { return sdk.interstitial.IsLoaded(); }, 60);
    EXPECT_FALSE(Run(AdMng::Instance().ShowInterstitial()));
    EXPECT_FALSE(MusicPaused());
    EXPECT_TRUE(log.Contains("ISInterstitial:onAdShowFailedEvent "));
    Seconds(1.2);
    EXPECT_EQ(is->interstitialLoads, 2);
}

TEST_F(MediationBackEnd, AfterALoadFailureTheNextLoadWaitsForAShowPlusOneSecond) {
    is->interstitialScript.outcome = LocalAdOutcome::NoFill;
    ISSDK& sdk = Init();
    // Half a minute without a second load shows that a failure alone does not lead to a retry.
    Seconds(30);
    EXPECT_EQ(sdk.interstitial.status, Status::None);
    EXPECT_EQ(is->interstitialLoads, 1);
    EXPECT_TRUE(log.Contains("ISInterstitial:onAdLoadFailedEvent 509 : No Fill"));
    auto show = AdMng::Instance().ShowInterstitial();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.Result());
    // The delay is bracketed: 0.8 seconds after the refused show there is still one load, at 0.8 +
    // 0.4 = 1.2 seconds there are two.
    Seconds(0.8);
    EXPECT_EQ(is->interstitialLoads, 1);
    Seconds(0.4);
    EXPECT_EQ(is->interstitialLoads, 2);
}

TEST_F(MediationBackEnd, RewardedOutcomes) {
    struct Case {
        const char* name;
        LocalAdOutcome outcome;
        int rewardFramesAfterClose;
        double rewardSecondsAfterClose;
        bool closeInOverlay;
        bool earned;
    };
    // A reward may arrive shortly after the close: three frames later it still counts, two seconds
    // later the show has already ended as not earned. Closing the overlay early gives false even
    // when the script would have let the video be watched.
    const Case cases[] = {
        {"reward then close", LocalAdOutcome::Watched, 0, 0, false, true},
        {"close without reward", LocalAdOutcome::ClosedEarly, 0, 0, false, false},
        {"reward 3 frames after close", LocalAdOutcome::Watched, 3, 0, false, true},
        {"reward 2 s after close", LocalAdOutcome::Watched, 0, 2.0, false, false},
        {"show failed", LocalAdOutcome::ShowFailed, 0, 0, false, false},
        {"closed early in the overlay", LocalAdOutcome::Watched, 0, 0, true, false},
        {"never closes until the overlay is closed", LocalAdOutcome::NeverCloses, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh state, and the script is filled in after that and before
        // Init.
        Restart();
        is->rewardedScript.outcome = c.outcome;
        is->rewardedScript.rewardFramesAfterClose = c.rewardFramesAfterClose;
        is->rewardedScript.rewardSecondsAfterClose = c.rewardSecondsAfterClose;
        Init();
        StepUntil([] { return AdMng::Instance().IsRewardedAvailable(); }, 60);
        auto show = AdMng::Instance().ShowRewarded();
        Frames(3);
        // After three frames a failed show has already given the music back, while in the other
        // cases the video is still on the screen.
        EXPECT_EQ(MusicPaused(), c.outcome != LocalAdOutcome::ShowFailed);
        if (c.closeInOverlay) {
            Seconds(1);
            ASSERT_TRUE(Platform::AdOverlay::Current());
            Platform::AdOverlay::Current()->closeButton->onClick.Invoke();
        }
        // The step limit is raised to 600, since the videos that run their full course take many
        // frames.
        EXPECT_EQ(Run(show, 600), c.earned);
        EXPECT_FALSE(MusicPaused());
        EXPECT_FALSE(Platform::AdOverlay::Current());
    }
}

TEST_F(MediationBackEnd, WithNoVideoTheShowIsFalseAtOnceAndTheMusicUntouched) {
    is->rewardedScript.outcome = LocalAdOutcome::NoFill;
    Init();
    Seconds(3);
    EXPECT_FALSE(AdMng::Instance().IsRewardedAvailable());
    auto show = AdMng::Instance().ShowRewarded();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.Result());
    EXPECT_FALSE(MusicPaused());
    // The refusal comes before the SDK is asked to show anything, which is also why the music
    // never pauses.
    EXPECT_EQ(is->rewardedShows, 0);
    EXPECT_TRUE(log.Contains("ISSDK:IsRewardedAvailable True localnet False False False"));
}

TEST_F(MediationBackEnd, AnInterstitialNeverStandsInForARewardedVideoWhileTheModeIsOff) {
    is->rewardedScript.outcome = LocalAdOutcome::NoFill;
    ISSDK& sdk = Init();
    // The interstitial has to be loaded first. Otherwise the false below could just mean that
    // there was nothing to stand in.
    StepUntil([&] { return sdk.interstitial.IsLoaded(); }, 60);
    EXPECT_FALSE(sdk.IsRewardedAvailable());
    sdk.SetInterstitialOrRV(true);
    // The local network is not one the filter names.
    EXPECT_TRUE(sdk.IsRewardedAvailable());
}

} // namespace
