// Fixture of the settings, sign-in and cloud-save tests: screens, the two logics, the sign-in
// stand-ins and the loopback game server.
#pragma once
#include <memory>
#include <string>

#include "core/net/GameNetwork.h"
#include "core/track/TrackEventMng.h"
#include "data/cloud/AccountLogic.h"
#include "data/cloud/CloudSaveLogic.h"
#include "data/cloud/ICloudSaveHost.h"
#include "data/records/DataMng.h"
#include "data/screens/DataScreens.h"
#include "data/RecordTestSupport.h"
#include "engine/Settings.h"
#include "platform/SocialSignIn.h"
#include "shell/LogicMng.h"
#include "support/TestTls.h"
#include "testserver/TestGameServer.h"
#include "ui/NoticeUI.h"
#include "ui/UIName.h"
#include "ui/UIScreens.h"
#include "ui/UITestSupport.h"

namespace CloudTests {

// Base for tests that need the account and cloud-save logics without the whole application. The
// game server is not started here: tests that talk to it call StartServer first, and server stays
// null for the others.
class CloudFixture : public UITests::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIScreens::Register();
        DataScreens::Register();
        Platform::FacebookService::Instance().Reset();
        Platform::AppleAuthService::Instance().Reset();
        LogicMng& m = LogicMng::Instance();
        m.AccountLogic = std::make_shared<AccountLogic>();
        m.CloudSaveLogic = std::make_shared<CloudSaveLogic>();
        m.AccountLogic->Init();
        restarts = 0;
        // Set before the host is attached, because Restart dereferences this pointer.
        host.restarts = &restarts;
        CloudSaveHost::Attach(&host);
        track.Listen("SyncSave");
        track.Listen("SyncLoad");
    }
    void TearDown() override {
        // The host is a member of the fixture, so it is detached while it still exists and before
        // the logics that might call it are reset.
        CloudSaveHost::Detach(&host);
        server.reset();
        LogicMng::Reset();
        ScreenTest::TearDown();
    }
    void StartServer() {
        const auto& certs = TestSupport::TestCertificates::Get();
        // The server gets the same network key setting that the client reads, so the two ends can
        // understand each other.
        server = std::make_unique<TestServer::TestGameServer>(
            Engine::Settings::Text("Keys/Network"), TestServer::TlsFiles{certs.certFile.string(), certs.keyFile.string()});
        server->Start();
        // Both server addresses point to the loopback server, so whichever of them the client
        // picks, it stays on this machine. The address is read after Start, and the network object
        // is reset last so that the next use builds it after the new settings are in place.
        Engine::Settings::Overlay({{"Tls", {{"CaFile", certs.caFile.string()}}},
                                   {"ServerUrl", {{"Test", server->BaseUrl()}, {"Product", server->BaseUrl()}}}});
        GameNetwork::ResetInstance();
    }
    AccountLogic& Account() { return *LogicMng::Instance().AccountLogic; }
    CloudSaveLogic& Cloud() { return *LogicMng::Instance().CloudSaveLogic; }

    /// The first provider's stand-in answers the next login with this account (or fails the profile).
    static void ScriptFacebook(bool loggedIn, const std::string& graph, const std::string& graphError = "") {
        auto& fb = Platform::FacebookService::Instance();
        fb.nextLogin = {loggedIn, !loggedIn, "", "tok-SECRET-1"};
        fb.nextGraph = {graphError, graph};
    }
    void SignIn(const std::string& id = "fb-42") {
        ScriptFacebook(true, R"({"id":")" + id + R"(","name":"Ann"})");
        Account().doSignIn(SocialType::Facebook);
        // Checked without stepping a frame: with the scripted answers in place, the sign-in is
        // complete when doSignIn returns.
        ASSERT_TRUE(Account().checkSignIn());
    }

    // Steps the engine until the task is done, for 20 seconds at most, and hands back its result.
    // It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    template <class T>
    T Run(Engine::Task<T> task) {
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return task.IsCompleted(); }, 20.0)) << "never completed";
        return task.Result();
    }
    // Null when the screen is not open or is of another type, so one null check covers both.
    template <class T>
    T* Screen(std::string_view name) const {
        return dynamic_cast<T*>(manager->GetUIByName(name));
    }
    // Gives empty text when no notice is open, so comparing with a prompt also checks that the
    // notice is there.
    std::string NoticeText() const {
        auto* n = Screen<NoticeUI>(UIName::NoticeUI);
        return n && n->ShowMsg ? n->ShowMsg->text() : "";
    }
    void CloseNotice() {
        if (auto* n = Screen<NoticeUI>(UIName::NoticeUI)) {
            // The qualified name calls the base class's Close even if NoticeUI overrides it. The
            // wait that follows keeps the next case from reading this notice's text.
            n->Orvane::UI::BaseUI::Close().Forget();
            StepUntil([&] { return Screen<NoticeUI>(UIName::NoticeUI) == nullptr; }, 120);
        }
    }

    std::unique_ptr<TestServer::TestGameServer> server;
    RecordTest::TrackRecorder track;
    int restarts = 0;
    /// Counts the restarts instead of restarting.
    struct Host : ICloudSaveHost {
        // A nested struct has no access to the fixture's members by itself, so it counts through
        // this pointer.
        int* restarts = nullptr;
        void UpdateApp() override {}
        void Restart() override { ++*restarts; }
    } host;
};

} // namespace CloudTests
