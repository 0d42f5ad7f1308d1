// A returning player's home page with the promotion service pointed at the loopback server.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FreshProcess.h"

#include "ads/BlockAdWidget.h"
#include "ads/CrossPromotion.h"
#include "data/records/DataMng.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Selectable.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "platform/AnalyticsEventLog.h"
#include "platform/StorePages.h"
#include "shell/LogicMng.h"
#include "support/TestTls.h"
#include "support/UIHarness.h"
#include "testserver/TestGameServer.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// The server runs in this process and answers over TLS on real time, while the game advances by
// stepped frames; waits for the network therefore pump frames against a clock.
class CrossPromotionAppTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto& certs = TestSupport::TestCertificates::Get();
        // The server gets the same network key as the game's settings, so that both ends can read
        // each other's messages.
        server = std::make_unique<TestServer::TestGameServer>(
            Engine::Settings::Text("Keys/Network"), TestServer::TlsFiles{certs.certFile.string(), certs.keyFile.string()});
        server->Start();
        // A saved player past the first levels makes the start end on the home screen instead of
        // running into level 1.
        DataMng::Instance().PlayerData->Level = 12;
        DataMng::Instance().PlayerData->FirstAccessTime = Orvane::DateTime(2026, 1, 1);
        DataMng::Instance().PlayerData->Save();
    }
    // The game's logic goes first and the server after it, so that the logic does not outlive the
    // server it talks to.
    void TearDown() override {
        LogicMng::Reset();
        server.reset();
        EngineTest::TearDown();
    }
    /// A new process of the game on Google Play, its promotion addresses at `url`.
    Platform::LocalStorePages* StartGame(const std::string& url, const std::string& resources) {
        // The new process comes first: settings, platform and store pages set before it would not
        // carry over. They must all be in place before the scene loads, which is where the game
        // starts.
        TestSupport::FreshGameProcess(dataDir);
        // The CA file lets the client accept the test server's certificate. The normal and the
        // test address get the same URL, so it does not matter which one the game picks.
        Engine::Settings::Overlay({{"Tls", {{"CaFile", TestSupport::TestCertificates::Get().caFile.string()}}},
                                   {"ServerUrl", {{"CrossPromotion", url}, {"CrossPromotionTest", url},
                                                  {"CrossPromotionResource", resources}}}});
        auto& info = Engine::SystemInfo::Current();
        info.platform = Engine::RuntimePlatform::Android;
        info.androidStore = "GP";
        auto pages = std::make_unique<Platform::LocalStorePages>();
        // The raw pointer is taken before ownership moves to StorePages; it stays valid only while
        // these pages remain installed.
        auto* store = pages.get();
        Platform::StorePages::Install(std::move(pages));
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Home() != nullptr; }, 1500);
        return store;
    }
    static bool TakesTaps() {
        auto* ui = dynamic_cast<MainUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::MainUI));
        return ui && ui->BlocksRaycasts() && ui->mainPage && ui->mainPage->canClick;
    }
    // Each step may still be missing while the game starts, and this is polled from the first
    // frame on, so null means "not there yet".
    static MainPage* Home() {
        auto* screens = Orvane::UI::UIManager::Instance.get();
        auto* ui = screens ? screens->GetUIByName(UIName::MainUI) : nullptr;
        return ui ? ui->gameObject()->GetComponentInChildren<MainPage>() : nullptr;
    }

    std::unique_ptr<TestServer::TestGameServer> server;
};

TEST_F(CrossPromotionAppTest, TheHomePageShowsThePromotionOnceTheFetchIsDone) {
    Platform::LocalStorePages* store = StartGame(server->BaseUrl(), server->PromotionResourceUrl());
    MainPage* home = Home();
    ASSERT_TRUE(home && home->BlockAdWidget);
    // The fetch runs on the loopback server's real time: pump frames until the art is up.
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return home->BlockAdWidget->activeSelf(); }, 20.0))
        << (log.Contains("CrossPromotion UpdateServerInfo Fail: ") ? "the fetch failed" : "the fetch never ended");
    auto* widget = home->BlockAdWidget->GetComponent<BlockAdWidget>();
    ASSERT_TRUE(widget && widget->isShowActive);
    ASSERT_TRUE(widget->appInfo);
    // The player closes the start's popups and taps the art where it lies on screen.
    auto* screens = Orvane::UI::UIManager::Instance.get();
    // Closes whatever the start has put over the home page, one screen at a time. The limit of six
    // keeps a popup that reopens from looping for ever; the assertion after the loop then reports
    // it.
    for (int popups = 0; popups < 6; ++popups) {
        // Ends either when a popup is on top or when the home page is ready, because popups may
        // open a while after the page does.
        StepUntil([&] { return screens->GetTopUIName() != UIName::MainUI || TakesTaps(); }, 900);
        const std::string top = screens->GetTopUIName();
        if (top == UIName::MainUI) break;
        UIHelp::Close(top);
        // Waits until the closed screen has really gone, so that the next round does not close the
        // same one twice.
        StepUntil([&] { return screens->GetTopUIName() != top; }, 100);
    }
    ASSERT_EQ(screens->GetTopUIName(), UIName::MainUI);
    // The tap goes through the screen position, so the object that was pressed shows whether
    // something else covers the art.
    EXPECT_EQ(TestSupport::Tap(widget->gameObject()).pressed, widget->gameObject()) << "nothing lies over the slot";
    ASSERT_EQ(store->Requests().size(), 1u);
    EXPECT_EQ(store->Requests()[0], "openGPStore:" + widget->appInfo->googlePlay);
    // With an empty id the comparison above would hold for a bare prefix and prove nothing.
    EXPECT_FALSE(widget->appInfo->googlePlay.empty());

    // The click reaches the product-analytics client.
    int clicks = 0;
    std::ifstream events(Platform::AnalyticsEventLog::FilePath());
    // The event log holds one JSON object per line; a damaged line makes the parse throw and fails
    // the test.
    for (std::string text; std::getline(events, text);) {
        const auto line = nlohmann::json::parse(text);
        // Lines of other services and those without a name are passed over; the default "" keeps a
        // missing name from throwing.
        if (line["service"] != "ThinkingAnalytics" || line.value("name", "") != "ad_cp_main_click") continue;
        ++clicks;
        EXPECT_EQ(line["params"][0]["name"], "app") << text;
    }
    // One tap must give one event, so a click handler attached twice would show here.
    EXPECT_EQ(clicks, 1);
}

TEST_F(CrossPromotionAppTest, WithTheServerDownTheHomePageShowsNoSlot) {
    // The address is copied before the server is destroyed, so the game calls a port on which
    // nothing answers any more.
    std::string down = server->BaseUrl();
    server.reset();
    StartGame(down, down + "/crosspromotion/blockad");
    MainPage* home = Home();
    ASSERT_TRUE(home && home->BlockAdWidget);
    // Waits for the failure to be logged; checking the slot earlier would pass simply because the
    // fetch was still under way.
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return log.Contains("CrossPromotion UpdateServerInfo Fail: "); }, 20.0));
    // A few more frames, in which a slot opened late by the failure would still be seen.
    Frames(30);
    EXPECT_FALSE(home->BlockAdWidget->activeSelf());
    // The same page object as before, so the failed fetch neither closed nor rebuilt the home
    // screen.
    EXPECT_EQ(Home(), home) << "the home screen stays open";
    EXPECT_EQ(DataMng::Instance().PlayerData->Level, 12);
}

} // namespace
