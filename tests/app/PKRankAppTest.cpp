// The real game in process with a versus season running on the loopback game server: a joined
// player loses a duel on the duel screen, the leaderboard opens, animates the fall to the new rank
// and hands over to the lobby.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "VersusAppFixture.h"

#include "data/records/DataMng.h"
#include "data/records/PKActivityData.h"
#include "data/records/PlayerData.h"
#include "engine/EngineLoop.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "league/PKActivityLogic.h"
#include "league/PKRankUI.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "support/TestTls.h"
#include "support/UIHarness.h"
#include "testserver/TestGameServer.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "versus/OfflinePKLogic.h"
#include "versus/OfflinePKRecordReader.h"
#include "versus/PKGameCtrl.h"

namespace {

using namespace Engine;

class PKRankApp : public TestSupport::VersusAppFixture {};

TEST_F(PKRankApp, ALostDuelAnimatesTheFallOnTheLeaderboardAndHandsOverToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(StartSeasonAtHome());

    // Joined with 10 points at rank 2, seen; Bob's 9 points were set before the player's next upload.
    Versus().HasJoinedRank = true;
    Versus().RaceTimes = Versus().Times;
    Versus().Score = 10;
    ASSERT_TRUE(Await(versus->C2SActivityUpdateScore(Versus().RaceTimes)));
    server->PlaceVersusPlayer(0, Versus().RaceTimes, "ann", 30);
    server->PlaceVersusPlayer(0, Versus().RaceTimes, "bob", 9);
    Await(versus->C2SGetRank(2));
    ASSERT_EQ(Versus().Rank, 2);
    Versus().LastRank = 2;
    Versus().LastScore = 10;
    Versus().Save();

    // The duel of level 1 against the recording that clears its board first.
    FollowFrames();
    GameRecordRequest request;
    request.levelId = 1;
    request.levelDataDuration = 120;
    PKGameInfo info = LogicMng::Instance().OfflinePKLogic->getOfflinePkGame(request);
    info.operateQueue = OfflinePKRecordReader::ReadRecord(OfflinePKLogic::LevelText(1), GameRecordResult::Win, 120);
    info.expRobotPlayTime = 15;
    PKGameCtrl::Instance().StartPKGame(info, PKGameEnterType::Simple);
    auto result = [] { return Screens()->GetUIByName(UIName::PKGameResultUI); };
    StepUntil([&] { return result() != nullptr; }, 3000);
    ASSERT_TRUE(result());
    EXPECT_EQ(Versus().Score, 9);
    StepUntil([&] { return result()->CanClick(); }, 300);
    TestSupport::Tap(result()->gameObject(), "Panel/ContinueBtn");

    // Home comes back first; popups due there come before the leaderboard and are closed.
    auto shown = [] { return Screens()->GetUIByName(UIName::PKRankUI) != nullptr; };
    ClosePopupsUntil(shown, {UIName::MainUI, UIName::PKGameResultUI, UIName::PKGameUI});
    auto* board = dynamic_cast<PKRankUI*>(Screens()->GetUIByName(UIName::PKRankUI));
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->OpenParams().has_value()) << "the duel's outcome reaches the screen";
    EXPECT_EQ(board->OpenParams()->oldScore, 10);
    EXPECT_EQ(board->OpenParams()->newScore, 9);
    bool animated = false;
    ASSERT_TRUE(TestSupport::PumpUntil(
        [&] {
            animated = animated || board->IsRankUpAnim();
            return Top() == UIName::PKActivityUI;
        },
        60))
        << "the hand-over to the lobby";
    EXPECT_TRUE(animated);
    EXPECT_EQ(Versus().Rank, 3) << "Bob's equal score came first";
    EXPECT_EQ(Versus().LastRank, 3);
    EXPECT_EQ(Versus().LastScore, 9);
    EXPECT_EQ(Screens()->GetUIByName(UIName::PKRankUI), nullptr);
}

} // namespace
