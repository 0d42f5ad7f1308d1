// The real game in process with a versus season on the loopback game server: a joined player at the
// entry level taps the home screen's versus widget, presses play in the lobby, and the matchmaking
// hands an opponent and a level to the duel, which starts. After the duel the leaderboard hands back
// to the lobby with the home popups held, and closing the lobby runs the home-screen popups.
#include <chrono>

#include <gtest/gtest.h>

#include "VersusAppFixture.h"

#include "data/records/AvatarData.h"
#include "data/records/DataMng.h"
#include "data/records/PKActivityData.h"
#include "data/records/PlayerData.h"
#include "engine/Scene.h"
#include "home/CheckPopupLogic.h"
#include "engine/Settings.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "league/PKActivityLogic.h"
#include "league/PKActivityUI.h"
#include "league/PKActivityWidget.h"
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
#include "versus/PKGameCtrl.h"

namespace {

class VersusLobbyApp : public TestSupport::VersusAppFixture {};

TEST_F(VersusLobbyApp, TheHomeWidgetOpensTheLobbyPlayStartsTheDuelAndClosingTheLobbyAfterItRunsTheHomePopups) {
    ASSERT_NO_FATAL_FAILURE(StartSeasonAtHome([] {
        auto& avatar = *DataMng::Instance().AvatarData;
        avatar.AvatarIndex = 4;
        avatar.AvatarName = "Ann";
        avatar.Save();
    }));

    // Joined with 10 points earlier in the season.
    Versus().HasJoinedRank = true;
    Versus().RaceTimes = Versus().Times;
    Versus().Score = 10;
    ASSERT_TRUE(Await(versus->C2SActivityUpdateScore(Versus().RaceTimes)));
    server->PlaceVersusPlayer(0, Versus().RaceTimes, "bob", 30);
    Await(versus->C2SGetRank(2));
    Versus().LastRank = Versus().Rank;
    Versus().LastScore = 10;
    Versus().Save();

    auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
    ASSERT_TRUE(home && home->mainPage && home->mainPage->pkWidget);
    auto* widget = home->mainPage->pkWidget->GetComponent<PKActivityWidget>();
    ASSERT_TRUE(widget);
    StepUntil([widget] { return widget->transform()->localScale().x == 1; }, 90);
    TestSupport::Tap(widget->ThisBtn->gameObject());
    StepUntil([] { return Top() == UIName::PKActivityUI; }, 60);
    auto* lobby = dynamic_cast<PKActivityUI*>(Screens()->GetUIByName(UIName::PKActivityUI));
    ASSERT_TRUE(lobby);
    StepUntil([lobby] { return lobby->CanClick(); }, 120);
    EXPECT_EQ(lobby->coinText->text(), std::to_string(2 * GameConfig::PK::EntryFee()));

    TestSupport::Tap(lobby->playBtn->gameObject());
    ASSERT_TRUE(lobby->isMatching);
    const int serial = PKGameCtrl::Instance().serial;
    // At most 10 s of waiting and 1.2 s of reveal.
    StepUntil([serial] { return PKGameCtrl::Instance().serial > serial; }, 30 * 13);
    auto& duel = PKGameCtrl::Instance();
    EXPECT_GE(duel.opponent.avatar, 1);
    EXPECT_FALSE(duel.toyDataList.empty()) << "the matched level was read";
    EXPECT_EQ(Top(), UIName::PKGameUI);
    EXPECT_NE(Screens()->GetUIByName(UIName::PKActivityUI), nullptr) << "the lobby stays under the duel";
    StepUntil([] { return PKGameCtrl::Instance().gameStartTime && !PKGameCtrl::Instance().isPlayingReadyAnim; }, 400);
    EXPECT_TRUE(duel.isGamingTouch);

    // The player does not play; the opponent's recording ends the duel.
    auto result = [] { return Screens()->GetUIByName(UIName::PKGameResultUI); };
    StepUntil([&] { return result() != nullptr; }, 30 * 200);
    ASSERT_TRUE(result());
    StepUntil([&] { return result()->CanClick(); }, 300);
    TestSupport::Tap(result()->gameObject(), "Panel/ContinueBtn");
    // Home comes back first; popups due there come before the leaderboard and are closed.
    auto board = [] { return Screens()->GetUIByName(UIName::PKRankUI) != nullptr; };
    ClosePopupsUntil(board, {UIName::MainUI, UIName::PKGameResultUI, UIName::PKGameUI});
    ASSERT_NE(Screens()->GetUIByName(UIName::PKRankUI), nullptr) << "a joined player's duel ends on the leaderboard";
    auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic);
    ASSERT_TRUE(popups);
    EXPECT_FALSE(popups->IsCanPop) << "the leaderboard holds the home popups";
    ASSERT_TRUE(TestSupport::PumpUntil([] { return Top() == UIName::PKActivityUI; }, 60)) << "the hand-over to the lobby";
    EXPECT_FALSE(popups->IsCanPop) << "the lobby holds the home popups";
    lobby = dynamic_cast<PKActivityUI*>(Screens()->GetUIByName(UIName::PKActivityUI));
    ASSERT_TRUE(lobby);
    StepUntil([lobby] { return lobby->CanClick(); }, 120);
    ASSERT_FALSE(lobby->isMatching);
    TestSupport::Tap(lobby->closeBtn->gameObject());
    StepUntil([] { return Top() != UIName::PKActivityUI && Top() != UIName::MainUI && !Top().empty(); }, 300);
    EXPECT_TRUE(popups->IsCanPop);
    EXPECT_EQ(Top(), UIName::DailyRewardUI) << "the home-screen order shows the unclaimed daily bonus again";
}

} // namespace
