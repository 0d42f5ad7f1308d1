// The real game in process with a versus season on the loopback game server: a joined player at the
// entry level taps the home screen's versus widget, presses play in the lobby, and the matchmaking
// hands an opponent and a level to the duel, which starts. After the duel the leaderboard hands back
// to the lobby with the home popups held, and closing the lobby runs the home-screen popups.
#include <chrono>

#include <gtest/gtest.h>

#include "FreshProcess.h"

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

constexpr int64_t kDay = 24LL * 3600 * 1000;

class VersusLobbyApp : public TestSupport::FreshProcessTest {
protected:
    void SetUp() override {
        PKGameCtrl::ResetInstance();
        FreshProcessTest::SetUp();
        const auto& certs = TestSupport::TestCertificates::Get();
        server = std::make_unique<TestServer::TestGameServer>(
            Engine::Settings::Text("Keys/Network"), TestServer::TlsFiles{certs.certFile.string(), certs.keyFile.string()});
        server->Start();
        Point();
    }
    void TearDown() override {
        PKGameCtrl::ResetInstance();
        LogicMng::Reset();
        server.reset();
        FreshProcessTest::TearDown();
    }
    void Point() {
        Engine::Settings::Overlay({{"Tls", {{"CaFile", TestSupport::TestCertificates::Get().caFile.string()}}},
                                   {"ServerUrl", {{"Test", server->BaseUrl()}, {"Product", server->BaseUrl()}}}});
    }
    static std::string Top() { return Screens()->GetTopUIName(); }
    static PKActivityData& Versus() { return *DataMng::Instance().PKActivityData; }
    template <class T>
    static T Await(Engine::Task<T> task) {
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return task.IsCompleted(); }, 20)) << "the call never completed";
        return task.Result();
    }

    std::unique_ptr<TestServer::TestGameServer> server;
};

TEST_F(VersusLobbyApp, TheHomeWidgetOpensTheLobbyPlayStartsTheDuelAndClosingTheLobbyAfterItRunsTheHomePopups) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = GameConfig::PK::EntryLevel;
    player.Cash = 500;
    player.Save();
    auto& avatar = *DataMng::Instance().AvatarData;
    avatar.AvatarIndex = 4;
    avatar.AvatarName = "Ann";
    avatar.Save();
    // The ad-removal offer that the first shown interstitial brings has been seen.
    TestSupport::MarkRemoveAdOfferSeen();
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    const auto window = [](int times, int64_t begin, int64_t end) {
        return nlohmann::json{{"times", times}, {"beginTime", begin}, {"endTime", end}};
    };
    server->SetVersusSeasons(window(7, now - kDay, now + kDay), window(8, now + 2 * kDay, now + 9 * kDay));

    PKGameCtrl::ResetInstance();
    FreshProcess();
    Point();
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return Top() == "MainUI"; }, 1500);
    auto versus = LogicMng::Live(&LogicMng::PKActivityLogic);
    ASSERT_TRUE(versus);
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return versus->isGo(); }, 20));
    // The home popups come and are closed, as a player would before opening the lobby.
    Frames(60);
    ClosePopupsUntil([] { return false; }, {UIName::MainUI});
    ASSERT_EQ(Top(), "MainUI");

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
