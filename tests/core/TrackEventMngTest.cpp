// The tracking bus (priorities, refused duplicates, errors) and the log lines of its records.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/track/AppTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "support/EngineTest.h"

using Orvane::Track::TrackEvent;
using Orvane::Track::TrackEventListener;
using Orvane::Track::TrackEventMng;
using Priority = Orvane::Track::TrackEventMng::Priority;

namespace {

std::vector<std::string> g_calls;

struct Listener {
    std::string id;
    explicit Listener(std::string name) : id(std::move(name)) {}
    void On(const TrackEvent& e) { g_calls.push_back(id + ":" + e.Type()); }
    TrackEventListener Handle() { return TrackEventListener(this, &Listener::On); }
};

class LevelSuccTrackEvent : public TrackEvent {
public:
    int FinishEnergy = 0;
    LevelSuccTrackEvent() : TrackEvent(TrackEventType::LevelSucc) {}
    ORVANE_TRACK_PROPERTIES(LevelSuccTrackEvent, FinishEnergy)
};

class RewardBase : public TrackEvent {
public:
    int Cash = 0;
    explicit RewardBase(std::string_view type) : TrackEvent(type) {}
    ORVANE_TRACK_PROPERTIES(RewardBase, Cash)
};

class DailyRewardTrackEvent : public RewardBase {
public:
    int Day = 0;
    DailyRewardTrackEvent() : RewardBase(TrackEventType::DailyReward) {}
    ORVANE_TRACK_PROPERTIES_OF(DailyRewardTrackEvent, RewardBase, Day)
};

class TrackEventMngTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    // Reached at each use: the fixture's set-up resets every singleton.
    static TrackEventMng& Bus() { return TrackEventMng::Instance(); }
};

TEST_F(TrackEventMngTest, HighListenersRunFirstAndLatestHighLeads) {
    Listener low1("low1"), low2("low2"), high1("high1"), high2("high2");
    Bus().AddEventListener("AppOpen", low1.Handle(), Priority::Low);
    Bus().AddEventListener("AppOpen", high1.Handle(), Priority::High);
    Bus().AddEventListener("AppOpen", low2.Handle());
    Bus().AddEventListener("AppOpen", high2.Handle(), Priority::High);
    AppOpenTrackEvent().Trigger();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"high2:AppOpen", "high1:AppOpen", "low1:AppOpen", "low2:AppOpen"}));
}

TEST_F(TrackEventMngTest, DuplicateRegistrationKeepsItsPlace) {
    Listener a("a"), b("b");
    Bus().AddEventListener("AppOpen", b.Handle(), Priority::Low);
    Bus().AddEventListener("AppOpen", a.Handle(), Priority::Low);
    Bus().AddEventListener("AppOpen", TrackEventListener(&a, &Listener::On), Priority::High);
    Bus().AddEventListener("AppOpen", TrackEventListener(&b, &Listener::On), Priority::Low);
    AppOpenTrackEvent().Trigger();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:AppOpen", "a:AppOpen"}));
}

TEST_F(TrackEventMngTest, RemovalAndForgettingEverything) {
    Listener a("a"), b("b");
    AppOpenTrackEvent record;
    EXPECT_FALSE(Bus().DispatchEvent(record)) << "no list for the type";
    Bus().RemoveEventListener("AppOpen", a.Handle());
    EXPECT_FALSE(Bus().DispatchEvent(record)) << "removal creates no list";

    Bus().AddEventListener("AppOpen", a.Handle());
    Bus().AddEventListener("AppOpen", b.Handle());
    Bus().RemoveEventListener("AppOpen", Listener("a").Handle());
    Bus().RemoveEventListener("SetRated", a.Handle());
    EXPECT_TRUE(Bus().DispatchEvent(record));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:AppOpen", "b:AppOpen"}));

    g_calls.clear();
    Bus().RemoveEventListener("AppOpen", a.Handle());
    Bus().RemoveEventListener("AppOpen", b.Handle());
    EXPECT_TRUE(Bus().DispatchEvent(record)) << "an emptied list stays";
    EXPECT_TRUE(g_calls.empty());

    Bus().AddEventListener("AppOpen", a.Handle());
    Bus().RemoveAllEventListener();
    record.Trigger();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(log.Contains("<color=yellow>AppOpen: ")) << "a record without listeners is still logged";
    EXPECT_FALSE(Bus().DispatchEvent(record));
}

TEST_F(TrackEventMngTest, AThrowingListenerStopsOnlyThatRecord) {
    Listener before("before"), after("after");
    int owner = 0;
    int throws = 1;
    Bus().AddEventListener("AppOpen", before.Handle());
    Bus().AddEventListener("AppOpen", TrackEventListener(&owner, [&](const TrackEvent&) {
                             if (throws-- > 0) throw std::runtime_error("listener failed");
                         }));
    Bus().AddEventListener("AppOpen", after.Handle());
    EXPECT_THROW(AppOpenTrackEvent().Trigger(), std::runtime_error);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before:AppOpen"}));
    g_calls.clear();
    AppOpenTrackEvent().Trigger();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before:AppOpen", "after:AppOpen"}));
}

TEST_F(TrackEventMngTest, ListChangedByItsOwnListenersEndsTheDispatchWithAnError) {
    Listener other("other");
    int owner = 0;
    std::function<void()> action;
    Bus().AddEventListener("AppOpen", TrackEventListener(&owner, [&](const TrackEvent&) { action(); }));
    Bus().AddEventListener("AppOpen", other.Handle());

    // Adding an equal listener again or listening to another type changes nothing here.
    action = [&] {
        Bus().AddEventListener("AppOpen", other.Handle(), Priority::High);
        Bus().AddEventListener("SetRated", other.Handle());
    };
    EXPECT_NO_THROW(AppOpenTrackEvent().Trigger());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"other:AppOpen"}));

    g_calls.clear();
    action = [&] { Bus().RemoveEventListener("AppOpen", other.Handle()); };
    EXPECT_THROW(AppOpenTrackEvent().Trigger(), std::logic_error);
    EXPECT_TRUE(g_calls.empty());

    // Forgetting every list (the in-process restart) lets the running dispatch finish.
    Bus().AddEventListener("AppOpen", other.Handle());
    action = [&] { Bus().RemoveAllEventListener(); };
    EXPECT_NO_THROW(AppOpenTrackEvent().Trigger());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"other:AppOpen"}));
}

TEST_F(TrackEventMngTest, LogLineHoldsExactlyTheRecordsProperties) {
    LevelSuccTrackEvent record;
    record.FinishEnergy = 4;
    record.Trigger();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, R"(<color=yellow>LevelSucc: {"FinishEnergy":4,"Type":"LevelSucc"}</color>)");
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Log);

    DailyRewardTrackEvent derived;
    derived.Cash = 50;
    derived.Day = 3;
    EXPECT_EQ(derived.ToJson().dump(), R"({"Cash":50,"Day":3,"Type":"DailyReward"})");
}

TEST_F(TrackEventMngTest, ApplicationScreenAndAccountRecords) {
    struct Case {
        std::function<std::unique_ptr<TrackEvent>()> make;
        std::string json;
    };
    auto screen = [] {
        auto r = std::make_unique<ScreenTrackEvent>();
        r->Name = "MainUI";
        return r;
    };
    auto coreScreen = [] {
        auto r = std::make_unique<Orvane::Track::ScreenTrackEvent>();
        r->Name = "LoadingUI";
        return r;
    };
    auto fetch = [] {
        auto r = std::make_unique<RemoteConfigFetchTrackEvent>();
        r->IsSucc = true;
        r->Timeout = 5.0f;
        r->ActualTime = 0.3f;
        return r;
    };
    auto init = [] {
        auto r = std::make_unique<PlayerInitTrackEvent>();
        r->RewardCash = 100;
        r->HintNum = 3;
        r->FreezeNum = 2;
        return r;
    };
    auto conversion = [] {
        auto r = std::make_unique<ConversionDataTrackEvent>();
        r->Data = R"({"af_status":"Organic"})";
        return r;
    };
    auto syncSave = [] {
        auto r = std::make_unique<SyncSaveTrackEvent>();
        r->SyncAccountType = SocialType::Apple;
        return r;
    };
    auto syncLoad = [] {
        auto r = std::make_unique<SyncLoadTrackEvent>();
        r->IsSucc = true;
        r->SyncAccountType = SocialType::Facebook;
        return r;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Orvane::Track::EnterForegroundTrackEvent>(); }, R"({"Type":"EnterForeground"})"},
        {[] { return std::make_unique<Orvane::Track::EnterBackgroundTrackEvent>(); }, R"({"Type":"EnterBackground"})"},
        {[] { return std::make_unique<Orvane::Track::ApplicationQuitTrackEvent>(); }, R"({"Type":"ApplicationQuit"})"},
        {[] { return std::make_unique<AppOpenTrackEvent>(); }, R"({"Type":"AppOpen"})"},
        {[] { return std::make_unique<RemoteConfigFetchDoneTrackEvent>(); }, R"({"Type":"RemoteConfigFetchDone"})"},
        {screen, R"({"Name":"MainUI","Type":"Screen"})"},
        {coreScreen, R"({"Name":"LoadingUI","Type":"Screen"})"},
        {fetch, R"({"IsSucc":true,"Timeout":5.0,"ActualTime":0.3,"Type":"RemoteConfigFetch"})"},
        {init, R"({"RewardCash":100,"ShuffleNum":0,"HintNum":3,"FreezeNum":2,"AddTimeNum":0,"StormNum":0,"UndoNum":0,)"
               R"("Type":"PlayerInit"})"},
        {conversion, R"({"TrackConversionPlatform":0,"Data":"{\"af_status\":\"Organic\"}","Type":"ConversionData"})"},
        {syncSave, R"({"IsSucc":false,"SyncAccountType":2,"Type":"SyncSave"})"},
        {syncLoad, R"({"IsSucc":true,"SyncAccountType":1,"Type":"SyncLoad"})"},
        {[] { auto r = std::make_unique<SetBoughtTrackEvent>(); r->IsBought = true; return r; },
         R"({"IsBought":true,"Type":"SetBought"})"},
        {[] { auto r = std::make_unique<SetRemoveAdTrackEvent>(); r->IsRemoveAd = true; return r; },
         R"({"IsRemoveAd":true,"Type":"SetRemoveAd"})"},
        {[] { auto r = std::make_unique<SetRatedTrackEvent>(); r->IsRated = true; return r; },
         R"({"IsRated":true,"Type":"SetRated"})"},
        {[] { return std::make_unique<SetNotificationTrackEvent>(); }, R"({"IsNotification":false,"Type":"SetNotification"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log.Clear();
        g_calls.clear();
        auto record = c.make();
        Listener heard("heard");
        Bus().AddEventListener(record->Type(), heard.Handle());
        record->Trigger();
        Bus().RemoveEventListener(record->Type(), heard.Handle());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "<color=yellow>" + record->Type() + ": " + c.json + "</color>");
        EXPECT_EQ(g_calls, (std::vector<std::string>{"heard:" + record->Type()}));
    }
}

} // namespace
