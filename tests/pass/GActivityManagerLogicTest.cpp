// The activity scheduler: per-type set-up, retry, no overlap, the unlock level and the network prompt.
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "PassTestSupport.h"
#include "ui/NoticeUI.h"
#include "ui/UIName.h"

namespace PassTest {
namespace {

using T = GActivityType;

/// The versus event's set-up as a test drives it.
class FakeVersus : public IVersusActivityInfo {
public:
    // Answer finishes with the value of answer, Throw fails inside the call before there is a task
    // to return, and Hold hands out a task that stays open until the test completes held.
    enum class Mode { Answer, Throw, Hold } mode = Mode::Answer;
    bool answer = true;
    int calls = 0;
    Engine::TaskCompletionSource<bool> held;

    Engine::Task<bool> GetActivityInfo() override {
        // Counted before the mode is looked at, so calls that throw or hang count as well.
        ++calls;
        if (mode == Mode::Throw) throw std::runtime_error("versus reply broken");
        if (mode == Mode::Hold) return held.task();
        return Answer();
    }

private:
    Engine::Task<bool> Answer() { co_return answer; }
};

// Runs the activity scheduler against a fake versus event and a network state the test can switch.
// Set-up starts through Init, InitActivityInfo or, for one type, initActivityInfo, and the fixture
// steps frames until the tasks end. Results are read back from the scheduler's flags, the fake's
// call count, the log and the notice dialog. The fake has to be in place before the first set-up
// call.
class SchedulerTest : public PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        MakeLogic();
        // Replaces the versus set-up after MakeLogic. The fixture keeps its own shared pointer, so
        // a test can drop the scheduler's and put the same fake back later.
        Scheduler().versusActivityInfo = versus;
    }
    void TearDown() override {
        // Reachability lives in a process-wide object, so an offline test would leave the
        // following tests offline without this.
        SetOnline(true);
        PassFixture::TearDown();
    }
    static void SetOnline(bool on) {
        Engine::SystemInfo::Current().internetReachability =
            on ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
    }
    static bool Run(T type) {
        auto task = Scheduler().initActivityInfo(type);
        // The set-up may need several frames, and Result is read once the task has completed.
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }
    std::string Notice() const {
        auto* n = dynamic_cast<NoticeUI*>(manager->GetUIByName(UIName::NoticeUI));
        // An empty string stands for no dialog as well as for a dialog without a message label, so
        // callers can compare the text directly.
        return n && n->ShowMsg ? n->ShowMsg->text() : std::string();
    }
    std::shared_ptr<FakeVersus> versus = std::make_shared<FakeVersus>();
};

TEST_F(SchedulerTest, AnOfflineStartSetsUpThePassAndTheVersusSeasonComesOnceOnline) {
    SetOnline(false);
    Scheduler().Init();
    Frames(2);
    // The pass needs no network for its set-up, while the versus event is turned away before its
    // information is asked for.
    EXPECT_TRUE(Scheduler().getActivityInfoInited(T::GoldenPass));
    EXPECT_FALSE(Scheduler().getActivityInfoInited(T::PKActivity));
    EXPECT_FALSE(Scheduler().getActivityInfoInited(T::Default));
    EXPECT_EQ(versus->calls, 0);
    EXPECT_EQ(Status(), GActivityStatus::Go);

    SetOnline(true);
    // Reachability coming back is not enough here: the test calls for another round, and that
    // round picks up the type that was left out.
    Scheduler().InitActivityInfo();
    Frames(2);
    EXPECT_TRUE(Scheduler().getActivityInfoInited(T::PKActivity));
    EXPECT_EQ(versus->calls, 1);
    // Set-up types are not tried again in this process.
    Scheduler().InitActivityInfo();
    Frames(2);
    EXPECT_EQ(versus->calls, 1);
    // Three rounds ran: Init and two InitActivityInfo calls. The pass succeeded in the first and
    // is skipped afterwards, while Default does not get set up and so is tried, and logged, in all
    // three.
    EXPECT_EQ(log.Count("initActivityInfo</color> GoldenPass"), 1u);
    EXPECT_EQ(log.Count("initActivityInfo</color> Default"), 3u);
}

TEST_F(SchedulerTest, ASecondSetUpOfARunningTypeAnswersFalseAtOnce) {
    // Holding the reply keeps the first set-up running for as long as the test needs.
    versus->mode = FakeVersus::Mode::Hold;
    auto first = Scheduler().initActivityInfo(T::PKActivity);
    // This flag is true while a set-up is in progress, and it drops again once the first task ends
    // below.
    EXPECT_TRUE(Scheduler().checkActivityInfoNetwork(T::PKActivity));
    auto second = Scheduler().initActivityInfo(T::PKActivity);
    // No frame has passed since the second call, so the refusal has to come straight from it. The
    // call count of 1 shows that it did not reach the versus event.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(versus->calls, 1);
    versus->held.TrySetResult(true);
    StepUntil([&] { return first.IsCompleted(); });
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(Scheduler().checkActivityInfoNetwork(T::PKActivity));
    EXPECT_TRUE(Scheduler().checkActivityInfoInited(T::PKActivity));
}

TEST_F(SchedulerTest, BelowTheUnlockLevelThePassWaitsAndIsSetUpOnceAfterIt) {
    SetLevel(8);
    Scheduler().Init();
    Frames(2);
    EXPECT_FALSE(Scheduler().getActivityInfoInited(T::GoldenPass));
    // The refused set-up leaves the record as it was: no season is planned and the status is still
    // None.
    EXPECT_EQ(Record().NextTimes, -1);
    EXPECT_EQ(Status(), GActivityStatus::None);
    Scheduler().InitActivityInfo();
    EXPECT_FALSE(Scheduler().getActivityInfoInited(T::GoldenPass));

    SetLevel(11);
    Scheduler().InitActivityInfo();
    // Checked without stepping a frame: for the pass, the set-up is done when the call returns.
    EXPECT_TRUE(Scheduler().getActivityInfoInited(T::GoldenPass));
    EXPECT_EQ(Record().Times, 1);
    EXPECT_EQ(Record().TimeStartTime, 30 * 3600);
    Scheduler().InitActivityInfo();
    Scheduler().InitActivityInfo();
    // Two attempts at level 8 and one at level 11 make three. The two calls after the success add
    // no attempt and leave NextTimes at 1.
    EXPECT_EQ(log.Count("initActivityInfo</color> GoldenPass"), 3u);
    EXPECT_EQ(Record().NextTimes, 1);
}

TEST_F(SchedulerTest, AnExceptionShowsTheNetworkPromptAndTheNextCallRetries) {
    versus->mode = FakeVersus::Mode::Throw;
    EXPECT_FALSE(Run(T::PKActivity));
    // The set-up has already answered false, but the dialog needs some frames to appear.
    Frames(5);
    EXPECT_EQ(Notice(), "Oh no! There was a problem with the network. Please try again.");
    auto* notice = dynamic_cast<NoticeUI*>(manager->GetUIByName(UIName::NoticeUI));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->TitleMsg->text(), "NOTICE");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "versus reply broken"));
    // The running flag has to be cleared after a throw. If it stayed set, the retry below would be
    // refused like a second call during a running set-up.
    EXPECT_FALSE(Scheduler().checkActivityInfoNetwork(T::PKActivity));
    EXPECT_FALSE(Scheduler().checkActivityInfoInited(T::PKActivity));

    versus->mode = FakeVersus::Mode::Answer;
    Scheduler().InitActivityInfo();
    Frames(2);
    // One call threw and one answered, so the failed type was asked again without a new Init.
    EXPECT_EQ(versus->calls, 2);
    EXPECT_TRUE(Scheduler().checkActivityInfoInited(T::PKActivity));
}

TEST_F(SchedulerTest, TheDefaultTypeAndAMissingVersusAnswerFalse) {
    EXPECT_FALSE(Run(T::Default));
    Scheduler().versusActivityInfo.reset();
    EXPECT_FALSE(Run(T::PKActivity));
    // The missing event must not leave the type marked as running, or the call after the fake is
    // put back would be refused for the wrong reason.
    EXPECT_FALSE(Scheduler().checkActivityInfoNetwork(T::PKActivity));
    versus->answer = false;
    Scheduler().versusActivityInfo = versus;
    // Here the event is reached and itself says no, which leaves the type open for a later try.
    EXPECT_FALSE(Run(T::PKActivity));
    EXPECT_FALSE(Scheduler().checkActivityInfoInited(T::PKActivity));
}

TEST_F(SchedulerTest, OnlyThePassCountsAsActiveWhileReadyGoOrResult) {
    for (auto [status, active] : {std::pair{GActivityStatus::None, false}, {GActivityStatus::NotReady, false},
                                  {GActivityStatus::Ready, true}, {GActivityStatus::Go, true},
                                  {GActivityStatus::Result, true}, {GActivityStatus::Over, false}}) {
        // Written straight to the field, so no listener runs and no countdown starts. The
        // scheduler has to judge by the current status alone.
        Pass().activity->status = status;
        EXPECT_EQ(Scheduler().getActivityActiveByType(T::GoldenPass), active) << static_cast<int>(status);
        EXPECT_FALSE(Scheduler().getActivityActiveByType(T::PKActivity));
    }
}

} // namespace
} // namespace PassTest
