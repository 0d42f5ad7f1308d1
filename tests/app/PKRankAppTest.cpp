// The real game in process with a versus season running on the loopback game server: a joined
// player loses a duel on the duel screen, the leaderboard opens, animates the fall to the new rank
// and hands over to the lobby.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "FreshProcess.h"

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

constexpr int64_t kDay = 24LL * 3600 * 1000;

class PKRankApp : public TestSupport::FreshProcessTest {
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
        if (clockHook >= 0) EngineLoop::RemoveFrameCallback(clockHook);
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
    /// The wall clock follows the stepped frames, as it follows real frames in the game.
    void FollowFrames() {
        DeviceClock::SetFakeNow(DeviceClock::Now());
        clockHook = EngineLoop::AddFrameCallback(FramePhase::BeforeUpdate, [this] {
            carry += static_cast<double>(Time::unscaledDeltaTime()) * 1000;
            const auto ms = static_cast<int64_t>(carry);
            carry -= static_cast<double>(ms);
            DeviceClock::AdvanceFake(std::chrono::milliseconds(ms));
        });
    }
    template <class T>
    static T Await(Engine::Task<T> task) {
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return task.IsCompleted(); }, 20)) << "the call never completed";
        return task.Result();
    }

    std::unique_ptr<TestServer::TestGameServer> server;
    int clockHook = -1;
    double carry = 0;
};

TEST_F(PKRankApp, ALostDuelAnimatesTheFallOnTheLeaderboardAndHandsOverToTheLobby) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = GameConfig::PK::EntryLevel;
    player.Cash = 500;
    player.Save();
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
    Frames(60);
    ClosePopupsUntil([] { return false; }, {UIName::MainUI});
    ASSERT_EQ(Top(), "MainUI");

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
