// Tests of rating requests and store pages by store build.
#include <gtest/gtest.h>

#include "core/util/NativeUtil.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "platform/ReviewManager.h"
#include "platform/StorePages.h"
#include "support/EngineTest.h"
#include "support/StoreFakes.h"

using Platform::ReviewErrorCode;

namespace {

class NativeUtilTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // This helper ends with SetUp, while the tests go on using the two pointers taken from it.
        // They do not own the objects, which therefore have to stay alive once installed.
        TestSupport::StoreFakes fakes;
        fakes.Install();
        review = fakes.review;
        pages = fakes.pages;
    }
    // Sets both values that pick the store. The tests for the iPhone leave the store at GP, so the
    // platform alone has to decide there.
    static void Build(Engine::RuntimePlatform platform, const char* store = "GP") {
        Engine::SystemInfo::Current().platform = platform;
        Engine::SystemInfo::Current().androidStore = store;
    }
    using Requests = std::vector<std::string>;

    Platform::LocalReviewManager* review = nullptr;
    Platform::LocalStorePages* pages = nullptr;
};

TEST_F(NativeUtilTest, RatingWithoutPreparationPreparesAndLaunchesInOneGo) {
    Build(Engine::RuntimePlatform::Android, "GP");
    NativeUtil::Rate();
    // The request and the launch finish over later frames, so the counts are read only after some
    // have run.
    Frames(5);
    EXPECT_EQ(review->RequestCount(), 1);
    EXPECT_EQ(review->LaunchCount(), 1);
    EXPECT_TRUE(log.Contains("GPRate Start"));
    EXPECT_TRUE(log.Contains("GPRate finish prepare"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
}

TEST_F(NativeUtilTest, APreparedRequestServesOneLaunch) {
    Build(Engine::RuntimePlatform::Android, "GP");
    NativeUtil::PrepareRate();
    // Lets the prepared request arrive before Rate is called. Otherwise the test would not show
    // that Rate reuses it.
    Frames(2);
    EXPECT_EQ(review->RequestCount(), 1);
    NativeUtil::Rate();
    Frames(3);
    EXPECT_EQ(review->RequestCount(), 1) << "the first rating uses the prepared request";
    NativeUtil::Rate();
    Frames(3);
    // A launch uses up its request, so the second rating has to ask for another before it can
    // launch.
    EXPECT_EQ(review->RequestCount(), 2) << "the second prepares a new one";
    EXPECT_EQ(review->LaunchCount(), 2);

    NativeUtil::PrepareRate();
    Frames(2);
    NativeUtil::Rate();
    // Only one request is prepared for these two calls. The second has to get its own even though
    // the first has not finished, which brings the launches from 2 to 4.
    NativeUtil::Rate();  // asked again while the first launch runs
    Frames(5);
    EXPECT_EQ(review->LaunchCount(), 4);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "")) << "no launch reuses a request";
}

TEST_F(NativeUtilTest, AFailedPreparationIsLoggedAndLaunchesNothing) {
    Build(Engine::RuntimePlatform::Android, "GP");
    // The failure comes at the first of the two steps. Its code is logged by name and the launch
    // is never tried.
    review->requestError = ReviewErrorCode::ErrorRequestingFlow;
    NativeUtil::Rate();
    Frames(5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GP _reviewManager.RequestReviewFlow Fail: ErrorRequestingFlow"));
    EXPECT_EQ(review->LaunchCount(), 0);
    EXPECT_FALSE(log.Contains("GPRate finish prepare"));
}

TEST_F(NativeUtilTest, AFailedLaunchIsLogged) {
    Build(Engine::RuntimePlatform::Android, "GP");
    // The request succeeds here and the launch fails, so the log entry names the second step.
    review->launchError = ReviewErrorCode::PlayStoreNotFound;
    NativeUtil::Rate();
    Frames(5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GP _reviewManager.LaunchReviewFlow Fail: PlayStoreNotFound"));
}

TEST_F(NativeUtilTest, StorePagesFollowTheStoreBuild) {
    // Four calls leave three page requests: preparing does nothing for this store, and a rating
    // opens the game's page instead of a review. GoToStore leaves out the numeric id, which serves
    // only the App Store link.
    Build(Engine::RuntimePlatform::Android, "Amazon");
    NativeUtil::PrepareRate();
    NativeUtil::Rate();
    NativeUtil::GoToStore("1000000001");
    NativeUtil::showAppStoreByIdString("com.maker.other");
    Frames(3);
    EXPECT_EQ(review->RequestCount(), 0);
    EXPECT_EQ(pages->Requests(), (Requests{"openAmazonStore:", "openAmazonStore:", "openAmazonStore:com.maker.other"}));

    Build(Engine::RuntimePlatform::Android, "GP");
    NativeUtil::GoToStore("1000000001");
    NativeUtil::showAppStoreByIdString("com.maker.other");
    EXPECT_EQ(pages->Requests().back(), "openGPStore:com.maker.other");
    // Indexes 0 to 2 are the requests made under the Amazon build, so the first one of this build
    // is at 3.
    EXPECT_EQ(pages->Requests()[3], "openGPStore:");

    Build(Engine::RuntimePlatform::IPhonePlayer);
    // Taken before the iPhone calls, none of which may add a page request. Only GoToStore has a
    // visible effect there, by opening a link.
    size_t before = pages->Requests().size();
    NativeUtil::Rate();
    NativeUtil::PrepareRate();
    NativeUtil::showAppStoreByIdString("com.maker.other");
    // The link has to be set before GoToStore, which puts the id directly behind it: the setting
    // ends in id and 1000000001 follows.
    Engine::Settings::Overlay({{"StoreLinks", {{"AppStore", "https://store.example/app/id"}}}});
    NativeUtil::GoToStore("1000000001");
    Frames(3);
    EXPECT_EQ(pages->Requests().size(), before);
    EXPECT_EQ(review->RequestCount(), 0);
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{"https://store.example/app/id1000000001"});
}

TEST_F(NativeUtilTest, StoreIdsThatCouldAlterTheRequestAreRefused) {
    Build(Engine::RuntimePlatform::Android, "GP");
    // Path parts, a query separator, a space and a line break each make an id invalid. The whole
    // id is refused, not stripped of those characters.
    for (const char* bad : {"../../etc", "com.x&id=y", "a b", "x\ny"}) NativeUtil::showAppStoreByIdString(bad);
    EXPECT_TRUE(pages->Requests().empty());
    Build(Engine::RuntimePlatform::IPhonePlayer);
    // Starting with digits is not enough: the App Store id must consist of nothing else.
    NativeUtil::GoToStore("123?x=1");
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    // Four refusals come from the loop. GoToStore reports its own with a different message,
    // checked on the next line.
    EXPECT_EQ(log.Count("refused a store id"), 4u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "NativeUtil GoToStore: the App Store id is not a number"));
}

TEST_F(NativeUtilTest, StoreFailuresReachTheCaller) {
    Build(Engine::RuntimePlatform::Android, "GP");
    pages->fail = true;
    // The exception from the store page passes through GoToStore unchanged in kind, so callers
    // have to be ready for it.
    EXPECT_THROW(NativeUtil::GoToStore(""), std::runtime_error);
    EXPECT_EQ(pages->Requests(), Requests{"openGPStore:"}) << "the request was still made and logged";
    EXPECT_TRUE(log.Contains("StorePages openGPStore:"));
}

} // namespace
