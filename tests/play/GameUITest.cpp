// The in-level screen on the real board: the start sequence as a trace on the virtual clock, match
// reactions, the debug storm key, the bolt pool, and a level played to the win by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/BoardWorld.h"
#include "core/event/YarvEventManager.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "play/GameGoalView.h"
#include "play/GameUI.h"
#include "play/TargetItem.h"
#include "shell/YarvEventName.h"

using namespace Engine;
using namespace BoardTest;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// Runs the in-level screen on the real board, with the rest of the game replaced by hooks that
// read and write the fixture's fields. Mark notes each hook or event of interest with its virtual
// time, so a test can check both the order and the gaps. OpenLevel takes a screen from its opening
// to the start of the clock; after that the tests call its reactions directly, press a key or tap
// toys. The hooks and event handlers point into the fixture, so TearDown removes them before it
// goes.
class GameUITest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        GameUI::level = {};
        GameUI::RegisterTemplate();
        auto& l = GameUI::level;
        // The hooks read the fields when they are called, so a test can flip a flag while the
        // level is running.
        l.isPopupFinish = [this] { return popupsDone; };
        l.isGaming = [this] { return gaming; };
        l.isPause = [this] { return paused; };
        l.extraTime = [this] { return extraTime; };
        l.stormOnLevelStart = [this] { return storm; };
        l.levelToys = [this] {
            Mark("spawn");
            UseCubes(toys);
            return toys;
        };
        l.gameTimerStart = [this] {
            // Marked from within the clock's start, and only if a first goal card exists by then;
            // "goals" before "clock" in the trace thus means that the goals were ready in time.
            if (ui && ui->goalView->GetFirst()) Mark("goals");
            Mark("clock");
            gaming = true;
            paused = false;
        };
        l.gameTimerPause = [this] { paused = true; };
        l.gameTimerResume = [this] { paused = false; };
        l.addExtraTime = [this](int s) { added += s; };
        l.addGoldenPassScore = [this] { ++pass; };
        l.goldenPassScore = [this] { return pass; };
        l.finish = [this] { Mark("finish"); };
        l.lastChanceSlot = [this] { Mark("slotFail"); };
        for (auto name : {YarvEventName::GuideGameUI, YarvEventName::OnMatchToy})
            YarvEventManager::Instance().RegisterEventMessage(
                name, YarvEventHandle(this, [this, name](BaseEventParams*) { Mark(std::string(name)); }));
    }
    void TearDown() override {
        YarvEventManager::Instance().UnRegisterAllEventMessage();
        GameUI::level = {};
        GameUI::keyStormEnabled = true;
        BoardWorld::TearDown();
    }

    // The trace keeps every occurrence in order, while the map keeps only the latest time of each
    // name.
    void Mark(const std::string& what) {
        trace.push_back(what);
        at[what] = Time::time();
    }
    /// Opens the screen for a level of letter-kind toys and runs it until the clock starts.
    GameUI* OpenLevel(const std::string& kinds) {
        // Set before the screen opens, because levelToys hands these toys out during the start
        // sequence.
        toys = Toys(kinds);
        ui = Open("UI/GameUI")->GetComponent<GameUI>();
        ui->Init(nullptr);
        // Allows 2000 frames of 0.02 s, 40 s of virtual time. A "clock" entry left from an earlier
        // level would end the wait at once, so tests that open several levels clear the map first.
        StepUntil([this] { return at.count("clock") > 0; }, 2000, 0.02f);
        return ui;
    }
    // Counts only the references that still lead to a toy; those of removed toys give null.
    int BoardCount() const {
        int n = 0;
        for (auto& r : board->toys) n += r.get() ? 1 : 0;
        return n;
    }

    bool popupsDone = true, gaming = false, paused = true, extraTime = false, storm = false;
    int added = 0, pass = 0;
    std::vector<ToyDataPtr> toys;
    std::vector<std::string> trace;
    std::map<std::string, double> at;
    GameUI* ui = nullptr;
};

TEST_F(GameUITest, StartSequenceWaitsForPopupsThenDealsGoalsAndStartsTheClockLast) {
    popupsDone = false;
    toys = Toys("AAAbbbccc");
    ui = Open("UI/GameUI")->GetComponent<GameUI>();
    ui->Init(nullptr);
    // 1.2 s with the popups still open: nothing may be marked and no toy may be on the board.
    Frames(60, 0.02f);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(BoardCount(), 0);

    popupsDone = true;
    double released = Time::time();
    StepUntil([this] { return at.count("clock") > 0; }, 2000, 0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"spawn", "goals", "clock", "GuideGameUI"}));
    // At least 0.2 s pass between the end of the popups and the toys; the small allowance takes up
    // rounding in the summed frame times.
    EXPECT_GE(at["spawn"] - released, 0.2 - 1e-6);
    // The start animation runs before the clock.
    EXPECT_GE(at["clock"] - at["spawn"], 0.5 - 1e-6);
    EXPECT_EQ(BoardCount(), 9);
    EXPECT_EQ(Time::targetFrameRate(), 30);
}

TEST_F(GameUITest, ArmedBoostersAnimateBeforeTheClock) {
    struct Case {
        bool extraTime, storm;
        // The least time from the toys to the clock. Extra time adds its own animation steps to
        // the 0.5 s, 4.04 s in all.
        double minGap;
        // The storm takes three triples, so 3 of the 12 toys stay.
        int boardLeft;
    };
    for (const Case& c : {Case{false, false, 0.5, 12}, Case{true, false, 0.5 + 1.3 + 0.94 + 1.3, 12},
                          Case{false, true, 0.5, 3}}) {
        SCOPED_TRACE(testing::Message() << c.extraTime << c.storm);
        extraTime = c.extraTime;
        storm = c.storm;
        trace.clear();
        at.clear();
        OpenLevel("AAAbbbcccddd");
        EXPECT_GE(at["clock"] - at["spawn"], c.minGap - 1e-6);
        // Two more seconds, so that the strikes are over before the toys are counted.
        Frames(100, 0.02f);
        EXPECT_EQ(BoardCount(), c.boardLeft);
        ui->gameObject()->SetActive(false);
        Engine::Destroy(ui->gameObject());
        Frames(2);
    }
}

TEST_F(GameUITest, MatchReactionsFollowTheToyKind) {
    OpenLevel("AAAbbbcccLK");
    Frames(60, 0.02f);
    Toy* lightning = BoardToy('L');
    Toy* clock = BoardToy('K');
    ASSERT_TRUE(lightning && clock);

    trace.clear();
    // Calls the reaction directly with one toy. The added time and the event are checked without a
    // frame in between, so both must happen before the task first waits.
    ui->onGameMatch({clock}, {}).Forget();
    EXPECT_EQ(added, GameUI::ClockAddTime);
    EXPECT_EQ(trace, std::vector<std::string>{"OnMatchToy"});

    // A lightning toy strikes one more triple off the board before the match is announced.
    int before = BoardCount();
    trace.clear();
    ui->onGameMatch({lightning}, {}).Forget();
    // Unlike the clock toy, lightning holds the announcement back until its strike has run.
    EXPECT_TRUE(trace.empty());
    StepUntil([this] { return !trace.empty(); }, 500, 0.02f);
    Frames(20, 0.02f); // the last struck toy leaves 0.35 s after its bolt
    EXPECT_EQ(before - BoardCount(), 3);

    // A plain triple shows an effect that goes back to its pool after 3 s and is reused.
    trace.clear();
    ui->onGameMatch({BoardToy('b'), BoardToy('b', 1), BoardToy('b', 2)}, {1, 2, 3}).Forget();
    EXPECT_EQ(trace, std::vector<std::string>{"OnMatchToy"});
    // The effect is still in use, so the pool is empty. 160 frames are 3.2 s, just past its 3 s.
    EXPECT_TRUE(ui->effectPool.empty());
    Frames(160, 0.02f);
    ASSERT_EQ(ui->effectPool.size(), 1u);
    GameObject* copy = ui->effectPool.front();
    EXPECT_FALSE(copy->activeSelf());
    // Playing again must take the pooled copy: the pool empties and the same object turns active.
    ui->playMatchEffect({});
    EXPECT_TRUE(ui->effectPool.empty());
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(GameUITest, KeyQStormsOnlyInDebugBuildsWhileTheLevelRuns) {
    struct Case {
        bool enabled, paused;
        int struck;
    };
    // The key does nothing with the switch off or the level paused; with both in order it strikes
    // one triple.
    for (const Case& c : {Case{false, false, 0}, Case{true, true, 0}, Case{true, false, 3}}) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.paused);
        trace.clear();
        at.clear();
        OpenLevel("AAAbbbcccddd");
        GameUI::keyStormEnabled = c.enabled;
        // Set after OpenLevel, because the start of the clock clears the pause.
        paused = c.paused;
        Frames(30, 0.02f);
        int before = BoardCount();
        Input::InjectKeyDown(KeyCode::Q);
        // The key stays down for one whole frame, so the screen gets to see it before the release.
        Frames(1);
        Input::InjectKeyUp(KeyCode::Q);
        Frames(100, 0.02f);
        EXPECT_EQ(before - BoardCount(), c.struck);
        Engine::Destroy(ui->gameObject());
        Frames(2);
    }
}

TEST_F(GameUITest, GoalCardsDealFoldSlideAndComeBack) {
    OpenLevel("AAABBBccc");
    GameGoalView* goals = ui->goalView;
    auto& cards = goals->targetItems;
    // There are five cards even though only the two upper-case kinds are goals; the unused ones
    // stay hidden.
    ASSERT_EQ(cards.size(), 5u);
    // 0.8 s cover the whole deal: the first card comes last, 4 * 0.15 = 0.6 s after the fifth.
    Frames(40, 0.02f);
    // Dealt from the last card to the first, 0.15 s apart, hidden cards included.
    for (size_t k = 1; k < cards.size(); ++k)
        EXPECT_NEAR(goals->dealStarts[cards.size() - 1 - k] - goals->dealStarts.back(), 0.15 * k, 0.03) << k;
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf() && cards[1]->gameObject()->activeSelf());
    EXPECT_FALSE(cards[2]->gameObject()->activeSelf());
    Frames(100, 0.02f);
    float slot0 = goals->targetItemsPos[0].x;
    float slot1 = goals->targetItemsPos[1].x;

    // Setting the remaining count to 0 stands for a goal that has been met, without playing any
    // matches.
    logic->goalsDic[0].second = 0;
    goals->UpdateCount().Forget();
    EXPECT_TRUE(cards[0]->check->activeSelf());
    Frames(12, 0.02f); // 0.24 s: check mark, not folding yet
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    Frames(16, 0.02f); // 0.56 s: folded away
    EXPECT_FALSE(cards[0]->gameObject()->activeSelf());
    Frames(6, 0.02f); // 0.68 s: the next card has not moved
    EXPECT_FLOAT_EQ(cards[1]->transform()->localPosition().x, slot1);
    // 1.08 s after the update in all: the second card has moved into the place of the folded one.
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(cards[1]->transform()->localPosition().x, slot0);

    // An undo brings the goal back at its place among the remaining goals.
    logic->goalsDic[0].second = 1;
    goals->UpdateCount().Forget();
    Frames(30, 0.02f);
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cards[0]->transform()->localPosition().x, slot0);
    EXPECT_FLOAT_EQ(cards[1]->transform()->localPosition().x, slot1);
    // The restored goal is the first one again, ahead of the card that had taken its place.
    EXPECT_EQ(goals->GetFirst(), cards[0]->gameObject());
}

TEST_F(GameUITest, BoltsArePooledOnce) {
    OpenLevel("AAA");
    Lightning* l = ui->PopLightning();
    ui->PushLightning(l);
    // The second push of the same bolt must be ignored; a pool holding it twice would hand one
    // bolt to two strikes.
    ui->PushLightning(l);
    EXPECT_EQ(ui->lightningPool.size(), 1u);
    EXPECT_EQ(ui->PopLightning(), l);
    EXPECT_TRUE(ui->lightningPool.empty());
}

TEST_F(GameUITest, FullRowPausesAndAsksForTheContinue) {
    OpenLevel("AAAbbbcccdddeeefffggghhh");
    // Calls the failure directly instead of filling the row with taps.
    ui->onGameSlotFail();
    EXPECT_TRUE(paused);
    EXPECT_EQ(trace.back(), "slotFail");
    // Putting the toys back is what lifts the pause.
    ui->putbackTargetToys();
    EXPECT_FALSE(paused);
}

TEST_F(GameUITest, LevelPlayedToTheWinByTaps) {
    OpenLevel("AAAbbb");
    Frames(100, 0.02f);
    // Each turn taps one toy or waits 0.2 s. Six toys need six taps, so 20 turns leave 14 for
    // waiting, and a level that hangs still ends the loop.
    for (int guard = 0; guard < 20 && !at.count("finish"); ++guard) {
        Toy* t = nullptr;
        for (auto& r : board->toys)
            if (Toy* c = r.get(); c && !logic->toyDataList[static_cast<size_t>(c->index)]->isMatching) {
                // A toy can be tapped when it is neither matching nor already in the row; a second
                // tap on a row toy would not bring the win closer.
                bool inRow = false;
                for (int i : logic->targetIndexList) inRow |= i == c->index;
                if (!inRow) {
                    t = c;
                    break;
                }
            }
        // Every toy left is in the row or matching, so the loop gives the match time to finish.
        if (!t) {
            Frames(10, 0.02f);
            continue;
        }
        Park();
        // The toy goes to a fixed spot, so the tap does not depend on where it came to rest.
        Place(t, {0, 0.5f, 0});
        Frames(2, 0.02f);
        TapToy(t);
        SettleRow();
    }
    EXPECT_TRUE(at.count("finish"));
}

} // namespace
