// The ad policy: interstitial gates and the offer after them, rewarded videos with their notices,
// daily cap and free coins, the banner check, and the impression forwarding.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "ads/AdLogic.h"
#include "ads/AdMng.h"
#include "ads/ISImpressionLevelRevenueLogic.h"
#include "core/flow/AsyncHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/time/NTPLocalTime.h"
#include "core/track/TrackEventMng.h"
#include "data/records/DataMng.h"
#include "data/records/IShopCatalogue.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/MediationSdk.h"
#include "shell/GameStart.h"
#include "support/UIHarness.h"
#include "ui/NoticeUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"

namespace {

using Json = nlohmann::ordered_json;
using Orvane::DateTime;

/// A back-end whose interstitials and videos end as the test says, a number of frames later.
class ScriptedAd final : public Orvane::Ad::IAdInterface {
public:
    // Shown makes the request return true and NoAd makes it return false. Fault makes it throw,
    // which the test sees when it reads the task's result.
    enum class End { Shown, NoAd, Fault };
    End interstitial = End::Shown;
    // Counted on the engine's frame counter, so a request stays pending until the test has stepped
    // this many frames.
    int frames = 3;
    int interstitialAsks = 0;

    void Init(bool, bool, bool, const std::string&) override {}
    bool IsInit() override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    // Counts the ask at once, before any waiting, so interstitialAsks also includes requests that
    // end without an ad or with a fault.
    Engine::Task<bool> ShowInterstitial() override {
        ++interstitialAsks;
        // The ending and the due frame are copied before the wait, so a test that changes the
        // script afterwards does not alter a request already running.
        const End end = interstitial;
        const int until = Engine::Time::frameCount() + frames;
        std::function<bool()> due = [until] { return Engine::Time::frameCount() >= until; };
        co_await AsyncHelp::WaitUntil(due);
        if (end == End::Fault) throw std::runtime_error("back-end fault");
        co_return end == End::Shown;
    }
    // The tests script rewarded videos through ScriptedVideo, which SetUp attaches separately, so
    // this back-end just reports that it has none.
    Engine::Task<bool> ShowRewarded() override { co_return false; }
    bool IsRewardedAvailable() override { return false; }
    bool IsHighValueRewardedAvailable() override { return false; }
    Orvane::Ad::BannerRecords FetchAndResetRecords() override { return std::nullopt; }
};

/// The rewarded video as the test scripts it.
class ScriptedVideo final : public IRewardedShow {
public:
    bool ready = true;
    bool earned = true;
    bool fault = false;
    int shows = 0;
    bool IsRewardedAvailable() override { return ready; }
    // Nothing is awaited here, so the task is finished when the call returns. The earned-video
    // test depends on this when it expects WatchRV to be complete without stepping a frame. A
    // fault is carried in the task and surfaces from Result().
    Engine::Task<bool> ShowRewarded(RewardedAdFrom) override {
        ++shows;
        if (fault) throw std::runtime_error("back-end fault");
        co_return earned;
    }
};

/// The shop's offer: opens when told to and closes when the test closes it.
class ScriptedOffer final : public IRemoveAdOffer {
public:
    // While false, ActionShow refuses and drops the close callback, so an interstitial request has
    // no offer to wait for.
    bool opens = false;
    int asks = 0;
    // Filled when an offer opens. The test calls it to play the player closing the offer, and it
    // also serves as the sign that the offer has been reached.
    std::function<void()> onClose;
    bool ActionShow(std::function<void()> close) override {
        ++asks;
        if (!opens) return false;
        onClose = std::move(close);
        return true;
    }
};

/// The shop rows: one non-consumable (the ad removal) at 2.99.
class Catalogue final : public IShopCatalogue {
public:
    // Thirty "0" cells are enough to build a row, then the two fields the tests need are
    // overwritten. The price matters to the daily cap test: one payment of 2.99 leaves a level 6
    // player the cap of 20, while one payment of 4.99 brings the cap down to 3.
    Catalogue() {
        std::vector<std::string> cells(30, "0");
        auto row = std::make_shared<IapShopElement>(ElementBase::Cells(cells.begin(), cells.end()));
        row->Kind = "nonconsumable";
        row->Price = 2.99f;
        rows.push_back(row);
    }
    const std::vector<ElementPtr>& ShopElementsOfGroup() override { return rows; }
    ElementPtr ShopElementByProductId(const std::string&) override { return nullptr; }
    std::vector<ElementPtr> rows;
};

// Turns each record into JSON as it arrives, so a test compares what was sent at that moment. The
// listener is bound to this object's address, so the recorder must stay in place while events are
// being triggered.
class Recorder {
public:
    void Listen(std::string_view type) {
        Orvane::Track::TrackEventMng::Instance().AddEventListener(type,
                                                                  Orvane::Track::TrackEventListener(this, &Recorder::On));
    }
    void On(const Orvane::Track::TrackEvent& record) { seen.push_back(record.ToJson()); }
    // Keeps the order of arrival, so back() of the result is the latest record of that type. Every
    // recorded event must have a "Type" key, because reading a missing key from a const JSON
    // object is not allowed.
    std::vector<Json> Of(std::string_view type) const {
        std::vector<Json> found;
        for (const auto& j : seen)
            if (j["Type"] == type) found.push_back(j);
        return found;
    }
    std::vector<Json> seen;
};

/// The trusted clock runs an hour behind the device clock, so a policy reading the device clock
/// sees other days and spacings.
class AdPolicyTest : public TestSupport::UITest {
protected:
    // The fakes are attached and the recorder is listening before the policy is initialised, so
    // the policy meets them from its first call. The tables load over several frames and are
    // stepped to completion, and Result() then raises any load error here instead of in a later
    // assertion.
    void SetUp() override {
        UITest::SetUp();
        manager = Orvane::UI::UIManager::CreateRoot();
        UIScreens::Register();
        // The coin amount reads the design tables.
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        auto tables = GameTable::ForceInit("Table");
        StepUntil([&] { return tables.IsCompleted(); });
        tables.Result();
        DataMng::ResetInstance();
        DateTimeUtil::IsDebug = false;
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        SetTrustedNow(DateTime(2026, 5, 10, 12, 0, 0));
        NTPLocalTime::Instance().timeOffset = 3600;
        auto fake = std::make_unique<ScriptedAd>();
        // AdMng owns the back-end. This raw pointer is kept for scripting it and is valid until
        // TearDown resets AdMng's pointer.
        ad = fake.get();
        AdMng::Instance().ad = std::move(fake);
        RewardedShow::Attach(&video);
        RemoveAdOffer::Attach(&offer);
        ShopCatalogue::Attach(&catalogue);
        for (const char* type : {"InterstitialAd", "RewardedAd", "RewardedAdReward", "AdImpressionData"})
            records.Listen(type);
        policy.Init();
    }
    // The shop, offer and video hooks hold addresses of fixture members, so they are detached
    // before those members are destroyed. The start flag, the reachability and the device clock
    // are global and changed by the tests, so they are put back for whichever test runs next.
    void TearDown() override {
        ShopCatalogue::Detach(&catalogue);
        RemoveAdOffer::Detach(&offer);
        RewardedShow::Detach(&video);
        AdMng::Instance().ad.reset();
        GameStart::IsStarted = false;
        Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        Engine::DeviceClock::Reset();
        UITest::TearDown();
    }
    /// Sets the trusted clock (device clock minus the offset) to a local time of the fake zone.
    static void SetTrustedNow(const DateTime& local) {
        // The offset is in seconds and the clock in milliseconds, hence the factor of 1000. With
        // the offset at 3600, a trusted 12:00 puts the device clock at 13:00.
        const int64_t ms = DateTime::SpecifyKind(local, Orvane::DateTimeKind::Local).ToUnixTimeMilliseconds() +
                           NTPLocalTime::Instance().timeOffset * 1000;
        Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
    }
    static void Advance(int64_t ms) { Engine::DeviceClock::AdvanceFake(std::chrono::milliseconds(ms)); }
    template <class T>
    static T Run(const Engine::Task<T>& task) {
        // Steps at most 300 frames. Result() then hands back the value or rethrows what the task
        // threw.
        StepUntil([&] { return task.IsCompleted(); }, 300);
        return task.Result();
    }
    static PlayerData& player() { return *DataMng::Instance().PlayerData; }
    static OtherData& other() { return *DataMng::Instance().OtherData; }
    // Null when no notice is open or when the screen under that name is of another class.
    NoticeUI* Notice() const { return dynamic_cast<NoticeUI*>(manager->GetUIByName(UIName::NoticeUI)); }

    Orvane::UI::UIManager* manager = nullptr;
    ScriptedAd* ad = nullptr;
    // The three fakes below are attached by address in SetUp, so they have to live as long as the
    // fixture.
    ScriptedVideo video;
    ScriptedOffer offer;
    Catalogue catalogue;
    Recorder records;
    // GoogleTest builds a new fixture for each test, so the flags and counters read from this
    // object do not carry over from one test to the next.
    AdLogic policy;
};

// The steps run in order on one policy, so each depends on the ones before it. The level gate is
// asked before remove-ads, and the interval last. A request that finds no ad still starts the 90
// 000 ms interval, but one refused by the interval does not restart it: after a refusal at 89 999
// ms, one more millisecond is enough.
TEST_F(AdPolicyTest, InterstitialGatesRecordOneReasonPerRequest) {
    struct Step {
        const char* label;
        int level;
        bool removeAd;
        // Added to the clock just before this step's request, so it is relative to the previous
        // step and not to the start of the test.
        int64_t advanceMs;
        ScriptedAd::End end;
        bool shown;
        InterstitialNotShowReason reason;
        int asks;  // back-end asks so far
    } steps[] = {
        {"level 11", 11, false, 0, ScriptedAd::End::Shown, false, InterstitialNotShowReason::Level, 0},
        {"remove-ads at 11: level first", 11, true, 0, ScriptedAd::End::Shown, false, InterstitialNotShowReason::Level, 0},
        {"remove-ads at 12", 12, true, 0, ScriptedAd::End::Shown, false, InterstitialNotShowReason::Remove, 0},
        {"first request of the process", 12, false, 0, ScriptedAd::End::NoAd, false, InterstitialNotShowReason::NoFill, 1},
        {"89 999 ms after a request that found no ad", 12, false, 89999, ScriptedAd::End::Shown, false,
         InterstitialNotShowReason::Interval, 1},
        {"90 000 ms after it", 12, false, 1, ScriptedAd::End::Shown, true, InterstitialNotShowReason::None, 2},
        {"at once again", 30, false, 0, ScriptedAd::End::Shown, false, InterstitialNotShowReason::Interval, 2},
    };
    size_t recordCount = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.label);
        player().Level = s.level;
        player().IsRemoveAd(s.removeAd);
        Advance(s.advanceMs);
        ad->interstitial = s.end;
        // Read before the request because the back-end takes several frames to answer. The record
        // has to carry the time of asking, not the time the ad ended.
        const int64_t before = DateTimeUtil::GetCurrentMillisecondsInUTC();
        EXPECT_EQ(Run(policy.ShowInterstitial(InterstitialAdFrom::LevelQuit)), s.shown);
        EXPECT_EQ(policy.IsInterstitialShowed, s.shown);
        EXPECT_EQ(policy.interstitialNotShowReason, s.reason);
        EXPECT_EQ(ad->interstitialAsks, s.asks);
        const auto sent = records.Of("InterstitialAd");
        // The expected count grows by one per step, so a missing record and a doubled one both
        // fail at the step that caused them. Refused requests are recorded as well.
        ASSERT_EQ(sent.size(), ++recordCount) << "exactly one record per request";
        EXPECT_EQ(sent.back()["IsShow"], s.shown);
        EXPECT_EQ(sent.back()["NotShowReason"], static_cast<int>(s.reason));
        EXPECT_EQ(sent.back()["From"], static_cast<int>(InterstitialAdFrom::LevelQuit));
        EXPECT_EQ(sent.back()["ShowTime"], before) << "the trusted clock's UTC ms at the request";
    }
    // Seven steps give seven asks, including the requests stopped by a gate. The policy does not
    // filter by outcome before turning to the offer.
    EXPECT_EQ(offer.asks, static_cast<int>(std::size(steps))) << "the offer decides by itself after each request";
}

TEST_F(AdPolicyTest, TheRequestWaitsForAnOfferThatOpenedAndAFaultSendsNoRecord) {
    player().Level = 12;
    offer.opens = true;
    Engine::Task<bool> request = policy.ShowInterstitial(InterstitialAdFrom::LevelSucc);
    StepUntil([&] { return static_cast<bool>(offer.onClose); }, 60);
    // The offer is already open at this point. The extra frames show that the request is really
    // held by it and not merely about to finish.
    Frames(10);
    EXPECT_FALSE(request.IsCompleted()) << "the offer is still open";
    offer.onClose();
    EXPECT_TRUE(Run(request));

    offer.opens = false;
    // Clears the interval left by the first request. Without it the second request would be
    // refused at the gate and never reach the faulting back-end.
    Advance(90000);
    ad->interstitial = ScriptedAd::End::Fault;
    Engine::Task<bool> failing = policy.ShowInterstitial(InterstitialAdFrom::LevelSucc);
    StepUntil([&] { return failing.IsCompleted(); }, 60);
    EXPECT_THROW(failing.Result(), std::runtime_error);
    // The one record belongs to the first request, which did show its ad.
    EXPECT_EQ(records.Of("InterstitialAd").size(), 1u) << "no record for the faulted request";
}

TEST_F(AdPolicyTest, WatchRVShowsOneNoticeWhenNothingCanPlay) {
    struct Case {
        const char* label;
        bool online;
        bool ready;
        const char* title;
        const char* content;
    } cases[] = {
        {"offline", false, true, "NETWORK UNAVAILABLE", "Please connect to the internet and try again."},
        {"offline and nothing ready", false, false, "NETWORK UNAVAILABLE",
         "Please connect to the internet and try again."},
        {"nothing ready", true, false, "NOTICE", "Oh no! There was a problem with the network. Please try again."},
    };
    player().Level = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Being offline is tested before readiness: a ready video still gives the network notice,
        // and with both problems present there is just that one notice.
        Engine::SystemInfo::Current().internetReachability =
            c.online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
        video.ready = c.ready;
        // The call finishes with false while the notice is still on screen, so the caller is not
        // kept waiting for the player to close it.
        EXPECT_FALSE(Run(policy.WatchRV(RewardedAdFrom::Life)));
        NoticeUI* n = Notice();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->TitleMsg->text(), c.title);
        EXPECT_EQ(n->ShowMsg->text(), c.content);
        EXPECT_EQ(manager->GetStackUINames(), std::vector<std::string>{"NoticeUI"}) << "one notice only";
        UIHelp::Close(UIName::NoticeUI);
        // Closing takes frames. Waiting for an empty stack keeps this notice from being mistaken
        // for the next case's one.
        StepUntil([&] { return manager->uiStack.empty(); }, 120);
    }
    EXPECT_EQ(video.shows, 0);
    EXPECT_TRUE(records.seen.empty()) << "nothing recorded";
    EXPECT_EQ(other().VideoRewardCount, 0);
}

// Every earned video raises the count, but the three doubling placements send no reward record. A
// placement can send one and still pay nothing: OutOfTime reports RewardCash 0, while CloseIAPShop
// pays and reports 10. A video that was not earned still sends its RewardedAd record.
TEST_F(AdPolicyTest, AnEarnedVideoIsCountedAndOnlySomePlacementsGetARewardRecord) {
    player().Level = 20;
    player().Cash = 40;
    struct Case {
        RewardedAdFrom from;
        bool earned;
        bool rewardRecord;
        int coins;
    } cases[] = {
        {RewardedAdFrom::Life, false, false, 0},
        {RewardedAdFrom::CloseIAPShop, true, true, 10},
        {RewardedAdFrom::DailyRewardDouble, true, false, 0},
        {RewardedAdFrom::LevelChestDouble, true, false, 0},
        {RewardedAdFrom::StarChestDouble, true, false, 0},
        {RewardedAdFrom::OutOfTime, true, true, 0},
    };
    int counted = 0;
    size_t rewards = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        video.earned = c.earned;
        const int cashBefore = player().Cash;
        Engine::Task<bool> watch = policy.WatchRV(c.from);
        // No frame is stepped between the call and this check, so a grant put off to a later frame
        // would fail here.
        ASSERT_TRUE(watch.IsCompleted()) << "the coins are in before the call returns";
        EXPECT_EQ(watch.Result(), c.earned);
        EXPECT_EQ(player().Cash - cashBefore, c.coins);
        const Json shown = records.Of("RewardedAd").back();
        EXPECT_EQ(shown["ShowTime"], DateTimeUtil::GetCurrentMillisecondsInUTC());
        // An unearned video reports 0 here, which tells it apart from one earned at the time it
        // was shown.
        EXPECT_EQ(shown["earnedRewardTime"], c.earned ? DateTimeUtil::GetCurrentMillisecondsInUTC() : 0);
        if (c.earned) ++counted;
        EXPECT_EQ(other().VideoRewardCount, counted);
        if (c.rewardRecord) {
            ASSERT_EQ(records.Of("RewardedAdReward").size(), ++rewards);
            const Json reward = records.Of("RewardedAdReward").back();
            EXPECT_EQ(reward["From"], static_cast<int>(c.from));
            EXPECT_EQ(reward["RewardCash"], c.coins);
        }
        // Outside the branch on purpose: for placements without a reward record the total must not
        // have moved.
        EXPECT_EQ(records.Of("RewardedAdReward").size(), rewards);
    }
    // Saved with the grant: a fresh load sees the coins and the count.
    DataMng::ResetInstance();
    // Drops the records in memory and reads them back. The 50 coins are the 40 set at the start
    // plus the 10 from CloseIAPShop, and the count is 5 because one of the six videos was not
    // earned.
    DataMng::Instance().LoadAll();
    EXPECT_EQ(player().Cash, 50);
    EXPECT_EQ(other().VideoRewardCount, counted);
    EXPECT_EQ(policy.CalcRVCash(RewardedAdFrom::MoreStar), 0);

    video.fault = true;
    Engine::Task<bool> failing = policy.WatchRV(RewardedAdFrom::Life);
    EXPECT_THROW(failing.Result(), std::runtime_error);
    // Six records for the six cases, so the faulted seventh show added none.
    EXPECT_EQ(records.Of("RewardedAd").size(), std::size(cases)) << "no record for the faulted show";
}

// The level opens videos at 6 and raises the cap at 100 and 5000. Payment then lowers it to 3
// whatever the level, except that a single payment equal to the ad removal's 2.99 keeps the
// level's cap. Below level 6 the cap stays 0 for payers too.
TEST_F(AdPolicyTest, TheDailyCapFollowsLevelAndPayment) {
    struct Case {
        int level;
        bool bought;
        int payNum;
        float dollar;
        int cap;
    } cases[] = {
        {5, false, 0, 0, 0},        {6, false, 0, 0, 20},      {99, false, 0, 0, 20},
        {100, false, 0, 0, 30},     {5000, false, 0, 0, 50},   {5, true, 2, 9.0f, 0},
        {6, true, 2, 9.0f, 3},      {5000, true, 1, 4.99f, 3}, {6, true, 1, 2.99f, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.bought ? ", paid " + std::to_string(c.dollar) : ""));
        player().Level = c.level;
        player().IsBought(c.bought);
        // Owning ad removal does not end rewarded videos: the paying cases from level 6 up still
        // get 3 or 20 a day.
        player().IsRemoveAd(c.bought);
        DataMng::Instance().StatData->PayNum = c.payNum;
        DataMng::Instance().StatData->Dollar = c.dollar;
        // The cap is checked against this count, so clearing it gives each case a full allowance
        // although all the cases run on the same day.
        other().VideoRewardCount = 0;
        int watched = 0;
        // The limit of 100 lies above the highest cap of 50. It ends the loop if the cap never
        // takes hold, and the comparison below then fails instead of the test hanging.
        while (policy.CanWatchRV() && watched < 100) {
            policy.AddTodayWatchedCount();
            ++watched;
        }
        EXPECT_EQ(watched, c.cap);
        // This helper looks at the level alone, so it gives 20 for a paying level 6 player whose
        // actual cap is 3.
        EXPECT_EQ(AdLogic::GetShowCountByLevel(c.level), c.level < 6 ? 0 : c.level < 100 ? 20 : c.level < 5000 ? 30 : 50);
    }
}

TEST_F(AdPolicyTest, TheDailyCountStartsAgainOnAnotherTrustedDay) {
    player().Level = 6;
    // With the offset of an hour the device clock already reads midnight of 11 May. A count dated
    // by the device clock would therefore land on 20260511 and fail the entry check below.
    SetTrustedNow(DateTime(2026, 5, 10, 23, 0, 0));
    for (int i = 0; i < 20; ++i) policy.AddTodayWatchedCount();
    EXPECT_FALSE(policy.CanWatchRV());
    Advance(59 * 60 * 1000 + 59 * 1000);  // 23:59:59
    EXPECT_FALSE(policy.CanWatchRV());
    ASSERT_EQ(other().RVDateCounts.size(), 1u);
    EXPECT_EQ(other().RVDateCounts[0].Date, "20260510");
    EXPECT_EQ(other().RVDateCounts[0].Count, 20);

    Advance(1000);  // local midnight
    EXPECT_TRUE(policy.CanWatchRV());
    EXPECT_EQ(policy.GetTodayWatchedCount(), 0);
    policy.AddTodayWatchedCount();
    ASSERT_EQ(other().RVDateCounts.size(), 2u) << "a new day appends an entry";
    EXPECT_EQ(other().RVDateCounts[1].Date, "20260511");
    EXPECT_EQ(other().RVDateCounts[1].Count, 1);

    // Going back counts as a change of day too, so today's count starts from 0 even though that
    // date already has an entry with 20.
    SetTrustedNow(DateTime(2026, 5, 10, 12, 0, 0));  // the clock set back a day
    EXPECT_EQ(policy.GetTodayWatchedCount(), 0);
    policy.AddTodayWatchedCount();
    // The two counts part here: the dated entry goes from 20 to 21, while today's count goes from
    // 0 to 1. The reload below checks the latter.
    EXPECT_EQ(other().RVDateCounts[0].Count, 21) << "that day's entry counts up";
    DataMng::ResetInstance();
    DataMng::Instance().LoadAll();
    EXPECT_EQ(other().VideoRewardCount, 1) << "saved";
}

TEST_F(AdPolicyTest, TheInPlayOfferNeedsCoinsBelowThreeHundred) {
    player().Level = 20;
    // The list's type is deduced from the first element, which is why that one spells out
    // std::tuple. The coin limit is exclusive: 299 qualifies and 300 does not.
    for (const auto& [cash, ready, offered] : {std::tuple{299, true, true}, {300, true, false}, {299, false, false}}) {
        player().Cash = cash;
        video.ready = ready;
        EXPECT_EQ(policy.CanWatchRVInGame(), offered) << cash << " coins, ready " << ready;
    }
}

TEST_F(AdPolicyTest, TheBannerCheckWaitsForTheStartAndRejectsOtherRecords) {
    player().Level = 20;
    UIOpenEventParams request(UIName::NoticeUI);
    // The check below names this notice, so it has to be an open screen when the event arrives.
    ASSERT_NE(manager->OpenUI(&request), nullptr);
    Orvane::Track::CheckBannerTrackEvent check;
    check.UIName = UIName::NoticeUI;
    check.Trigger();
    EXPECT_EQ(policy.bannerShows + policy.bannerHides, 0) << "the start sequence has not finished";
    GameStart::IsStarted = true;
    check.Trigger();
    // Adding both counters tests that exactly one decision was made without depending on whether
    // this notice allows a banner.
    EXPECT_EQ(policy.bannerShows + policy.bannerHides, 1);

    // Carries the banner check's event type but is a different class. The handler has to look at
    // the class of the record, since the type alone would let this one through.
    class Other : public Orvane::Track::TrackEvent {
    public:
        Other() : TrackEvent(TrackEventType::CheckBanner) {}
    };
    policy.OnCheckBanner(Other());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "OnCheckBanner Error Type:"));
    EXPECT_EQ(policy.bannerShows + policy.bannerHides, 1);
}

// Registering twice must leave one subscription, otherwise each paid impression would be forwarded
// and counted twice. The revenue of 0.25 has an exact binary form, so it can be compared with
// plain equality.
TEST_F(AdPolicyTest, ARestartKeepsOneImpressionSubscription) {
    ISImpressionLevelRevenueLogic revenue;
    revenue.RegisterCB();
    revenue.RegisterCB();
    Platform::MediationImpressionData data;
    data.adNetwork = "local";
    data.revenue = 0.25;
    Platform::MediationSdk::Instance().onImpressionDataReady.Invoke(data);
    const auto sent = records.Of("AdImpressionData");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["Data"]["adNetwork"], "local");
    EXPECT_EQ(sent[0]["Data"]["revenue"], 0.25);
    EXPECT_TRUE(log.Contains("ISImpressionLevelRevenueLogic: " + data.ToString()));
}

// The banner shows when all the conditions hold together: both open screens allow it, the level is
// at least 12 and ad removal is not owned. Each later case breaks a single one of them, and the
// third shows that a covered screen can still refuse.
TEST_F(AdPolicyTest, TheBannerDecisionNeedsEveryOpenScreenLevelTwelveAndAds) {
    GameStart::IsStarted = true;
    ScreenTemplate::RegisterPlaceholder("BannerUnderUI");
    ScreenTemplate::RegisterPlaceholder("BannerTopUI");
    UIOpenEventParams under("BannerUnderUI"), over("BannerTopUI");
    Orvane::UI::BaseUI* low = manager->OpenUI(&under);
    Orvane::UI::BaseUI* top = manager->OpenUI(&over);
    ASSERT_TRUE(low && top);
    ASSERT_EQ(manager->GetTopUIName(), "BannerTopUI");
    struct Case {
        const char* label;
        int level;
        bool removeAd;
        bool lowAllows;
        bool topAllows;
        bool shows;
    } cases[] = {
        {"every screen allows it at level 12", 12, false, true, true, true},
        {"the top screen refuses", 30, false, true, false, false},
        {"a screen under the top refuses", 30, false, false, true, false},
        {"level 11", 11, false, true, true, false},
        {"remove-ads owned", 30, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        player().Level = c.level;
        player().IsRemoveAd(c.removeAd);
        low->IsShowBanner = c.lowAllows;
        top->IsShowBanner = c.topAllows;
        // The counters run on through the whole table, so each case compares with the values from
        // just before its own check.
        const int shows = policy.bannerShows, hides = policy.bannerHides;
        Orvane::Track::CheckBannerTrackEvent check;
        check.UIName = "BannerTopUI";
        check.Trigger();
        EXPECT_EQ(policy.bannerShows - shows, c.shows ? 1 : 0);
        // A refusal calls for a hide every time, even when the previous case already hid the
        // banner, so four refusals in a row give four hides.
        EXPECT_EQ(policy.bannerHides - hides, c.shows ? 0 : 1);
    }
}

} // namespace
