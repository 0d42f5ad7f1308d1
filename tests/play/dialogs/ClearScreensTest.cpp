// The clear screens opened through the screen manager: their callbacks, frame rate, needle, video
// and star flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <cmath>

#include "core/event/YarvEventManager.h"
#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "engine/Input.h"
#include "levels/WinContinuityLogic.h"
#include "play/dialogs/StarPopWidget.h"
#include "shell/AppConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "core/tween/Tweener.h"
#include "play/ctrl/GameCtrl.h"
#include "play/ctrl/GameTimeMgr.h"
#include "play/dialogs/LevelClearBaseUI.h"
#include "play/dialogs/IClearLeague.h"
#include "play/LevelFlowFake.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "play/LevelFlowFixture.h"
#include "play/dialogs/SteakBottomWidget.h"
#include "play/dialogs/SteakProgressBar.h"
#include "support/UIHarness.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

using namespace Engine;
using TestSupport::FindByPath;
using TestSupport::Tap;

namespace {

// Shared stage for the clear-screen tests. SetUp puts a won level with two stars into the game
// singletons and attaches a fake level flow. OpenScreen then opens a screen through the manager
// and swaps its two end callbacks for counters. The tests tap buttons and step frames by hand,
// then read the screen's own fields. The derived fixtures add a video whose end the test controls,
// or a running league.
class ClearScreensTest : public TestSupport::UITest {
protected:
    // The values are chosen to tell sources apart. The level played is 12 while the player already
    // stands at 13, so a title of "Level 12" can only come from the level played. The frame rate
    // of 30 differs from the 60 expected while a clear screen is up.
    void SetUp() override {
        UITest::SetUp();
        ClearLeague::Detach();
        flow = PlayTest::FakeLevelFlow::Attached();
        LevelClearUI::RegisterTemplate();
        LevelClearStarMultiUI::RegisterTemplate();
        Orvane::UI::UIManager::CreateRoot();
        AudioMng::Instance().isMuteSound = false;
        auto& ctrl = GameCtrl::Instance();
        ctrl.PlayingLevel = 12;
        ctrl.currentStar = 2;
        DataMng::Instance().PlayerData->Level = 13;
        Time::setTargetFrameRate(30);
        // The clock is copied before the lines below overwrite it. GameCtrl is a singleton, so
        // without the copy TearDown could not give later tests their clock back.
        savedClock = ctrl.timeMgr;
        // 65 s left on a 100 s clock.
        ctrl.timeMgr.displayDuration = ctrl.timeMgr.realDuration = 100;
        ctrl.timeMgr.realGameTimeConsume = 35;
    }
    // Undoes what SetUp changed in objects that outlive the test. The flow and league are detached
    // while the fixture still exists, because their hooks capture it and the league stub is a
    // member of a derived fixture.
    void TearDown() override {
        GameCtrl::Instance().timeMgr = savedClock;
        ClearLeague::Detach();
        LevelFlow::Detach();
        flow.reset();
        AudioMng::Instance().isMuteSound = true;
        AudioMng::Instance().soundName2NextPlayTime.clear();
        UITest::TearDown();
    }

    // Opens a screen by name as type T, steps frames until it accepts clicks (limit 90), then
    // installs the counting callbacks. The counters are never reset here, so a test that opens
    // several screens and checks counts must zero them itself.
    template <class T>
    T* OpenScreen(std::string_view name) {
        auto* ui = dynamic_cast<T*>(UIHelp::Open(name));
        EXPECT_NE(ui, nullptr);
        StepUntil([ui] { return ui->CanClick(); }, 90);
        ui->continueAction = [this] { ++continued; };
        ui->closeAction = [this] { ++closed; };
        return ui;
    }
    // Tells whether the manager still knows a screen by this name. Tests wait on it to learn that
    // closing has finished, without touching the screen pointer.
    static bool Stacked(std::string_view name) {
        return Orvane::UI::UIManager::Instance->GetUIByName(name) != nullptr;
    }

    int continued = 0;
    int closed = 0;
    GameTimeMgr savedClock;
    // Hooks such as watchRV and rankIsGo are assigned on this object to script what the screens
    // get back from the level flow.
    std::shared_ptr<PlayTest::FakeLevelFlow> flow;
};

// Whichever button is tapped first decides the outcome. A second tap on it and a tap on the other
// button must neither add a callback nor swap it for the other one.
TEST_F(ClearScreensTest, PlainScreenShowsTheWonLevelAndEndsInOneCallback) {
    struct Case {
        const char* button;
        int continued, closed;
    };
    for (Case c : {Case{"Panel/NextBtn", 1, 0}, Case{"Panel/CloseBtn", 0, 1}}) {
        SCOPED_TRACE(c.button);
        continued = closed = 0;
        auto* ui = OpenScreen<LevelClearUI>(UIName::LevelClearUI);
        EXPECT_EQ(Time::targetFrameRate(), 60);
        EXPECT_EQ(ui->titleTexts[0]->text(), "Level 12");
        // Two stars were won, so the first two star objects are on and the third is off.
        EXPECT_TRUE(ui->stars[0]->activeSelf());
        EXPECT_TRUE(ui->stars[1]->activeSelf());
        EXPECT_FALSE(ui->stars[2]->activeSelf());
        // 100 s of clock less 35 s used leaves 65 s, shown as 1:05.
        EXPECT_EQ(ui->leftTimeTexts[0]->text(), "1:05");
        GameObject* button = FindByPath(ui->gameObject(), c.button);
        Tap(button);
        Tap(button);
        // Taps the button that was not the first choice. The std::string makes == compare the
        // characters; two const char pointers would compare addresses.
        Tap(FindByPath(ui->gameObject(), c.button == std::string("Panel/NextBtn") ? "Panel/CloseBtn" : "Panel/NextBtn"));
        StepUntil([] { return !Stacked(UIName::LevelClearUI); }, 90);
        EXPECT_EQ(continued, c.continued);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(Time::targetFrameRate(), 30);
    }
}

// The second tap is on NextBtn in both passes: a repeat in the first, the rival button in the
// second. The sum of both counters must be 1, and closed alone then tells which callback ran.
TEST_F(ClearScreensTest, MultiplierScreenEndsInOneCallbackAndRestoresTheFrameRate) {
    for (const char* button : {"Panel/NextBtn", "Panel/CloseBtn"}) {
        SCOPED_TRACE(button);
        continued = closed = 0;
        auto* ui = OpenScreen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
        EXPECT_EQ(Time::targetFrameRate(), 60);
        EXPECT_EQ(ui->starTexts[0]->text(), "2");
        Tap(FindByPath(ui->gameObject(), button));
        Tap(FindByPath(ui->gameObject(), "Panel/NextBtn"));
        StepUntil([] { return !Stacked(UIName::LevelClearStarMultiUI); }, 90);
        EXPECT_EQ(continued + closed, 1);
        EXPECT_EQ(closed, button == std::string("Panel/CloseBtn") ? 1 : 0);
        EXPECT_EQ(Time::targetFrameRate(), 30);
    }
}

/// The needle set by hand over the template's meter: 800 wide, zones x2 x3 x5 x3 x2 of widths 100,
/// 200, 200, 200, 100.
TEST_F(ClearScreensTest, NeedleOnAZoneEdgeTakesTheZoneToItsRight) {
    auto* ui = OpenScreen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
    // The sweep is stopped first, otherwise it would overwrite the values set by hand.
    ui->sliderTween->Pause();
    // Right edges of the zones, measured from the middle of the track: -400 + 100 = -300, then
    // +200 for -100, 100 and 300, and +100 for 400. The cases below depend on these numbers, hence
    // the ASSERT.
    ASSERT_EQ(ui->boundsList, (std::vector<float>{-300, -100, 100, 300, 400}));
    struct Case {
        float value;
        int multiple;
    };
    // A value v sits at -400 + 800 * v. So 0.12 gives -304, still x2, while 0.125 gives exactly
    // -300 and already counts as x3. The edge values are eighths, which floats hold exactly. The
    // value 1 lands on 400, where no zone lies to the right, so it stays x2.
    for (Case c : {Case{0, 2}, Case{0.12f, 2}, Case{0.125f, 3}, Case{0.37f, 3}, Case{0.375f, 5}, Case{0.5f, 5},
                   Case{0.625f, 3}, Case{0.875f, 2}, Case{1, 2}}) {
        SCOPED_TRACE(c.value);
        ui->slider->setValue(c.value);
        EXPECT_EQ(ui->extraMultiple, c.multiple);
        EXPECT_EQ(ui->multipleText->text(), "x" + std::to_string(c.multiple));
    }
    // Past the last edge (a template whose zones stop short of the track's end) takes the last zone.
    ui->boundsList = {-300, -100};
    // 0.9 sits at 320, beyond both remaining edges. The second of the two zones left is x3,
    // whereas the full list would give x2 here.
    ui->slider->setValue(0.9f);
    EXPECT_EQ(ui->extraMultiple, 3);
}

TEST_F(ClearScreensTest, NeedleStartsLowThenSweepsToTheEndAndBack) {
    // Opened directly, because OpenScreen steps frames while waiting and the needle could have
    // left its starting value by then.
    auto* ui = dynamic_cast<LevelClearStarMultiUI*>(UIHelp::Open(UIName::LevelClearStarMultiUI));
    ASSERT_NE(ui, nullptr);
    float start = ui->slider->value();
    EXPECT_LE(start, 0.6f);
    // tweenTime covers the whole track, so the first climb takes only the share still ahead: from
    // 0.6 that is 0.4 of tweenTime. The loop runs 0.1 s longer to be sure to meet the peak.
    float up = (1 - start) * ui->tweenTime;
    float peak = 0, low = 1;
    for (float t = 0; t < up + 0.1f; t += 1.0f / 60) {
        Frame(1.0f / 60);
        peak = std::max(peak, ui->slider->value());
    }
    EXPECT_FLOAT_EQ(peak, 1);
    // 66 frames are 1.1 s, enough to come down to 0 and start up again. The final check above 0
    // shows that the needle turns round there and does not stop.
    for (int i = 0; i < 66; ++i) {
        Frame(1.0f / 60);
        low = std::min(low, ui->slider->value());
    }
    EXPECT_FLOAT_EQ(low, 0);
    EXPECT_GT(ui->slider->value(), 0);
}

// Replaces the rewarded video with a task that the test finishes itself, so it can look at the
// screen while the video is still running and choose how it ends.
class VideoTest : public ClearScreensTest {
protected:
    void SetUp() override {
        ClearScreensTest::SetUp();
        flow->watchRV = [this](RewardedAdFrom from) {
            asked.push_back(from);
            // Each request gets a new source, since a test may run several videos in turn and a
            // finished task cannot be finished again.
            pending = TaskCompletionSource<bool>();
            return pending.task();
        };
    }
    // Opens the multiplier screen with the needle parked on a value, pausing the sweep before
    // setting it so the zone is known when the video button is tapped.
    LevelClearStarMultiUI* OpenWithNeedleOn(float value) {
        auto* ui = OpenScreen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
        ui->rvAction = [this](int m) { granted.push_back(m); };
        ui->sliderTween->Pause();
        ui->slider->setValue(value);
        return ui;
    }
    std::vector<RewardedAdFrom> asked;
    std::vector<int> granted;
    TaskCompletionSource<bool> pending;
};

TEST_F(VideoTest, AWatchedVideoGrantsTheMultipleAndCountsTheStarsUpBeforeContinuing) {
    // 0.45 sits at -40, between -100 and 100, which is the x5 zone. The 2 stars won must therefore
    // count up to 10.
    auto* ui = OpenWithNeedleOn(0.45f);
    Tap(FindByPath(ui->gameObject(), "Panel/RvBtn"));
    float stopped = ui->slider->value();
    ASSERT_EQ(asked, std::vector<RewardedAdFrom>{RewardedAdFrom::MoreStar});
    Frames(10);
    EXPECT_FLOAT_EQ(ui->slider->value(), stopped);
    // While the video is pending, Continue must do nothing.
    Tap(FindByPath(ui->gameObject(), "Panel/NextBtn"));
    EXPECT_EQ(continued, 0);

    pending.TrySetResult(true);
    // A frame of zero length lets the screen take up the result without advancing time, so the
    // frame counts below start at the end of the video.
    Frame(0);
    EXPECT_EQ(granted, std::vector<int>{5});
    // These frames last 1/30 s each. After 15 (0.5 s) the count is on its way between 2 and 10,
    // after 31 it has reached 10, and the continue callback comes between frame 48 (1.6 s) and
    // frame 51 (1.7 s).
    Frames(15);
    int midway = std::stoi(ui->starTexts[0]->text());
    EXPECT_GT(midway, 2);
    EXPECT_LT(midway, 10);
    Frames(16);
    EXPECT_EQ(ui->starTexts[0]->text(), "10");
    EXPECT_EQ(continued, 0);
    Frames(17); // 1.6 s after the video
    EXPECT_EQ(continued, 0);
    Frames(3);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(granted.size(), 1u);
}

// A video can end without a reward in three ways: a false result, an exception or a cancellation.
// All three must leave the star count and needle as they were and Continue still working.
TEST_F(VideoTest, AVideoNotEarnedKeepsTheScreenUsableAndGrantsNothing) {
    enum class End { NotEarned, Failed, Canceled };
    for (End end : {End::NotEarned, End::Failed, End::Canceled}) {
        SCOPED_TRACE(static_cast<int>(end));
        continued = closed = 0;
        granted.clear();
        auto* ui = OpenWithNeedleOn(0.3f);
        Tap(FindByPath(ui->gameObject(), "Panel/RvBtn"));
        float stopped = ui->slider->value();
        if (end == End::NotEarned) pending.TrySetResult(false);
        if (end == End::Failed) pending.TrySetException(std::make_exception_ptr(std::runtime_error("no fill")));
        if (end == End::Canceled) pending.TrySetCanceled();
        // 40 frames are about 1.3 s, longer than the count-up after an earned video, so a wrongly
        // granted multiple would show in the star text by now.
        Frames(40);
        EXPECT_TRUE(granted.empty());
        EXPECT_TRUE(ui->CanClick());
        EXPECT_FLOAT_EQ(ui->slider->value(), stopped);
        EXPECT_EQ(ui->starTexts[0]->text(), "2");
        Tap(FindByPath(ui->gameObject(), "Panel/NextBtn"));
        StepUntil([] { return !Stacked(UIName::LevelClearStarMultiUI); }, 90);
        EXPECT_EQ(continued, 1);
    }
}

// Adds a running league in which the player takes part, at player level 20, so that stars fly to
// the league badge. The league is attached after the base SetUp, because that one detaches any
// league.
class StarFlightTest : public ClearScreensTest {
protected:
    void SetUp() override {
        ClearScreensTest::SetUp();
        league.played = &playedRank;
        ClearLeague::Attach(&league);
        flow->rankIsGo = [this] { return playedRank; };
        flow->updateRankText = [this](GameObject*) { ++rankRefreshes; };
        DataMng::Instance().PlayerData->Level = 20;
    }
    // Reads the flag through a pointer, so a test that changes playedRank changes the answer of
    // the league and of rankIsGo together, even after attaching.
    struct League : IClearLeague {
        bool* played = nullptr;
        bool CheckPlayedRank() override { return *played; }
    } league;
    bool playedRank = true;
    int rankRefreshes = 0;
};

TEST_F(StarFlightTest, StarsBurstAndLandWithinTheirFlightWindowCappedAtTen) {
    struct Case {
        int count;
        bool league;
        int flown;
    };
    // 25 stars are cut to 10 flying ones, 3 fly as 3, and 0 fly as none. In the last case there
    // are stars but no league played, so nothing flies.
    for (Case c : {Case{25, true, 10}, Case{3, true, 3}, Case{0, true, 0}, Case{3, false, 0}}) {
        SCOPED_TRACE(c.count);
        playedRank = c.league;
        auto* ui = OpenScreen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
        StarPopWidget* pop = ui->starPop;
        AudioMng::Instance().soundName2NextPlayTime.clear();
        std::vector<int> landed;
        Transform* root = pop->CollectItemRoot->transform();
        // Both ends of the flight are turned into the local space of the stars' parent, so they
        // can be compared directly with each star's localPosition.
        const Vector3 start = root->InverseTransformPoint(pop->from->transform()->position());
        const Vector3 target = root->InverseTransformPoint(pop->toRank->transform()->position());
        pop->rankAction = [&landed, pop, target](int i) {
            landed.push_back(i);
            // The star just put back in the pool sits on the badge.
            Vector3 at = pop->ItemsPool.back()->transform()->localPosition();
            EXPECT_NEAR(at.x, target.x, 0.5f);
            EXPECT_NEAR(at.y, target.y, 0.5f);
        };
        EXPECT_EQ(pop->startPopAnim(c.count), c.flown);
        Frames(21, 1.0f / 60); // 0.35 s: the burst is over and no star has left its hover point yet
        int hovering = 0;
        for (int i = 0; i < root->childCount(); ++i) {
            GameObject* star = root->GetChild(i)->gameObject();
            // Skips the item the stars are modelled on and inactive children, leaving only stars
            // in flight.
            if (star == pop->CollectItem || !star->activeSelf()) continue;
            ++hovering;
            Vector3 at = star->transform()->localPosition();
            // The burst spreads stars at most 120 units from the start on each axis; the extra
            // 0.01 absorbs float rounding.
            EXPECT_LE(std::abs(at.x - start.x), 120.01f);
            EXPECT_LE(std::abs(at.y - start.y), 120.01f);
            EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1);
            EXPECT_FLOAT_EQ(star->GetComponent<CanvasGroup>()->alpha(), 1);
        }
        EXPECT_EQ(hovering, c.flown);
        // 21 + 36 frames make 57/60 = 0.95 s, with no landing yet. The next 18 make 1.25 s, by
        // which time all must be down.
        Frames(36, 1.0f / 60); // 0.95 s
        EXPECT_TRUE(landed.empty());
        Frames(18, 1.0f / 60); // 1.25 s
        // Stars may land in any order. Sorted, the indices must equal 0 to flown - 1, which proves
        // that each star reported exactly once.
        std::sort(landed.begin(), landed.end());
        std::vector<int> all(static_cast<size_t>(c.flown));
        for (int i = 0; i < c.flown; ++i) all[static_cast<size_t>(i)] = i;
        EXPECT_EQ(landed, all);
        EXPECT_EQ(AudioMng::Instance().soundName2NextPlayTime.count("star_collect"), c.flown > 0 ? 1u : 0u);
        // Starts the close without waiting for it. The frames after it give it time to finish
        // before the next pass opens the same screen.
        ui->Close().Forget();
        Frames(10);
    }
}

// Times the gap between the last landing and the continue callback frame by frame. A time of -1
// means "not seen yet", and the loop gives up after 240 frames, or 4 s.
TEST_F(StarFlightTest, ContinueWaitsForTheLastStarAndOneSecondMore) {
    auto* ui = OpenScreen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
    EXPECT_TRUE(ui->rankBtn->gameObject()->activeSelf());
    int refreshesAtOpen = rankRefreshes;
    Tap(FindByPath(ui->gameObject(), "Panel/NextBtn"));
    EXPECT_EQ(ui->starRankCountLeft, 2);
    float landed = -1, went = -1;
    for (int i = 0; i < 240 && went < 0; ++i) {
        Frame(1.0f / 60);
        if (landed < 0 && ui->starRankCountLeft == 0) landed = Time::time();
        if (continued == 1) went = Time::time();
    }
    ASSERT_GT(landed, 0);
    // Two stars land but the badge text is refreshed once, not once per star. The count at opening
    // is the baseline, so refreshes made while opening don't matter.
    EXPECT_EQ(rankRefreshes, refreshesAtOpen + 1);
    // Frame times summed in floats: allow their rounding.
    EXPECT_GE(went - landed, 1.0f - 1e-4f);
    // The upper limit leaves 0.05 s, three frames at 60 per second, for the callback to be
    // noticed.
    EXPECT_LT(went - landed, 1.05f);
}

TEST_F(StarFlightTest, AfterAWatchedVideoTheMultipliedStarsFly) {
    TaskCompletionSource<bool> video;
    flow->watchRV = [&video](RewardedAdFrom) { return video.task(); };
    auto* ui = OpenScreen<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
    ui->sliderTween->Pause();
    ui->slider->setValue(0.3f); // the x3 zone
    Tap(FindByPath(ui->gameObject(), "Panel/RvBtn"));
    video.TrySetResult(true);
    StepUntil([ui] { return ui->starRankCountLeft > 0; }, 90);
    // 2 stars won times x3 gives 6, both in the count still to land and in the "+6" label.
    EXPECT_EQ(ui->starRankCountLeft, 6);
    EXPECT_EQ(ui->starPop->starCount->text(), "+6");
    StepUntil([this] { return continued > 0; }, 120);
    EXPECT_EQ(continued, 1);
}

// The booster dialog is opened first, so that what each clear screen does to it can be seen: the
// plain screen leaves it stacked, the multiplier screen removes it.
TEST_F(ClearScreensTest, ShowingPlaysVictoryAndTheMultiplierScreenClosesTheBoosterDialog) {
    ScreenTemplate::RegisterPlaceholder(UIName::BuyItemUI);
    for (std::string_view screen : {UIName::LevelClearUI, UIName::LevelClearStarMultiUI}) {
        SCOPED_TRACE(screen);
        // Cleared for each pass, otherwise a "Victory" entry from the first screen would satisfy
        // the check for the second.
        AudioMng::Instance().soundName2NextPlayTime.clear();
        UIHelp::Open(UIName::BuyItemUI);
        StepUntil([] { return Stacked(UIName::BuyItemUI); }, 30);
        auto* ui = dynamic_cast<Orvane::UI::BaseUI*>(UIHelp::Open(screen));
        ASSERT_NE(ui, nullptr);
        Frames(30);
        EXPECT_EQ(AudioMng::Instance().soundName2NextPlayTime.count("Victory"), 1u);
        EXPECT_EQ(Stacked(UIName::BuyItemUI), screen == UIName::LevelClearUI);
        ui->Close().Forget();
        UIHelp::Close(UIName::BuyItemUI);
        Frames(30);
    }
}

TEST_F(ClearScreensTest, LeagueButtonOpensTheLeagueOnlyBeforeTheScreenStartsClosing) {
    flow->rankIsGo = [] { return true; };
    int opened = 0, refreshed = 0;
    // Keeps the callback that the screen hands to the league page, so the test can play the part
    // of that page closing.
    std::function<void()> leagueClosed;
    flow->openRankGameUI = [&](std::function<void()> onClose) {
        ++opened;
        leagueClosed = std::move(onClose);
    };
    flow->updateRankText = [&refreshed](GameObject*) { ++refreshed; };
    DataMng::Instance().PlayerData->Level = 20;
    auto* ui = OpenScreen<LevelClearUI>(UIName::LevelClearUI);
    ASSERT_TRUE(ui->rankBtn->gameObject()->activeSelf());
    Tap(FindByPath(ui->gameObject(), "Panel/RankBtn"));
    EXPECT_EQ(opened, 1);
    // Closing the league page refreshes the screen's badge.
    int refreshedBefore = refreshed;
    // Calling an empty std::function throws, so the test stops here if the screen passed no
    // callback.
    ASSERT_TRUE(leagueClosed);
    leagueClosed();
    EXPECT_EQ(refreshed, refreshedBefore + 1);
    // Continue waits 1 s with the league shown; the button is dead meanwhile.
    Tap(FindByPath(ui->gameObject(), "Panel/NextBtn"));
    Tap(FindByPath(ui->gameObject(), "Panel/RankBtn"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(continued, 0);
    StepUntil([] { return !Stacked(UIName::LevelClearUI); }, 90);
    EXPECT_EQ(continued, 1);
}

TEST_F(ClearScreensTest, LeagueButtonFollowsTheSeasonWhileTheScreenIsOpen) {
    bool go = false;
    flow->rankIsGo = [&go] { return go; };
    struct Case {
        int playerLevel;
        bool go, shown;
    };
    for (Case c : {Case{16, true, true}, Case{15, true, false}, Case{16, false, false}}) {
        SCOPED_TRACE(c.playerLevel);
        DataMng::Instance().PlayerData->Level = c.playerLevel;
        // The screen opens with the season in the opposite state. Only the StatusChange event sent
        // afterwards can bring the button to the expected one, and it must do so at once, as no
        // frame runs before the check. Level 16 shows the button, while level 15 hides it even in
        // season.
        go = !c.go;
        auto* ui = OpenScreen<LevelClearUI>(UIName::LevelClearUI);
        go = c.go;
        Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::StatusChange, nullptr);
        EXPECT_EQ(ui->rankBtn->gameObject()->activeSelf(), c.shown);
        ui->Close().Forget();
        Frames(10);
    }
}

// Compares boxes on both screens with all three stars won. The button's own texts are tested as
// separate boxes, since a text can reach beyond the button's rectangle.
TEST_F(ClearScreensTest, TheLeagueButtonCoversNoStarAndNoTextOfEitherScreen) {
    flow->rankIsGo = [] { return true; };
    DataMng::Instance().PlayerData->Level = 20;
    GameCtrl::Instance().currentStar = 3;
    for (std::string_view screen : {UIName::LevelClearUI, UIName::LevelClearStarMultiUI}) {
        SCOPED_TRACE(screen);
        auto* ui = OpenScreen<LevelClearBaseUI>(screen);
        ASSERT_TRUE(ui->rankBtn->gameObject()->activeInHierarchy());
        const Transform* league = ui->rankBtn->transform();
        std::vector<Rect> covered{TestSupport::Box(league)};
        for (const Text* text : ui->rankBtn->gameObject()->GetComponentsInChildren<Text>(true))
            covered.push_back(TestSupport::Box(text->transform()));
        // Walks up the parents to recognise the button's own texts, which naturally overlap it and
        // have to be left out.
        auto isLeague = [league](const Transform* t) {
            for (; t; t = t->parent())
                if (t == league) return true;
            return false;
        };
        for (const Rect& part : covered) {
            for (GameObject* star : ui->stars)
                EXPECT_FALSE(TestSupport::Overlap(part, TestSupport::Box(star->transform()))) << star->name();
            for (const Text* text : ui->gameObject()->GetComponentsInChildren<Text>(false)) {
                if (isLeague(text->transform()) || text->text().empty()) continue;
                EXPECT_FALSE(TestSupport::Overlap(part, TestSupport::Box(text->transform())))
                    << text->gameObject()->name();
            }
        }
        ui->Close().Forget();
        Frames(10);
    }
}

TEST_F(ClearScreensTest, BothScreensShowTheStreakBarOnlyPastItsUnlockLevel) {
    LogicMng::Instance().WinContinuityLogic = std::make_shared<WinContinuityLogic>();
    struct Case {
        int playerLevel;
        bool shown;
    };
    for (std::string_view screen : {UIName::LevelClearUI, UIName::LevelClearStarMultiUI})
        for (Case c : {Case{25, false}, Case{26, true}, Case{13, false}}) {
            SCOPED_TRACE(std::string(screen) + " at " + std::to_string(c.playerLevel));
            DataMng::Instance().PlayerData->Level = c.playerLevel;
            auto* ui = OpenScreen<LevelClearBaseUI>(screen);
            EXPECT_EQ(ui->winContinuityGO->activeSelf(), c.shown);
            ui->Close().Forget();
            Frames(10);
        }
}

TEST_F(ClearScreensTest, ReplayKeyReplaysTheStreakBarOnlyInDebugBuilds) {
    LogicMng::Instance().WinContinuityLogic = std::make_shared<WinContinuityLogic>();
    auto& logic = *LogicMng::Instance().WinContinuityLogic;
    DataMng::Instance().PlayerData->Level = 30;
    // Puts debugMode back in its destructor, so the flag is restored even when an ASSERT leaves
    // the test early.
    struct DebugModeGuard {
        bool was = AppConfig::debugMode;
        ~DebugModeGuard() { AppConfig::debugMode = was; }
    } guard;
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        AppConfig::debugMode = debug;
        auto* ui = OpenScreen<LevelClearUI>(UIName::LevelClearUI);
        auto* strip = ui->winContinuityGO->GetComponent<SteakBottomWidget>();
        // Stands for a streak of 3. In debug mode pressing Q must record a change from 3 to 0 and
        // reset idx to 0; otherwise idx stays 3 and no change is recorded.
        ui->idx = 3;
        Input::InjectKeyDown(KeyCode::Q);
        Frame();
        Input::InjectKeyUp(KeyCode::Q);
        Frame();
        const WinContinuityChangedEventParams* change = logic.GetChangedEventParams();
        if (!debug) {
            EXPECT_EQ(change, nullptr);
            EXPECT_EQ(ui->idx, 3);
        } else {
            ASSERT_NE(change, nullptr);
            EXPECT_EQ(change->from, 3);
            EXPECT_EQ(change->to, 0);
            EXPECT_EQ(ui->idx, 0);
            // Shown again one frame later: the strip replays the change from 3 down to 0, then eats it.
            Frame();
            EXPECT_TRUE(ui->winContinuityGO->activeSelf());
            EXPECT_TRUE(strip->crowns[3]->activeSelf());
            // 70 frames are about 1.17 s, time for the replay to end. The change is then used up,
            // the crown for 0 is lit and the bar reads 0/3.
            Frames(70, 1.0f / 60);
            EXPECT_EQ(logic.GetChangedEventParams(), nullptr);
            EXPECT_TRUE(strip->crowns[0]->activeSelf());
            EXPECT_EQ(strip->fillBar->text->text(), "0/3");
        }
        ui->Close().Forget();
        Frames(10);
    }
}

} // namespace

namespace {

class ClearScreensBadgeTest : public LevelFlowTest::LevelFlowFixture {};

// Backgrounds and titles are indexed by level - 1. The player stands one level ahead, so for level
// 2 the expected index is 1, while art picked by the player's level 3 would show index 2.
TEST_F(ClearScreensBadgeTest, TheWonLevelsBadgePicksTheArtOfBothScreens) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        ctrl().PlayingLevel = level;
        player().Level = level + 1;
        auto* plain = OpenDialog<LevelClearUI>(UIName::LevelClearUI);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(ShownIndex(plain->bgArr), level - 1);
        EXPECT_EQ(ShownIndex(plain->titleArr), level - 1);
        EXPECT_EQ(plain->titleTexts[static_cast<size_t>(level - 1)]->text(), "Level " + std::to_string(level));
        plain->Close().Forget();
        Frames(15);
        auto* multi = OpenDialog<LevelClearStarMultiUI>(UIName::LevelClearStarMultiUI);
        ASSERT_NE(multi, nullptr);
        EXPECT_EQ(ShownIndex(multi->bgArr), level - 1);
        EXPECT_EQ(ShownIndex(multi->titleArr), level - 1);
        multi->Close().Forget();
        Frames(15);
    }
}

} // namespace
