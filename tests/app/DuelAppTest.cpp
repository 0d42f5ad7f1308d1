// The real game in process: a player at the versus entry level on the home screen starts a duel as
// the lobby does; the ready animation runs, home closes, both boards spawn, and taps fill the row
// and clear a triple.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "FreshProcess.h"

#include "board/GroundMgr.h"
#include "data/records/DataMng.h"
#include "engine/EngineLoop.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "home/FlyCashUI.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameConfig.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "versus/OfflinePKLogic.h"
#include "versus/OfflinePKRecordReader.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKOperatePlayer.h"
#include "versus/PKGroundView.h"
#include "versus/PKSlotsComponent.h"
#include "versus/PKTargetView.h"
#include "versus/PKToy.h"

namespace {

using namespace Engine;

// Drives whole versus duels in process by stepping engine frames instead of waiting in real time.
// Each case first brings a saved player to the home screen, then hands a duel to the PKGameCtrl
// singleton and waits for the ready animation before touching the board. Taps go through screen
// coordinates and the input layer, while the checks read the controller's match logic, the board
// view and the open screens. The controller outlives the base fixture's fresh process, so it is
// reset separately around each case. Cases that play a recording to its end also tie the fake wall
// clock to the frames.
class DuelApp : public TestSupport::FreshProcessTest {
protected:
    void SetUp() override {
        PKGameCtrl::ResetInstance();
        FreshProcessTest::SetUp();
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to go before the fixture does.
        if (clockHook >= 0) EngineLoop::RemoveFrameCallback(clockHook);
        PKGameCtrl::ResetInstance();
        FreshProcessTest::TearDown();
    }
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }
    static PKGameCtrl& Duel() { return PKGameCtrl::Instance(); }
    void StartHome() {
        Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens()->GetTopUIName() == "MainUI"; }, 1500);
    }
    // Null while there is no ground manager or it has no versus ground, so callers assert the
    // result before using it.
    static PKGroundView* Board() {
        GameObject* go = GroundMgr::Instance ? GroundMgr::Instance->PKGroundView() : nullptr;
        return go ? go->GetComponent<PKGroundView>() : nullptr;
    }
    /// Taps a player toy, lifted above the others where the toy camera sees it, through the input layer.
    static void Tap(PKGroundView* board, PKToy* toy) {
        // Kinematic, so that gravity and collisions cannot move the toy away from the spot the tap
        // aims at.
        toy->rigidBody->setIsKinematic(true);
        toy->transform()->setPosition({0, 4, board->downAreaCenterZ});
        // Brings the physics side up to the position just set by hand; without it a hit test made
        // before the next physics step could still find the toy at its old place.
        Physics::SyncTransforms();
        Vector3 p = board->toyCamera->WorldToScreenPoint(toy->transform()->position());
        TestSupport::TapAt({p.x, p.y});
    }
    /// A fresh process of a player at the versus level with 500 coins, on the home screen.
    void ReachHome() {
        Scene::Instance().LoadSceneNow(0);
        // A new data folder starts in level 1 rather than on the home screen, so the records are
        // changed only once that level runs.
        StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
        Player().Level = GameConfig::PK::EntryLevel;
        Player().Cash = 500;
        // Only saved records survive FreshProcess below, so the level and coins must reach the
        // data folder first.
        Player().Save();
        // FreshProcess resets the engine and LogicMng but not this singleton.
        PKGameCtrl::ResetInstance();
        FreshProcess();
        StartHome();
        Frames(60);
        // Popups may follow one another, so after each close the loop gives the next one 30 frames
        // to appear, and it gives up after five.
        for (int i = 0; i < 5 && Screens()->GetTopUIName() != "MainUI"; ++i) {
            UIHelp::Close(Screens()->GetTopUIName());
            StepUntil([] { return !Screens()->GetTopUIName().empty(); }, 100);
            Frames(30);
        }
        // A failure here returns from this helper only; ASSERT_NO_FATAL_FAILURE around the call is
        // what ends the calling test too.
        ASSERT_EQ(Screens()->GetTopUIName(), "MainUI");
    }
    /// The lobby's duel of level 1 against the shipped recording of `type`, finishing in `robotSeconds`.
    static PKGameInfo Matched(GameRecordResult type, float robotSeconds) {
        GameRecordRequest request;
        request.levelId = 1;
        request.levelDataDuration = 120;
        PKGameInfo info = LogicMng::Instance().OfflinePKLogic->getOfflinePkGame(request);
        // Replaces the operations that came with the duel, so that the opponent's outcome is fixed
        // by `type`. The level and the 120 must agree with the request above.
        info.operateQueue = OfflinePKRecordReader::ReadRecord(OfflinePKLogic::LevelText(1), type, 120);
        info.expRobotPlayTime = robotSeconds;
        return info;
    }
    /// The wall clock follows the stepped frames, as it follows real frames in the game.
    void FollowFrames() {
        // Freezes the clock at the present moment, so the switch to fake time causes no jump. Call
        // this after ReachHome, whose FreshProcess resets the engine loop.
        DeviceClock::SetFakeNow(DeviceClock::Now());
        clockHook = EngineLoop::AddFrameCallback(FramePhase::BeforeUpdate, [this] {
            carry += static_cast<double>(Time::unscaledDeltaTime()) * 1000;
            // The clock takes whole milliseconds, so the fraction is carried over. With frames of
            // 1/30 s it advances 33, 33 and then 34 ms, which keeps long runs from drifting behind
            // the frames.
            const auto ms = static_cast<int64_t>(carry);
            carry -= static_cast<double>(ms);
            DeviceClock::AdvanceFake(std::chrono::milliseconds(ms));
        });
    }
    // Negative means that no callback is registered, which is what TearDown tests for.
    int clockHook = -1;
    double carry = 0;
    // Looked up anew on each call, so a closed screen reads as null instead of leaving a stale
    // pointer.
    static Orvane::UI::BaseUI* ResultUI() { return Screens()->GetUIByName(UIName::PKGameResultUI); }
};

TEST_F(DuelApp, APlayerAtTheVersusLevelStartsADuelFromHomeAndClearsATripleByTaps) {
    // The home popups come and are closed, as a player would before opening the versus lobby.
    ASSERT_NO_FATAL_FAILURE(ReachHome());

    // What the lobby does with its selected duel.
    GameRecordRequest request;
    request.levelId = 1;
    request.levelDataDuration = 120;
    ASSERT_TRUE(LogicMng::Instance().OfflinePKLogic);
    PKGameInfo info = LogicMng::Instance().OfflinePKLogic->getOfflinePkGame(request);
    Duel().StartPKGame(info, PKGameEnterType::Simple);
    // No frame has run since StartPKGame, so the toy list and the ready flag must be set within
    // that call.
    ASSERT_FALSE(Duel().toyDataList.empty());
    EXPECT_TRUE(Duel().isPlayingReadyAnim);

    StepUntil([] { return Duel().gameStartTime && !Duel().isPlayingReadyAnim; }, 400);
    EXPECT_EQ(Screens()->GetUIByName(UIName::MainUI), nullptr) << "the ready animation closed home";
    EXPECT_EQ(Screens()->GetTopUIName(), "PKGameUI");
    PKGroundView* board = Board();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->selfToys.size(), Duel().toyDataList.size());
    EXPECT_EQ(board->otherToys.size(), Duel().toyDataList.size());
    ASSERT_TRUE(Duel().isGamingTouch);

    auto& me = Duel().selfMatchLogic;
    // A copy of the id, since the toy at the front of the list leaves it during the taps.
    const std::string kind = me.Find(me.groundIndexList.front())->id();
    const size_t onBoard = me.groundIndexList.size();
    for (int k = 0; k < 3; ++k) {
        PKToy* next = nullptr;
        for (auto& ref : board->selfToys)
            if (ref && ref->toyItem->id == kind) {
                next = ref.get();
                break;
            }
        ASSERT_TRUE(next);
        Tap(board, next);
        // A tap moves one index from the board to the row, so the sum stays the same even on the
        // third tap: the triple is cleared only in later frames. From 30 toys, the third tap
        // leaves 27 on the board and 3 in the row.
        EXPECT_EQ(me.targetIndexList.size() + me.groundIndexList.size(), onBoard) << "tap " << k;
        EXPECT_EQ(me.groundIndexList.size(), onBoard - static_cast<size_t>(k) - 1);
    }
    StepUntil([&] { return me.targetIndexList.empty() && !board->IsTargetViewMoving(); }, 100);
    EXPECT_EQ(me.groundIndexList.size(), onBoard - 3) << "the triple left the row";
    EXPECT_EQ(Duel().selfGameResult, PKGameResult::None);
    // One operation for each tap; clearing the triple adds none.
    EXPECT_EQ(Duel().operateRecorder.OperateQueue.operateQueues.size(), 3u);
}

TEST_F(DuelApp, TheRecordedOpponentClearsItsBoardAndTheResultScreenLeadsHome) {
    ReachHome();
    FollowFrames();
    Duel().StartPKGame(Matched(GameRecordResult::Win, 15), PKGameEnterType::Simple);
    // Read after StartPKGame, which has already taken any entry fee, so the later comparison
    // covers the result alone.
    const int cash = Player().Cash;
    ASSERT_FALSE(Duel().GameRecordInfo.operateQueues.empty());
    StepUntil([] { return Duel().gameStartTime && !Duel().isPlayingReadyAnim; }, 600);
    PKGroundView* board = Board();
    ASSERT_TRUE(board);
    const size_t toys = board->otherToys.size();
    ASSERT_GT(toys, 0u);

    // The player does not tap: the opponent's recording plays on its half until its board is clear.
    StepUntil([&] { return board->otherToys.size() < toys; }, 600);
    EXPECT_LT(board->otherToys.size(), toys) << "the replay moves the opponent's toys";
    StepUntil([] { return ResultUI() != nullptr; }, 3000);
    // Needed only for the failure message below, where 999 operations means that the replay is not
    // a PKOperatePlayer.
    auto* player = dynamic_cast<PKOperatePlayer*>(Duel().replay.get());
    ASSERT_TRUE(ResultUI()) << board->otherToys.size() << " on the opponent's board, "
                            << Duel().otherMatchLogic.targetIndexList.size() << " in its row, "
                            << (player ? player->operateQueue.operateQueues.size() : 999) << " ops left, result "
                            << static_cast<int>(Duel().otherGameResult) << " gaming " << Duel().isGaming;
    EXPECT_EQ(Duel().otherGameResult, PKGameResult::Win);
    EXPECT_EQ(Duel().selfGameResult, PKGameResult::Fail);
    EXPECT_TRUE(Duel().otherMatchLogic.checkWin());
    EXPECT_EQ(Duel().selfMatchLogic.groundIndexList.size(), Duel().toyDataList.size()) << "the player's side never moved";
    // A reference to the live history, so animations played during the following wait are seen
    // too.
    const auto& played = ResultUI()->GetAnimator()->PlayHistory();
    StepUntil([] { return ResultUI()->CanClick(); }, 300);
    EXPECT_NE(std::find(played.begin(), played.end(), "Lose"), played.end());
    Transform* label = ResultUI()->transform()->Find("Panel/ContinueBtn/Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->gameObject()->GetComponent<Text>()->text(), "Tap to Continue");

    TestSupport::Tap(ResultUI()->gameObject(), "Panel/ContinueBtn");
    StepUntil([] { return ResultUI() == nullptr && Screens()->GetUIByName(UIName::MainUI); }, 300);
    EXPECT_EQ(Screens()->GetUIByName(UIName::PKGameUI), nullptr);
    EXPECT_EQ(Player().Cash, cash) << "a loss pays nothing";
}

TEST_F(DuelApp, AWeakRecordedOpponentIsBeatenByTappingKindByKindAndTheWinFliesItsCoins) {
    ReachHome();
    FollowFrames();
    const int fee = GameConfig::PK::EntryFee();
    Duel().StartPKGame(Matched(GameRecordResult::OutOfSpace, 100), PKGameEnterType::Simple);
    const int afterFee = Player().Cash;
    // With a fee of 100 the player has 400 left, or still 500 when the free chance makes entryFee
    // 0.
    ASSERT_EQ(afterFee, 500 - Duel().entryFee) << "the fee, or the free chance";
    StepUntil([] { return Duel().gameStartTime && !Duel().isPlayingReadyAnim; }, 600);
    PKGroundView* board = Board();
    ASSERT_TRUE(board);
    auto& me = Duel().selfMatchLogic;
    // Kind by kind: three taps of the first board toy's kind, then the triple leaves the row.
    for (int round = 0; round < 40 && !me.groundIndexList.empty() && Duel().isGaming; ++round) {
        const std::string kind = me.Find(me.groundIndexList.front())->id();
        for (int k = 0; k < 3; ++k) {
            PKToy* next = nullptr;
            for (auto& ref : board->selfToys)
                if (ref && ref->toyItem->id == kind && ref->gameObject()->activeSelf() &&
                    std::find(me.groundIndexList.begin(), me.groundIndexList.end(), ref->index) != me.groundIndexList.end()) {
                    next = ref.get();
                    break;
                }
            ASSERT_TRUE(next) << kind;
            Tap(board, next);
        }
        // The row must be empty before the next kind starts, so it never has to hold more than one
        // triple.
        StepUntil([&] { return !board->IsTargetViewMoving() && me.targetIndexList.empty(); }, 200);
    }
    StepUntil([] { return ResultUI() != nullptr; }, 600);
    ASSERT_TRUE(ResultUI());
    EXPECT_EQ(Duel().selfGameResult, PKGameResult::Win);
    // Checked before the claim is tapped, because the coins are already in the record by then.
    // With a fee of 100, a paid entry goes from 500 to 400 to 600.
    EXPECT_EQ(Player().Cash, afterFee + 2 * fee) << "the win paid twice the fee at the hand-over";
    Transform* label = ResultUI()->transform()->Find("Panel/ContinueBtn/Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->gameObject()->GetComponent<Text>()->text(), "Tap to Claim!");
    StepUntil([] { return ResultUI()->CanClick(); }, 300);
    TestSupport::Tap(ResultUI()->gameObject(), "Panel/ContinueBtn");
    StepUntil([] { return Screens()->GetUIByName(UIName::FlyCashUI) != nullptr; }, 100);
    auto* flight = dynamic_cast<FlyCashUI*>(Screens()->GetUIByName(UIName::FlyCashUI));
    ASSERT_TRUE(flight) << "the claim flies the coins";
    // The flight ends on the amount already recorded; it shows the win and does not add to it.
    EXPECT_EQ(flight->toCash, afterFee + 2 * fee);
    const auto& played = ResultUI()->GetAnimator()->PlayHistory();
    EXPECT_NE(std::find(played.begin(), played.end(), "WinClaim"), played.end());
    StepUntil([] { return ResultUI() == nullptr && Screens()->GetUIByName(UIName::MainUI); }, 600);
    // The same sum as before the claim, so tapping the button did not pay a second time.
    EXPECT_EQ(Player().Cash, afterFee + 2 * fee);
}

} // namespace
