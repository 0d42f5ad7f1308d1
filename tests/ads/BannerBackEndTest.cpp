// The banner back-end over the local SDK: the banner on screen, its records, the reload loop and
// the full-screen units.
#include <gtest/gtest.h>

#include "AdTestFixture.h"
#include "ads/AdMob.h"
#include "engine/Time.h"

namespace {

using namespace Orvane::Ad;
using Platform::LocalAdOutcome;

class BannerBackEnd : public AdTest::AdFixture {
protected:
    /// An AdMob over five banner units, initialised for banners.
    AdMob& Banners(int units = 5) {
        adMob = std::make_unique<AdMob>(BannerConfig(units));
        adMob->Init(true, false, false, "p");
        return *adMob;
    }
    void Script(int unit, LocalAdOutcome outcome) { net->unitScripts["unit-banner-" + std::to_string(unit)].outcome = outcome; }
    Platform::LocalBannerView* View(int unit) { return net->View("unit-banner-" + std::to_string(unit)); }
    AdMobBanner* Unit(int unit) { return adMob->bannerMng.ads[unit - 1].get(); }
    AdMobBanner* OnScreen() { return adMob->bannerMng.curAd; }
    std::unique_ptr<AdMob> adMob;
};

TEST_F(BannerBackEnd, TheBestLoadedUnitIsOnScreenAndTheOthersAreParked) {
    AdMob& ad = Banners();
    Script(1, LocalAdOutcome::NoFill);
    ad.ShowBanner();
    Frames(2);
    EXPECT_EQ(OnScreen(), nullptr);
    // Unit 1 fails; unit 2 is shown in the frame its loaded callback arrives.
    StepUntil([&] { return Unit(2)->IsAvailable(); }, 120);
    EXPECT_EQ(OnScreen(), Unit(2));
    EXPECT_TRUE(View(2)->visible && View(2)->atBottom);

    // Unit 1 loading later replaces unit 2.
    Script(1, LocalAdOutcome::Watched);
    ad.bannerMng.ReloadAllAds();
    StepUntil([&] { return Unit(1)->IsAvailable(); }, 120);
    EXPECT_EQ(OnScreen(), Unit(1));
    // Never the reverse: a new creative in unit 2 leaves unit 1 on screen.
    net->Refresh("unit-banner-2", true);
    Frames(3);
    EXPECT_EQ(OnScreen(), Unit(1));

    Seconds(5);
    for (int unit = 2; unit <= 5; ++unit) {
        SCOPED_TRACE(unit);
        ASSERT_TRUE(View(unit));
        EXPECT_FALSE(View(unit)->visible);
        EXPECT_EQ(View(unit)->x, 5000);
        EXPECT_EQ(View(unit)->y, 5000);
    }
    // The view is as wide as the safe area in points.
    EXPECT_GT(View(1)->size.width, 0);

    // The banner on screen fails a refresh: the next loaded unit replaces it.
    net->Refresh("unit-banner-1", false);
    Frames(3);
    EXPECT_EQ(Unit(1)->status, AdMobBanner::Status::None);
    EXPECT_EQ(OnScreen(), Unit(2));
    EXPECT_EQ(View(1)->x, 5000);
}

TEST_F(BannerBackEnd, OneRecordPerCreativeShownWithTheUnitsLevelName) {
    AdMob& ad = Banners();
    Seconds(6);
    for (int unit = 1; unit <= 5; ++unit) EXPECT_EQ(Unit(unit)->GetLevelName(), "level_" + std::to_string(unit));
    ad.ShowBanner();
    ad.HideBanner();
    EXPECT_EQ(View(1)->x, 5000);
    ad.ShowBanner();
    auto records = ad.FetchAndResetRecords();
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0], (BannerRecord{"unit-banner-1", "level_1"}));
    EXPECT_EQ(log.Count("AdMobBannerMng ReportBannerRecord: OnShown"), 1u);
    // A new creative in the same view is recorded again when shown.
    net->Refresh("unit-banner-1", true);
    Frames(3);
    records = ad.FetchAndResetRecords();
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0].LevelName, "level_1");
    EXPECT_TRUE(ad.FetchAndResetRecords()->empty());
}

TEST_F(BannerBackEnd, TheReloadLoopCountsScaledTime) {
    AdMob& ad = Banners();
    Frames(3);
    ASSERT_EQ(ad.bannerMng.reloadPasses, 1);
    Engine::Time::setTimeScale(0);
    Seconds(120);
    EXPECT_EQ(ad.bannerMng.reloadPasses, 1);
    Engine::Time::setTimeScale(1);
    Seconds(61);
    EXPECT_EQ(ad.bannerMng.reloadPasses, 2);
    // Loaded units are not loaded again by a pass.
    EXPECT_EQ(net->loadRequests, 5);
}

TEST_F(BannerBackEnd, FullScreenUnitsWithEmptyListsShowNothing) {
    AdMob ad(AdMobConfig{});
    ad.Init(false, true, true, "p");
    Seconds(2);
    EXPECT_FALSE(Run(ad.ShowInterstitial()));
    EXPECT_FALSE(Run(ad.ShowRewarded()));
    EXPECT_FALSE(ad.IsRewardedAvailable());
    EXPECT_FALSE(ad.IsHighValueRewardedAvailable());
    EXPECT_EQ(net->loadRequests, 0);
}

TEST_F(BannerBackEnd, ASecondRewardedUnitLoadedIsAvailableButNotHighValue) {
    AdMobConfig config;
    config.RewardedUnitIds = Units("rv", 2);
    net->unitScripts["unit-rv-1"].outcome = LocalAdOutcome::NoFill;
    // Closed early: the paid callback comes, the reward does not.
    net->unitScripts["unit-rv-2"].outcome = LocalAdOutcome::ClosedEarly;
    AdMob ad(config);
    ad.Init(false, false, true, "p");
    StepUntil([&] { return ad.IsRewardedAvailable(); }, 200);
    EXPECT_FALSE(ad.IsHighValueRewardedAvailable());
    EXPECT_FALSE(Run(ad.ShowRewarded()));
    EXPECT_TRUE(log.Contains("Rewarded ad paid "));
    EXPECT_FALSE(MusicPaused());
    // Watched to its end: earned through the show's reward callback.
    net->unitScripts["unit-rv-2"].outcome = LocalAdOutcome::Watched;
    StepUntil([&] { return ad.IsRewardedAvailable(); }, 200);
    EXPECT_TRUE(Run(ad.ShowRewarded()));
    EXPECT_TRUE(log.Contains("Rewarded ad granted a reward: "));
}

TEST_F(BannerBackEnd, AnInterstitialUnitPlaysToItsEnd) {
    AdMobConfig config;
    config.InterstitialUnitIds = Units("int", 1);
    AdMob ad(config);
    ad.Init(false, true, false, "p");
    Seconds(1.5);
    auto show = ad.ShowInterstitial();
    Frames(3);
    EXPECT_TRUE(MusicPaused());
    EXPECT_TRUE(Run(show));
    EXPECT_FALSE(MusicPaused());
    EXPECT_TRUE(log.Contains("InterstitialClosed Level_1 unit-int-1"));

    // A loaded unit whose show fails showed nothing: false, and the next pass loads it again.
    net->unitScripts["unit-int-1"].outcome = LocalAdOutcome::ShowFailed;
    Seconds(3);
    ASSERT_TRUE(ad.interstitialMng.IsLoaded());
    EXPECT_FALSE(Run(ad.ShowInterstitial()));
    EXPECT_TRUE(log.Contains("Interstitial ad failed to open full screen content with error : "));
    Seconds(3);
    EXPECT_TRUE(ad.interstitialMng.IsLoaded());
}

} // namespace
