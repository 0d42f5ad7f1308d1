// The start sequence on the frame loop: progress, first and later starts, remote configuration,
// logic owner orders, application callbacks, reachability and the in-process restart.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FreshProcess.h"

#include "ads/AdLogic.h"
#include "core/track/AdTrackEvents.h"
#include "app/StartWiring.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/TrackEventType.h"
#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "home/NotificationManager.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/WinContinuityLogic.h"
#include "platform/AnalyticsEventLog.h"
#include "platform/RemoteConfigService.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameStart.h"
#include "shell/LoadingAnimToEventParams.h"
#include "shell/LogicMng.h"
#include "shell/RemoteConfigClient.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

// A case steps the game frame by frame from the start scene and then looks at the state left
// behind. SetUp gives it a process of its own, and a case that calls FreshProcess again gets a
// second one over the same data folder, so the second start reads what the first one saved. Launch
// loads the scene and hooks the listeners without stepping a frame, while StartAndEnter also waits
// out the opening and the loading screen. The listeners fill progress and opened, which Launch
// clears first, so both describe the latest launch.
class StartTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FreshProcess();
    }
    void TearDown() override {
        // The logic owner is dropped first, before the base fixture takes down the engine the case
        // ran on.
        LogicMng::Reset();
        EngineTest::TearDown();
    }
    // What a new process starts with (the saved records stay in the data folder).
    void FreshProcess() {
        auto service = std::make_unique<Platform::LocalRemoteConfigService>();
        // The raw pointer is taken before the move gives the service away. It owns nothing, and
        // the next FreshProcess points it at a new service, so settings made on the old one do not
        // carry over.
        remote = service.get();
        TestSupport::FreshGameProcess(dataDir, std::move(service), false);
    }
    // Builds the start scene and listens to the loading progress and the app-open record.
    void Launch() {
        progress.clear();
        opened = false;
        // The listeners go on after the load and before the first frame is stepped. What they
        // record is therefore what the frames send; a message sent during the load itself would
        // not be in the list.
        Engine::Scene::Instance().LoadSceneNow(0);
        YarvEventManager::Instance().RegisterEventMessage("LoadingAnimTo", YarvEventHandle(this, [this](BaseEventParams* p) {
            // Relies on LoadingAnimTo carrying LoadingAnimToEventParams, since the result of the
            // cast is used directly.
            progress.push_back(dynamic_cast<LoadingAnimToEventParams*>(p)->progress);
        }));
        Orvane::Track::TrackEventMng::Instance().AddEventListener(
            TrackEventType::AppOpen, Orvane::Track::TrackEventListener(this, [this](const auto&) { opened = true; }));
    }
    static Orvane::UI::UIManager* Screens() { return Orvane::UI::UIManager::Instance.get(); }
    // Waits in two stages, up to 400 frames for the app-open record and up to 200 for the loading
    // screen to go. Nothing is asserted here, so a start that hangs shows up in the expectations
    // of the calling case.
    void StartAndEnter() {
        Launch();
        StepUntil([&] { return opened; }, 400);
        StepUntil([&] { return Screens()->GetUIByName(UIName::LoadingUI) == nullptr; }, 200);
    }

    Platform::LocalRemoteConfigService* remote = nullptr;
    std::vector<float> progress;
    bool opened = false;
};

// Two processes run over one data folder. The first finds no records and ends in level 1; the
// second finds the records of the first and ends on the home screen.
TEST_F(StartTest, AFreshInstallGoesStraightToTheFirstLevelAndTheNextStartOpensHome) {
    StartAndEnter();
    // The whole list is compared, so the values, their order and their number are fixed. A loading
    // step that is added, dropped or moved changes this line.
    EXPECT_EQ(progress, (std::vector<float>{0.4f, 0.440625f, 0.66875f, 0.96875f}));
    EXPECT_TRUE(GameStart::IsStarted);
    EXPECT_TRUE(GameStart::isFirstOpen);
    EXPECT_TRUE(GameCtrl::Instance().isGaming);
    EXPECT_EQ(GameCtrl::Instance().PlayingLevel, 1);
    EXPECT_EQ(Screens()->GetUIByName(UIName::MainUI), nullptr);
    // The time left is in seconds, so 3600 becomes 60 minutes. The tolerance of one minute leaves
    // room for the time the start itself has used up.
    double minutes = DataMng::Instance().PlayerData->getUnlimitedLifeLeft() / 60;
    EXPECT_NEAR(minutes, 60, 1);
    // The first fetch of the install wrote its record; later fetches send the same values.
    auto firstApp = remote->LastAppAttributes();
    EXPECT_EQ(firstApp["InstallVersion"], 5);

    // From here on remote points at the service of the second process. The attributes of the first
    // were copied into firstApp above, so they can still be compared.
    FreshProcess();
    StartAndEnter();
    EXPECT_FALSE(GameStart::isFirstOpen);
    EXPECT_EQ(Screens()->GetStackUINames(), std::vector<std::string>{"MainUI"});
    EXPECT_FALSE(GameCtrl::Instance().isGaming);
    // An equal time shows that the second start read the saved record back and did not write a new
    // one.
    EXPECT_EQ(remote->LastAppAttributes()["FirstOpenTime"], firstApp["FirstOpenTime"]);
}

// One way the service answers and what the start should make of it. answerAfter is a delay in
// seconds, with nullopt for an answer that never comes. valuesAtStart tells whether the values are
// in when the bar makes its first move.
struct RemoteCase {
    const char* label;
    std::optional<double> answerAfter;
    double startAtLeast;  // seconds of game time before the bar reaches 0.4
    double startAtMost;
    bool valuesAtStart;
};

class RemoteRace : public StartTest, public ::testing::WithParamInterface<RemoteCase> {};

// The first progress value comes once the start stops waiting for the fetch, so the game time at
// that moment measures the wait. An immediate answer keeps it under 0.5 seconds, while an answer
// after 7 seconds or none at all puts it between 4.9 and 5.5.
TEST_P(RemoteRace, TheFetchWaitsAtMostFiveSecondsAndALateAnswerCountsWhenItComes) {
    const RemoteCase& c = GetParam();
    remote->SetValues({{"TimeoutFirstCash", 77}});
    // Values and delay are set before Launch, because the start sends its fetch on the frames
    // stepped after it.
    remote->SetAnswerDelay(c.answerAfter);
    Launch();
    StepUntil([&] { return !progress.empty(); }, 400);
    EXPECT_GE(Engine::Time::time(), c.startAtLeast);
    EXPECT_LE(Engine::Time::time(), c.startAtMost);
    EXPECT_EQ(RemoteConfigClient::IsFetchValueOK(), c.valuesAtStart);
    Frames(90);  // three more seconds
    // The late start goes on at about 5 seconds and the frames above bring the clock to about 8,
    // past the answer at 7. By now only a service that never answers leaves the values missing.
    EXPECT_EQ(RemoteConfigClient::IsFetchValueOK(), c.answerAfter.has_value());
}

// The label becomes the end of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteRace,
                         ::testing::Values(RemoteCase{"AtOnce", 0.0, 0, 0.5, true},
                                           RemoteCase{"Late", 7.0, 4.9, 5.5, false},
                                           RemoteCase{"Never", std::nullopt, 4.9, 5.5, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StartTest, TheLogicOwnerBuildsAndInitialisesItsMembersInTheFixedOrders) {
    StartAndEnter();
    LogicMng& logic = LogicMng::Instance();
    // The list is compared whole, so a new member has to be entered at the place where it is
    // built.
    EXPECT_EQ(logic.constructed,
              (std::vector<std::string>{
                  "RemoteConfigLogic", "CheckPopupLogic", "ShopLogic", "IAPLogic", "LevelStatLogic", "PlayerStatLogic",
                  "AdLogic", "RateLogic", "RemoveAdLogic", "OfferLogic", "UpdateAppLogic", "UpdateAppRewardLogic",
                  "DailyRewardLogic", "GuideLogic", "TurnOnNotificationLogic", "UserTypeLogic", "SettingLogic",
                  "GActivityManagerLogic", "HintLogic", "TimerLogic", "RewardBoxLogic", "RankLogic",
                  "AllowTrackingLogic", "CloudSaveLogic", "AccountLogic", "LevelAdjustmentLogic", "WinContinuityLogic",
                  "LoopLevelLogic", "GoldenPassLogic", "ChestLogic", "MainUILogic", "ISImpressionRevenueLogic",
                  "AvatarLogic", "PKActivityLogic", "OfflinePKLogic"}));
    // This order is not the one above. ShopLogic is built but has no entry here, GameCtrl appears
    // here without being in the first list, and AdLogic comes ahead of LevelStatLogic although it
    // is built after it.
    EXPECT_EQ(logic.initialised,
              (std::vector<std::string>{
                  "RemoteConfigLogic", "CheckPopupLogic", "IAPLogic", "AdLogic", "LevelStatLogic", "PlayerStatLogic",
                  "RateLogic", "GoldenPassLogic", "PKActivityLogic", "OfflinePKLogic", "GActivityManagerLogic",
                  "GuideLogic", "TurnOnNotificationLogic", "OfferLogic", "TimerLogic", "RewardBoxLogic", "RankLogic",
                  "DailyRewardLogic", "AllowTrackingLogic", "CloudSaveLogic", "AccountLogic", "LevelAdjustmentLogic",
                  "WinContinuityLogic", "LoopLevelLogic", "ChestLogic", "MainUILogic", "GameCtrl", "AvatarLogic"}));
    // The tutorial's Init padded its steps, which only works after the records loaded.
    EXPECT_EQ(DataMng::Instance().OtherData->GuideSteps.size(), 14u);
}

TEST_F(StartTest, FocusAndQuitRaiseTheirRecordsAndNotificationCalls) {
    StartAndEnter();
    // Listening begins after the start is through, so records raised while starting are not
    // counted.
    std::vector<std::string> seen;
    auto& track = Orvane::Track::TrackEventMng::Instance();
    for (auto type : {TrackEventType::EnterBackground, TrackEventType::EnterForeground, TrackEventType::ApplicationQuit})
        track.AddEventListener(type, Orvane::Track::TrackEventListener(this, [&seen](const Orvane::Track::TrackEvent& e) {
                                   seen.push_back(e.Type());
                               }));
    // The two numbers are running totals and not the calls of one step. Losing the focus gives 1
    // and 1, getting it back only unregisters and gives 2 and 1, and quitting does both again and
    // gives 3 and 2.
    struct Step { std::function<void()> act; const char* record; int unregisters; int registers; };
    // The counters are static and may hold calls from the start, so they are set to zero before
    // the first step.
    NotificationManager::unregisterCount = NotificationManager::registerCount = 0;
    for (const Step& s : {Step{[] { Engine::Scene::Instance().BroadcastFocus(false); }, "EnterBackground", 1, 1},
                          Step{[] { Engine::Scene::Instance().BroadcastFocus(true); }, "EnterForeground", 2, 1},
                          Step{[] { Engine::Scene::Instance().BroadcastQuit(); }, "ApplicationQuit", 3, 2}}) {
        s.act();
        // back() on an empty vector is undefined, so a missing record has to stop the case here.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), s.record);
        EXPECT_EQ(NotificationManager::unregisterCount, s.unregisters) << s.record;
        EXPECT_EQ(NotificationManager::registerCount, s.registers) << s.record;
    }
    // Three broadcasts make three records. A record raised twice would pass the checks on back()
    // in the loop and is caught by this count.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(StartTest, AReachabilityChangeIsSentOnceAndABlipShorterThanALookIsNot) {
    StartAndEnter();
    std::vector<std::string> sent;
    auto& bus = YarvEventManager::Instance();
    for (const char* name : {"InternetDisconnected", "InternetConnected"})
        bus.RegisterEventMessage(name, YarvEventHandle(this, [&sent, name](BaseEventParams*) { sent.push_back(name); }));
    // A reference to the live value: assigning to it changes what the game reads at its next look.
    auto& reach = Engine::SystemInfo::Current().internetReachability;
    reach = Engine::NetworkReachability::NotReachable;
    // Seventy frames are a little over two seconds at 30 frames a second. That is enough for the
    // change to be noticed, and the single entry shows that the frames after it, with the state
    // unchanged, send nothing more.
    Frames(70);
    EXPECT_EQ(sent, std::vector<std::string>{"InternetDisconnected"});
    // Off and on again between two looks: nothing.
    reach = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Frames(1);
    reach = Engine::NetworkReachability::NotReachable;
    Frames(70);
    EXPECT_EQ(sent, std::vector<std::string>{"InternetDisconnected"});
    // A carrier network counts as connected just as a local one would.
    reach = Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    Frames(40);
    EXPECT_EQ(sent, (std::vector<std::string>{"InternetDisconnected", "InternetConnected"}));
}

// Two restarts make leftovers easy to see: if old handlers stayed on the bus, one message would be
// handled three times after the second restart instead of once.
TEST_F(StartTest, TheRestartRunsTheStartAgainOverTheSameObjectsWithEveryHandlerOnce) {
    StartAndEnter();
    LogicMng* logic = &LogicMng::Instance();
    auto* win = logic->WinContinuityLogic.get();
    auto* adjust = logic->LevelAdjustmentLogic.get();
    auto* ads = logic->AdLogic.get();
    auto* firstAudio = Engine::Scene::Instance().FindRoot("AudioMng");
    for (int restart = 0; restart < 2; ++restart) {
        GameStart::instance->restartApp();
        // The bus is empty as soon as restartApp returns, before a frame has run. The handlers
        // counted at the end were therefore added by the last start.
        EXPECT_TRUE(YarvEventManager::Instance().EventCallback().empty());
        Frames(2);
        // The frame forwarding stays on while the second start loads.
        EXPECT_TRUE(GameStart::IsStarted);
        // Cleared before the wait, which would otherwise end at once on the value left by the
        // earlier start.
        opened = false;
        Orvane::Track::TrackEventMng::Instance().AddEventListener(
            TrackEventType::AppOpen, Orvane::Track::TrackEventListener(this, [this](const auto&) { opened = true; }));
        StepUntil([&] { return opened; }, 400);
        StepUntil([&] { return Screens()->GetTopUIName() == UIName::MainUI; }, 200);
    }
    EXPECT_EQ(&LogicMng::Instance(), logic);
    EXPECT_EQ(logic->WinContinuityLogic.get(), win);
    // The logic owner and its members keep their addresses, while the root object of the scene is
    // a new one. firstAudio serves for this comparison only and is not dereferenced after the
    // restart.
    EXPECT_NE(Engine::Scene::Instance().FindRoot("AudioMng"), firstAudio);
    EXPECT_FALSE(GameStart::isFirstOpen);
    // The counters also hold what was handled during the starts, so only the difference made by
    // the two messages below is checked.
    int winBefore = win->handled, adjustBefore = adjust->handled, adsBefore = ads->handled;
    YarvEventManager::Instance().SendEventMessage("LevelCompleted");
    Orvane::Track::CheckBannerTrackEvent banner;
    banner.Trigger();
    EXPECT_EQ(win->handled - winBefore, 1);
    EXPECT_EQ(adjust->handled - adjustBefore, 1);
    EXPECT_EQ(ads->handled - adsBefore, 1);

    // The trackers too: one call per service for a return to the foreground, and one callback
    // object of the attribution service.
    auto eventLines = [] {
        // Reads the whole file anew on each call, one JSON object to a line, so that two calls can
        // be compared by their number of lines.
        std::vector<std::string> lines;
        std::ifstream in(Platform::AnalyticsEventLog::FilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };
    // Marks where the new lines begin; what earlier calls logged lies before this index and is
    // left out.
    const size_t before = eventLines().size();
    Orvane::Track::EnterForegroundTrackEvent().Trigger();
    std::vector<std::string> calls;
    const std::vector<std::string> after = eventLines();
    for (size_t i = before; i < after.size(); ++i) {
        auto j = nlohmann::json::parse(after[i]);
        // An entry without a name is shown by its call, as in "Facebook ActivateApp". The fallback
        // is evaluated even when a name is present, so a logged line has to carry "call" either
        // way.
        calls.push_back(j["service"].get<std::string>() + " " + j.value("name", j["call"].get<std::string>()));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"FirebaseAnalytics app_open", "Facebook ActivateApp",
                                               "AppsFlyer setCustomerUserId", "AppsFlyer af_login"}));
    int callbackObjects = 0;
    // The comparison adds 1 for a root of that name and 0 for another, so the sum is their number.
    for (auto* root : Engine::Scene::Instance().RootObjects()) callbackObjects += root->name() == "AppsFlyerObjectScript";
    EXPECT_EQ(callbackObjects, 1);
}

TEST_F(StartTest, AnApiLevelThatIsNoNumberKeepsTheShadowsAndTheStartGoesOn) {
    // Level 28 turns the shadows off and 29 keeps them. "API-Q" has no digits to read and "Linux
    // 6.1" has no API part, and both keep the shadows too.
    struct Case { const char* os; bool shadowsOn; };
    for (Case c : {Case{"Android OS 9 / API-28 (PKQ1)", false}, Case{"Android OS 10 / API-29 (QKQ1)", true},
                   Case{"Android OS / API-Q (beta)", true}, Case{"Linux 6.1", true}}) {
        // The system name is set between the new process and its start, so the start sees the name
        // of this round. From the second round on the saved records exist, and the start ends on
        // the home screen instead of in level 1.
        FreshProcess();
        Engine::SystemInfo::Current().operatingSystem = c.os;
        StartAndEnter();
        auto* light = Engine::Scene::Instance().FindObjectOfType<Engine::Light>();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->shadows != Engine::LightShadows::None, c.shadowsOn) << c.os;
        EXPECT_TRUE(GameStart::IsStarted) << c.os;
    }
}

} // namespace

namespace {

TEST_F(StartTest, ARemoteConfigurationThatAnswersGarbageKeepsTheDefaultsAndTheStartGoesOn) {
    auto file = dataDir / "remote.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the service is pointed at the file. The pair inside is readable, but the object is never
    // closed.
    std::ofstream(file) << "{\"TimeoutFirstCash\": 77,";  // cut off
    remote->ServeFile(file);
    StartAndEnter();
    // The failure has to be reported and not only survived: without this line a start that
    // swallowed the bad answer would pass as well.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "is not a JSON object"));
    EXPECT_FALSE(RemoteConfigClient::IsFetchValueOK());
    EXPECT_TRUE(GameStart::IsStarted);
}

} // namespace
