// The button panels of the ads and store-bridge harnesses: their layout, and what each button does
// when pressed through the panel, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdMng.h"
#include "core/util/AudioMng.h"
#include "debug/AdMngTest.h"
#include "debug/DebugOptionRegistry.h"
#include "debug/DebugOptions.h"
#include "debug/HarnessPanel.h"
#include "debug/NativeUtilTest.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/BannerSdk.h"
#include "platform/MediationSdk.h"
#include "platform/ReviewManager.h"
#include "platform/StorePages.h"
#include "support/EngineTest.h"
#include "support/StoreFakes.h"

namespace {

TEST(HarnessPanelLayout, ButtonsStandInTwoColumnsAndThreeRowsScaledToTheScreen) {
    struct Case {
        int column, row;
        HarnessRect expected;
    };
    // Columns count from 0 and rows from 1. On this 1000 by 2000 screen a column adds 450 to x and
    // a row adds 350 to y, so column 1, row 2 stands at 100 + 450 = 550 and 100 + 350 = 450.
    const Case cases[] = {
        {0, 1, {100, 100, 350, 300}},
        {0, 2, {100, 450, 350, 300}},
        {0, 3, {100, 800, 350, 300}},
        {1, 1, {550, 100, 350, 300}},
        {1, 2, {550, 450, 350, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
        const HarnessRect r = HarnessPanel::Place(HarnessButton{"b", c.column, c.row, {}}, 1000, 2000);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
    EXPECT_EQ(HarnessPanel::FontSize(1000), 35);
    // At 35 per 1000 this width gives 37.765, which rounding would turn into 38, so the case tells
    // truncation from rounding.
    EXPECT_EQ(HarnessPanel::FontSize(1079), 37) << "truncated, not rounded";
}

class AdHarnessTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto m = std::make_unique<Platform::LocalMediationSdk>();
        // Borrowed pointer, taken before the move hands ownership to MediationSdk. The tests read
        // the show counters through it, so it is good for as long as this SDK stays installed.
        sdk = m.get();
        Platform::MediationSdk::Install(std::move(m));
        Platform::BannerSdk::Install(std::make_unique<Platform::LocalBannerSdk>());
        // Muted on purpose before the harness exists, so that finding the music unmuted later
        // proves that the harness did it.
        AudioMng::Instance().SetMusicMute(true);
        // Both SDKs have to be installed by now, because the harness initialises the ads when it
        // starts, and the frame that follows gives it the chance to start.
        harness = Engine::GameObject::Create("AdMngTest")->AddComponent<AdMngTest>();
        Frame();
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const HarnessButton& b : harness->Buttons()) texts.push_back(b.text);
        return texts;
    }

    Platform::LocalMediationSdk* sdk = nullptr;
    AdMngTest* harness = nullptr;
};

TEST_F(AdHarnessTest, StartingInitialisesTheAdsForTheStoreAndUnmutesTheMusic) {
    EXPECT_TRUE(log.Contains("ValidateIntegration"));
    EXPECT_EQ(harness->adMng, &AdMng::Instance());
    EXPECT_TRUE(AdMng::Instance().IsInit());
    EXPECT_FALSE(AudioMng::Instance().MusicAudioSource()->mute);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ShowBanner", "HideBanner", "ShowInterstitial", "showRewarded",
                                                 "isRewardedAvailable"}));
    // An unknown name gives false and not a failure, which is why the other tests assert the
    // result of Press: a renamed button stops them there.
    EXPECT_FALSE(harness->Press("NoSuchButton"));
}

TEST_F(AdHarnessTest, TheAdButtonsShowAdsAndLogWhatTheFacadeAnswers) {
    // The rewarded ad takes some frames to load. Pressing earlier would log False, so the test
    // waits up to 300 frames first and then clears the log of start-up lines.
    StepUntil([] { return AdMng::Instance().IsRewardedAvailable(); }, 300);
    log.Clear();
    ASSERT_TRUE(harness->Press("isRewardedAvailable"));
    EXPECT_TRUE(log.Contains("isRewardedAvailable: True"));

    ASSERT_TRUE(harness->Press("showRewarded"));
    // The wait matches the prefix without its value, so an answer of False also ends it and fails
    // on the next check, without stepping through all 1000 frames.
    StepUntil([&] { return log.Contains("isEarned: "); }, 1000);
    EXPECT_TRUE(log.Contains("isEarned: True"));
    EXPECT_EQ(sdk->rewardedShows, 1);

    Frames(120);  // the interstitial's reload after the video
    ASSERT_TRUE(harness->Press("ShowInterstitial"));
    StepUntil([&] { return log.Contains("isShown: "); }, 1000);
    EXPECT_TRUE(log.Contains("isShown: True"));
    EXPECT_EQ(sdk->interstitialShows, 1);
}

TEST_F(AdHarnessTest, AHarnessTakenAwayMidShowLeavesThePanelsAndLogsNothingMore) {
    StepUntil([] { return AdMng::Instance().IsRewardedAvailable(); }, 300);
    log.Clear();
    ASSERT_TRUE(harness->Press("showRewarded"));
    // Three frames are enough for the show to be counted but not for its answer to arrive, so the
    // harness is destroyed while the show is still pending.
    Frames(3);
    ASSERT_EQ(sdk->rewardedShows, 1);
    Engine::Destroy(harness->gameObject());
    Frame();
    EXPECT_TRUE(HarnessPanel::Live().empty());
    // These frames give a late answer time to come in. Without them the missing log line would
    // prove nothing about what happens after the harness is gone.
    Frames(600);
    EXPECT_FALSE(log.Contains("isEarned: "));
}

class StoreHarnessTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::StoreFakes fakes;
        fakes.Install();
        // The fakes object ends with SetUp while the tests go on using these pointers, so what
        // they point to must be owned elsewhere after Install.
        review = fakes.review;
        pages = fakes.pages;
        harness = Engine::GameObject::Create("NativeUtilTest")->AddComponent<NativeUtilTest>();
        Frame();
    }
    Platform::LocalReviewManager* review = nullptr;
    Platform::LocalStorePages* pages = nullptr;
    NativeUtilTest* harness = nullptr;
};

TEST_F(StoreHarnessTest, RateAsksForAReviewAndGoToStoreOpensTheAppsOwnPage) {
    Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::Android;
    Engine::SystemInfo::Current().androidStore = "GP";
    ASSERT_TRUE(harness->Press("Rate"));
    Frames(5);
    EXPECT_EQ(review->LaunchCount(), 1);

    Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::IPhonePlayer;
    Engine::Settings::Overlay({{"StoreLinks", {{"AppStore", "https://store.example/app/id"}}},
                               {"PackageName", {{"AppleAppId", "1234567"}}}});
    ASSERT_TRUE(harness->Press("GoToStore"));
    Frames(3);
    // The expected address is the AppStore prefix with AppleAppId joined on directly. The whole
    // list is compared, so the earlier Rate press must not have opened a page either.
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{"https://store.example/app/id1234567"});
    const HarnessRect store = HarnessPanel::Place(harness->Buttons()[1], 1000, 2000);
    EXPECT_FLOAT_EQ(store.x, 100);
    EXPECT_FLOAT_EQ(store.y, 450);
}

TEST_F(StoreHarnessTest, ThePanelButtonShowsTheHarnessAndTheNextPressTakesItAway) {
    // The harness from SetUp has to go first, otherwise the single live panel counted below would
    // not prove that the registry's button created it. The harness member must not be used after
    // this.
    Engine::Destroy(harness->gameObject());
    Frame();
    DebugOptions::OnStartup();
    DebugOptionRegistry& registry = DebugOptionRegistry::Instance();
    ASSERT_TRUE(registry.Press("NativeUtilTest"));
    Frame();
    ASSERT_EQ(HarnessPanel::Live().size(), 1u);
    EXPECT_NE(dynamic_cast<NativeUtilTest*>(HarnessPanel::Live().front()), nullptr);
    ASSERT_TRUE(registry.Press("NativeUtilTest"));
    Frame();
    EXPECT_TRUE(HarnessPanel::Live().empty());
    // The registry is a singleton that outlives the test, so the options registered by OnStartup
    // are cleared here.
    DebugOptions::Reset();
}

} // namespace
