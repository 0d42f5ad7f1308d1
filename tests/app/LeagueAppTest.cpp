// The star league across the whole app: a player at level 15 with a season running on the loopback
// game server meets the league guide, wins level 15, sees the rank on the clear screen's badge and
// finds the own row in the league tab's list; a rows fetch the server never answers ends on the
// device's clock with the error view and the record as it was.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "board/Toy.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "league/RankIconWidget.h"
#include "league/RankItem.h"
#include "league/RankLogic.h"
#include "league/RankPage.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "play/guide/GuideLogic.h"
#include "play/guide/GuideUI.h"
#include "shell/LogicMng.h"
#include "support/TestTls.h"
#include "support/UIHarness.h"
#include "testserver/TestGameServer.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScrollView.h"

namespace {

constexpr int64_t kDay = 24LL * 3600 * 1000;

class LeagueAppTest : public TestSupport::FreshProcessTest {
protected:
    void SetUp() override {
        FreshProcessTest::SetUp();
        const auto& certs = TestSupport::TestCertificates::Get();
        server = std::make_unique<TestServer::TestGameServer>(
            Engine::Settings::Text("Keys/Network"), TestServer::TlsFiles{certs.certFile.string(), certs.keyFile.string()});
        server->Start();
        Point();
    }
    void TearDown() override {
        LogicMng::Reset();
        server.reset();
        FreshProcessTest::TearDown();
    }
    /// The game server is the loopback one.
    void Point() {
        Engine::Settings::Overlay({{"Tls", {{"CaFile", TestSupport::TestCertificates::Get().caFile.string()}}},
                                   {"ServerUrl", {{"Test", server->BaseUrl()}, {"Product", server->BaseUrl()}}}});
    }
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static MainUI* Home() { return dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI)); }
    static GuideLogic& guide() { return *LogicMng::Instance().GuideLogic; }
    void StartHome() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens()->GetTopUIName() == "MainUI"; }, 1500);
    }

    std::unique_ptr<TestServer::TestGameServer> server;
};

TEST_F(LeagueAppTest, AWinAtLevelFifteenPutsTheOwnRowInTheLeagueList) {
    // The first start of a data folder goes into level 1; the player comes back at level 15.
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = 15;
    player.Save();
    auto& other = *DataMng::Instance().OtherData;
    // Every guide but the league's is done, and today's daily bonus is taken.
    for (size_t t = 0; t < other.GuideSteps.size(); ++t)
        if (t != static_cast<size_t>(GuideType::Rank)) other.GuideSteps[t] = 99;
    other.LastDailyBonusTime = DateTimeUtil::Now();
    other.Save();
    TestSupport::MarkRemoveAdOfferSeen();
    TestSupport::AnnouncePassSeason();
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    const auto window = [](int times, int64_t begin, int64_t end) {
        return nlohmann::json{{"times", times}, {"beginTime", begin}, {"endTime", end}};
    };
    server->SetStarSeasons(window(7, now - kDay, now + kDay), window(8, now + kDay, now + 8 * kDay));

    FreshProcess();
    Point();
    StartHome();
    MainUI* home = Home();
    ASSERT_TRUE(home);
    auto rank = LogicMng::Live(&LogicMng::RankLogic);
    ASSERT_TRUE(rank);
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return rank->CurrentStatus == RankActivityStatus::Go; }, 20));
    const int type = DataMng::Instance().RankData->GroupType;
    server->PlaceStarPlayer(type, 7, "leader", 1000);
    server->PlaceStarPlayer(type, 7, "last", 0);

    // The guide lifts the league tab; its tap turns to the league page.
    StepUntil([] { return guide().curType == GuideType::Rank; }, 600);
    ASSERT_EQ(guide().curType, GuideType::Rank);
    Frames(30);
    auto lifted = [&] {
        auto* ui = dynamic_cast<GuideUI*>(Screens()->GetUIByName(UIName::GuideUI));
        if (!ui) return false;
        for (const auto& ref : ui->chooseObjs)
            if (ref.get() == home->rankTab) return true;
        return false;
    };
    StepUntil(lifted, 120);
    EXPECT_TRUE(lifted()) << "the guide lifts the league tab";
    TestSupport::Tap(home->rankTab);
    StepUntil([&] { return home->currentIndex == 2; }, 120);
    ASSERT_EQ(home->currentIndex, 2);
    auto* overlay = dynamic_cast<GuideUI*>(Screens()->GetUIByName(UIName::GuideUI));
    if (overlay && overlay->WithButtonOKBtn) {
        StepUntil([&] { return overlay->WithButtonOKBtn->gameObject()->activeInHierarchy(); }, 120);
        TestSupport::Tap(overlay->WithButtonOKBtn->gameObject());
    }
    StepUntil([] { return guide().curType == GuideType::Invalid; }, 300);

    // Level 15 from the home page's play button.
    TestSupport::Tap(home->toggleGroup->toggleList[1]->gameObject());
    StepUntil([&] { return home->currentIndex == 1; }, 120);
    StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 300);
    Frames(30); // the pages glide into place
    TestSupport::Tap(home->mainPage->playBtn->gameObject());
    TestSupport::EnterStartingLevel();
    ASSERT_EQ(ctrl().PlayingLevel, 15);
    const int uploads = server->RequestCount("Activity/updateScore");
    PickEveryGoal();
    StepUntil([] { return DataMng::Instance().PlayerData->Level == 16; }, 300);
    const int score = DataMng::Instance().RankData->Score;
    EXPECT_GT(score, 0) << "the stars of level 15 count";

    // The clear screen's badge shows the rank the upload answered. A player's win animation lasts
    // seconds, longer than the answer takes; frames here run many times faster than the clock, so the
    // test waits for the upload (no frames) and its answer before the clear screen opens.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server->RequestCount("Activity/updateScore") == uploads && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(TestSupport::PumpUntil([] { return DataMng::Instance().RankData->Rank == 2; }, 20)) << "between the two";
    StepUntil([] { return Screens()->GetUIByName(UIName::LevelClearStarMultiUI) || Screens()->GetUIByName(UIName::LevelClearUI); }, 600);
    LevelClearBaseUI* clear = dynamic_cast<LevelClearStarMultiUI*>(Screens()->GetUIByName(UIName::LevelClearStarMultiUI));
    if (!clear) clear = dynamic_cast<LevelClearUI*>(Screens()->GetUIByName(UIName::LevelClearUI));
    ASSERT_TRUE(clear && clear->rankWidget);
    auto* badge = clear->rankWidget->GetComponent<RankIconWidget>();
    ASSERT_TRUE(badge && badge->rankText);
    EXPECT_EQ(badge->rankText->text(), "2");

    // Back home after a restart: the league tab lists the group with "YOU" on the rank's row.
    FreshProcess();
    Point();
    StartHome();
    home = Home();
    ASSERT_TRUE(home);
    StepUntil([&] { return home->BlocksRaycasts() && home->mainPage->canClick; }, 300);
    TestSupport::Tap(home->rankTab);
    StepUntil([&] { return home->currentIndex == 2; }, 120);
    auto* page = home->rankPage->GetComponentInChildren<RankPage>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(TestSupport::PumpUntil(
        [&] { return page->rankNode->activeSelf() && !page->waitingNode->activeSelf() && page->ScrollView->DataCount() == 3; },
        20));
    ASSERT_EQ(page->ScrollView->ItemCount(), 3);
    auto* mine = static_cast<RankItem*>(page->ScrollView->ItemsList[1].get());
    EXPECT_EQ(mine->nameText->text(), "YOU");
    EXPECT_EQ(mine->rankText->text(), "2");
    EXPECT_EQ(mine->scoreText->text(), std::to_string(score));

    // A fetch that moves the rank shows the new rank on the home screen's league tab at once.
    ASSERT_TRUE(home->rankText);
    EXPECT_EQ(home->rankText->text(), "2");
    StepUntil([&] { return !page->isRankUpAnim; }, 120); // the climb to the rank shown first
    server->PlaceStarPlayer(type, 7, "climber", score + 1);
    page->refreshView();
    EXPECT_TRUE(TestSupport::PumpUntil(
        [&] { return !page->waitingNode->activeSelf() && page->ScrollView->DataCount() == 4; }, 20));
    EXPECT_EQ(DataMng::Instance().RankData->Rank, 3);
    EXPECT_EQ(home->rankText->text(), "3");
}

} // namespace

namespace {

TEST_F(LeagueAppTest, TheResultNoticeShowsOncePerFinishedSeasonAcrossRestarts) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = 20;
    player.Save();
    auto& other = *DataMng::Instance().OtherData;
    for (size_t t = 0; t < other.GuideSteps.size(); ++t) other.GuideSteps[t] = 99;
    other.LastDailyBonusTime = DateTimeUtil::Now();
    other.Save();
    // Season 6 ended yesterday with the player third; season 7 runs.
    auto& league = *DataMng::Instance().RankData;
    league.IsFirstStart = false;
    league.Times = league.RankTimes = 6;
    league.BeginTime = DateTimeUtil::Now().AddDays(-8);
    league.EndTime = DateTimeUtil::Now().AddDays(-1);
    league.Rank = 3;
    league.Save();
    TestSupport::AnnouncePassSeason();
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    server->SetStarSeasons({{"times", 7}, {"beginTime", now - kDay}, {"endTime", now + kDay}},
                           {{"times", 0}, {"beginTime", 0}, {"endTime", 0}});
    auto notice = [] { return Screens()->GetUIByName(UIName::RankResultUI); };
    // Runs the home screen's popups for `frames`, closing the offer where one comes first.
    auto settle = [&](int frames) {
        for (int i = 0; i < frames && !notice(); ++i) {
            if (Screens()->GetUIByName(UIName::OfferUI)) UIHelp::Close(UIName::OfferUI);
            Frame();
        }
    };

    FreshProcess();
    Point();
    StartHome();
    settle(900);
    ASSERT_TRUE(notice()) << "the first start after the season's end shows the notice";
    EXPECT_TRUE(DataMng::Instance().RankData->IsPopResult) << "saved before it shows";
    StepUntil([&] { return notice()->CanClick(); }, 300);
    TestSupport::Tap(notice()->gameObject(), "Panel/OkBtn");
    StepUntil([&] { return notice() == nullptr; }, 300);
    EXPECT_EQ(Home()->currentIndex, 2) << "its button leads to the league page";

    // A restart before the collect: no second notice for the same season.
    FreshProcess();
    Point();
    StartHome();
    settle(900);
    EXPECT_EQ(notice(), nullptr);

    // The flag cleared (as the collect clears it), the next finished season shows it again.
    auto& again = *DataMng::Instance().RankData;
    again.IsPopResult = false;
    again.Save();
    FreshProcess();
    Point();
    StartHome();
    settle(900);
    EXPECT_TRUE(notice());
}

TEST_F(LeagueAppTest, ARowsFetchThatNeverEndsShowsTheErrorViewAfterThirtySecondsAndLosesNothing) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = 20;
    player.Save();
    TestSupport::FinishGuidesAndTodaysBonus();
    TestSupport::MarkRemoveAdOfferSeen();
    TestSupport::AnnouncePassSeason();
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    server->SetStarSeasons({{"times", 7}, {"beginTime", now - kDay}, {"endTime", now + kDay}},
                           {{"times", 8}, {"beginTime", now + kDay}, {"endTime", now + 8 * kDay}});

    FreshProcess();
    Point();
    // The device's uptime stands still unless the test moves it.
    Engine::DeviceClock::SetFakeUptime(5000.0);
    StartHome();
    MainUI* home = Home();
    ASSERT_TRUE(home);
    auto rank = LogicMng::Live(&LogicMng::RankLogic);
    ASSERT_TRUE(rank);
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return rank->CurrentStatus == RankActivityStatus::Go; }, 20));
    server->PlaceStarPlayer(DataMng::Instance().RankData->GroupType, 7, "leader", 1000);
    server->InjectFault("Activity/getGroupRankInfo", {TestServer::FaultKind::NeverEnd});

    // Whatever the home popups opened goes first.
    Frames(60);
    for (int i = 0; i < 300 && Screens()->GetTopUIName() != UIName::MainUI; ++i) {
        UIHelp::Close(Screens()->GetTopUIName());
        Frames(10);
    }
    ASSERT_EQ(Screens()->GetTopUIName(), UIName::MainUI);
    TestSupport::Tap(home->rankTab);
    StepUntil([&] { return home->currentIndex == 2; }, 120);
    auto* page = home->rankPage->GetComponentInChildren<RankPage>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return server->RequestCount("Activity/getGroupRankInfo") == 1; }, 20))
        << "the page asks for the rows";
    Frames(5);
    EXPECT_TRUE(page->waitingNode->activeSelf());
    const auto record = DataMng::Instance().RankData->GetJObject();
    const auto saved = [this] {
        std::ifstream in(dataDir / "RankData.dat", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    const std::string file = saved();
    ASSERT_FALSE(file.empty());

    for (int s = 0; s < 29; ++s) {
        Engine::DeviceClock::AdvanceFakeUptime(1.0);
        Frame();
    }
    EXPECT_TRUE(page->waitingNode->activeSelf()) << "still waiting after 29 s";
    EXPECT_FALSE(page->errorNode->activeSelf());
    Engine::DeviceClock::AdvanceFakeUptime(1.0);
    StepUntil([&] { return page->errorNode->activeSelf(); }, 10);
    EXPECT_TRUE(page->errorNode->activeSelf()) << "the error view after 30 s";
    EXPECT_FALSE(page->waitingNode->activeSelf());
    EXPECT_FALSE(page->rankNode->activeSelf());
    EXPECT_EQ(DataMng::Instance().RankData->GetJObject(), record);
    EXPECT_EQ(saved(), file);

    // The next visit of the tab loads the list.
    TestSupport::Tap(home->toggleGroup->toggleList[1]->gameObject());
    StepUntil([&] { return home->currentIndex == 1; }, 120);
    Frames(30);
    TestSupport::Tap(home->rankTab);
    StepUntil([&] { return home->currentIndex == 2; }, 120);
    EXPECT_TRUE(TestSupport::PumpUntil(
        [&] { return page->rankNode->activeSelf() && !page->waitingNode->activeSelf() && page->ScrollView->DataCount() == 2; },
        20));
    EXPECT_FALSE(page->errorNode->activeSelf());
    ASSERT_EQ(page->ScrollView->ItemCount(), 2);
    EXPECT_EQ(static_cast<RankItem*>(page->ScrollView->ItemsList[1].get())->nameText->text(), "YOU");
}

} // namespace
