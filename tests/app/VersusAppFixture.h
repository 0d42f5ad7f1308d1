#pragma once
// The whole-app versus tests' fixture: the loopback game server, the real game started with a versus
// season running at home, and the wall clock following the stepped frames.
#include <chrono>
#include <functional>
#include <memory>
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
#include "play/ctrl/GameCtrl.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "support/TestTls.h"
#include "support/UIHarness.h"
#include "testserver/TestGameServer.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "versus/PKGameCtrl.h"

namespace TestSupport {

class VersusAppFixture : public FreshProcessTest {
protected:
    static constexpr int64_t kDay = 24LL * 3600 * 1000;

    void SetUp() override {
        PKGameCtrl::ResetInstance();
        FreshProcessTest::SetUp();
        const auto& certs = TestCertificates::Get();
        server = std::make_unique<TestServer::TestGameServer>(
            Engine::Settings::Text("Keys/Network"), TestServer::TlsFiles{certs.certFile.string(), certs.keyFile.string()});
        server->Start();
        Point();
    }
    void TearDown() override {
        versus.reset();
        if (clockHook >= 0) Engine::EngineLoop::RemoveFrameCallback(clockHook);
        PKGameCtrl::ResetInstance();
        LogicMng::Reset();
        server.reset();
        FreshProcessTest::TearDown();
    }
    void Point() {
        Engine::Settings::Overlay({{"Tls", {{"CaFile", TestCertificates::Get().caFile.string()}}},
                                   {"ServerUrl", {{"Test", server->BaseUrl()}, {"Product", server->BaseUrl()}}}});
    }
    static std::string Top() { return Screens()->GetTopUIName(); }
    static PKActivityData& Versus() { return *DataMng::Instance().PKActivityData; }
    template <class T>
    static T Await(Engine::Task<T> task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }, 20)) << "the call never completed";
        return task.Result();
    }

    /// A first run leaves the player at the versus entry level with 500 coins and the ad-removal offer
    /// seen (`firstRun` adds to its records); a new process then starts at home with season 7 running
    /// for another day (season 8 after it), the versus event in Go (`versus`) and the home popups closed.
    void StartSeasonAtHome(const std::function<void()>& firstRun = {}) {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return GameCtrl::Instance().StateName() == "Running"; }, 1500);
        auto& player = *DataMng::Instance().PlayerData;
        player.Level = GameConfig::PK::EntryLevel;
        player.Cash = 500;
        player.Save();
        if (firstRun) firstRun();
        // The ad-removal offer that the first shown interstitial brings has been seen.
        MarkRemoveAdOfferSeen();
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
        versus = LogicMng::Live(&LogicMng::PKActivityLogic);
        ASSERT_TRUE(versus);
        ASSERT_TRUE(PumpUntil([&] { return versus->isGo(); }, 20));
        // The home popups come and are closed, as a player would before opening the lobby.
        Frames(60);
        ClosePopupsUntil([] { return false; }, {UIName::MainUI});
        ASSERT_EQ(Top(), "MainUI");
    }

    /// The wall clock follows the stepped frames, as it follows real frames in the game.
    void FollowFrames() {
        Engine::DeviceClock::SetFakeNow(Engine::DeviceClock::Now());
        clockHook = Engine::EngineLoop::AddFrameCallback(Engine::FramePhase::BeforeUpdate, [this] {
            carry += static_cast<double>(Engine::Time::unscaledDeltaTime()) * 1000;
            const auto ms = static_cast<int64_t>(carry);
            carry -= static_cast<double>(ms);
            Engine::DeviceClock::AdvanceFake(std::chrono::milliseconds(ms));
        });
    }

    std::unique_ptr<TestServer::TestGameServer> server;
    /// The versus event of the started process.
    std::shared_ptr<PKActivityLogic> versus;
    int clockHook = -1;
    double carry = 0;
};

} // namespace TestSupport
