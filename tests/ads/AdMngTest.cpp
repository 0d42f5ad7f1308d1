// The facade: the back-end it chooses, what it passes on, and a second Init.
#include <gtest/gtest.h>

#include "AdTestFixture.h"
#include "ads/AdMob.h"
#include "ads/HybridAd.h"
#include "ads/ISSDK.h"
#include "core/track/AppTrackEvents.h"
#include "shell/GameStart.h"

namespace {

using namespace Orvane::Ad;

// Checks the ad facade through the fixture's SDK, network and log objects: which back-end a
// configuration gives, which flags and user id reach it, how banner records are fetched and what a
// second Init leaves behind. The tests share the facade from AdMng::Instance() and call Init
// themselves, except where the state before it is the subject. Time moves only by the fixture's
// Seconds and Frames.
class AdMngTest : public AdTest::AdFixture {};

TEST_F(AdMngTest, TheStoreConfigurationChoosesTheBackEnd) {
    // The build's own configuration has banner units: the hybrid.
    auto hybrid = AdMng::CreateAd(IsConfig(), GameStart::GetAdMobConfig());
    // The cast gives null for another type, so this checks which back-end was built.
    ASSERT_TRUE(dynamic_cast<HybridAd*>(hybrid.get()));
    // An AdMobConfig with no banner units leaves the mediation back-end on its own.
    auto alone = AdMng::CreateAd(IsConfig(), AdMobConfig{});
    ASSERT_TRUE(dynamic_cast<ISSDK*>(alone.get()));
    // No value at all: this back-end keeps no banner records, unlike the hybrid, which returns a
    // list even when it is empty.
    EXPECT_FALSE(alone->FetchAndResetRecords().has_value());
    for (IAdInterface* ad : {hybrid.get(), alone.get()}) {
        EXPECT_TRUE(ad->IsInit());
        EXPECT_FALSE(ad->IsHighValueRewardedAvailable());
    }
}

TEST_F(AdMngTest, OnlyAMediationBackEndChosenAloneGetsTheFacadesFlags) {
    AdMng& mng = AdMng::Instance();
    mng.Init("player-7", IsConfig(), AdMobConfig{});
    auto* alone = dynamic_cast<ISSDK*>(mng.ad.get());
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->initBanner && alone->initInterstitial && alone->initRewarded);
    EXPECT_EQ(is->userId, "player-7");

    // The second Init replaces mng.ad, so `alone` must not be used from here on.
    mng.Init("player-7", IsConfig(), BannerConfig(5));
    auto* hybrid = dynamic_cast<HybridAd*>(mng.ad.get());
    ASSERT_TRUE(hybrid);
    auto* inner = dynamic_cast<ISSDK*>(hybrid->ISSDK.get());
    ASSERT_TRUE(inner);
    // Inside the hybrid the mediation part leaves banners alone, while the other two formats stay
    // on.
    EXPECT_FALSE(inner->initBanner);
    EXPECT_TRUE(inner->initInterstitial && inner->initRewarded);
    EXPECT_FALSE(mng.IsHighValueRewardedAvailable());
}

TEST_F(AdMngTest, TwoFetchesInARowWithTheHybridTheSecondIsEmpty) {
    AdMng& mng = AdMng::Instance();
    mng.Init("p", IsConfig(), BannerConfig(2));
    Seconds(3);
    mng.ShowBanner();
    Frames(2);
    auto first = mng.FetchAndResetRecords();
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ((*first)[0], (BannerRecord{"unit-banner-1", "level_1"}));
    auto second = mng.FetchAndResetRecords();
    // The first fetch emptied the list, but the hybrid still returns one: "nothing new" differs
    // from "no records kept".
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->empty());
    EXPECT_TRUE(log.Contains("AdMng ShowBanner"));
}

TEST_F(AdMngTest, FocusEventsPauseAndResumeTheSdkOnceEachAlsoAfterASecondInit) {
    AdMng& mng = AdMng::Instance();
    size_t firstViews = 0;
    for (int init = 1; init <= 2; ++init) {
        SCOPED_TRACE(init);
        // Overwritten in each round, so after the loop it holds the number of views made before
        // the second Init.
        firstViews = net->views.size();
        mng.Init("p", IsConfig(), BannerConfig(3));
        Frames(3);
        // The counters run on across both rounds, so only the differences are compared. In round 2
        // a first back-end still listening would make them 2.
        const int paused = is->pauseCount, resumed = is->resumeCount;
        Orvane::Track::EnterBackgroundTrackEvent().Trigger();
        Orvane::Track::EnterForegroundTrackEvent().Trigger();
        EXPECT_EQ(is->pauseCount - paused, 1);
        EXPECT_EQ(is->resumeCount - resumed, 1);
    }
    // Only the second back-end's reload loop runs on: one pass per 60 s.
    const size_t before = log.Count("Banner auto reload");
    // Just over one 60 s period: a reload loop left over from the first Init would log a second
    // pass.
    Seconds(61);
    EXPECT_EQ(log.Count("Banner auto reload") - before, 1u);
    // The first back-end's banner views went with it; the second's three are there.
    ASSERT_GT(firstViews, 0u);
    ASSERT_EQ(net->views.size(), firstViews + 3);
    // Views are listed in order of creation: if the first Init made 3, views 0 to 2 must be
    // destroyed and 3 to 5 alive.
    for (size_t i = 0; i < net->views.size(); ++i) EXPECT_EQ(net->views[i]->destroyed, i < firstViews) << i;
}

TEST_F(AdMngTest, BeforeInitEveryShowIsFalse) {
    AdMng& mng = AdMng::Instance();
    // Needs a facade with no back-end left over from an earlier test, since the instance is
    // shared.
    EXPECT_FALSE(mng.IsInit());
    // Even with no back-end the returned task has to finish, with false, or a caller awaiting it
    // would hang.
    EXPECT_FALSE(Run(mng.ShowInterstitial()));
    EXPECT_FALSE(Run(mng.ShowRewarded()));
    EXPECT_FALSE(mng.IsRewardedAvailable());
    EXPECT_FALSE(mng.FetchAndResetRecords().has_value());
}

} // namespace
