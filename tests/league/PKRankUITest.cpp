// The versus leaderboard screen against the loopback server with a fake trusted clock: the rows of
// the placed players, the pinned-row rule, the result layout, fetch failures and reopening.
#include <chrono>
#include <string>
#include <vector>

#include "core/GameServerFixture.h"
#include "core/net/GameNetwork.h"
#include "core/time/DateTimeUtil.h"
#include "core/util/DisplayUtil.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/CheckPopupLogic.h"
#include "league/LeagueScreens.h"
#include "league/PKActivityLogic.h"
#include "league/PKRankUI.h"
#include "league/RankItem.h"
#include "shell/LogicMng.h"
#include "support/RemoteConfigFetch.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScrollView.h"
#include "versus/PKGameCtrl.h"

namespace {

using nlohmann::json;
using TestServer::Fault;
using TestServer::FaultKind;

constexpr int64_t kNow = 1735732800000; // 2025-01-01 12:00 UTC
constexpr int64_t kDay = 24LL * 3600 * 1000;
constexpr const char* kRows = "PKActivity/getPKActivityGroupRankInfo";

json Window(int times, int64_t begin, int64_t end) { return {{"times", times}, {"beginTime", begin}, {"endTime", end}}; }

TEST(PKRankPinTest, OwnRowIsPinnedAtTheEdgeItLeftBy) {
    // Rows 150 tall, a viewport of 600 over a content of 1500 (900 to scroll); y = 1 is the top.
    struct Case {
        const char* name;
        float contentH, viewH, scrolledY;
        int own;
        PKRankPin want;
    };
    const std::vector<Case> cases = {
        {"own row exactly at the first visible index", 1500, 600, 1 - 300.0f / 900, 2, PKRankPin::Top},
        {"own row scrolled off the top", 1500, 600, 0, 2, PKRankPin::Top},
        {"own row wholly inside", 1500, 600, 1 - 150.0f / 900, 2, PKRankPin::Hidden},
        {"own row at the last visible index", 1500, 600, 1, 4, PKRankPin::Bottom},
        {"own row below the view", 1500, 600, 1, 8, PKRankPin::Bottom},
        {"content shorter than the viewport", 450, 600, 1, 9, PKRankPin::Unchanged},
        {"content exactly as tall as the viewport", 600, 600, 0.3f, 1, PKRankPin::Hidden},
        {"content exactly as tall, own row at the top", 600, 600, 0.3f, 0, PKRankPin::Top},
        {"no own row", 1500, 600, 1, -1, PKRankPin::Unchanged},
    };
    for (const Case& c : cases) EXPECT_EQ(PKRankPinFor(c.contentH, c.viewH, 150, c.scrolledY, c.own), c.want) << c.name;
    EXPECT_FLOAT_EQ(PKRankPinnedY(true, 600, 150), 210);
    EXPECT_FLOAT_EQ(PKRankPinnedY(false, 600, 150), -225);
}

class PKRankUITest : public CoreTests::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        Engine::Settings::Overlay({{"ServerUrl", {{"Test", server->BaseUrl()}, {"Product", server->BaseUrl()}}}});
        GameNetwork::ResetInstance();
        DataMng::ResetInstance();
        PKGameCtrl::ResetInstance();
        DateTimeUtil::IsDebug = true;
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        SetNow(kNow);
        remote = TestSupport::InstallRemoteConfig();
        auto tables = GameTable::ForceInit("Table");
        StepUntil([&] { return tables.IsCompleted(); });
        tables.Result();
        DataMng::Instance().PlayerData->Level = 25;
        Online(true);
        logic = std::make_shared<PKActivityLogic>();
        logic->Init();
        LogicMng::Instance().PKActivityLogic = logic;
        Orvane::UI::UIManager::CreateRoot();
        LeagueScreens::Register();
    }
    void TearDown() override {
        LogicMng::Reset();
        logic.reset();
        PKGameCtrl::ResetInstance();
        GameTable::Reset();
        DataMng::ResetInstance();
        GameNetwork::ResetInstance();
        DateTimeUtil::IsDebug = false;
        GameServerFixture::TearDown();
    }

    static void SetNow(int64_t ms) {
        Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
    }
    static void Online(bool on) {
        Engine::SystemInfo::Current().internetReachability =
            on ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
    }
    static PKActivityData& Data() { return *DataMng::Instance().PKActivityData; }
    static std::string Me() { return DataMng::Instance().PlayerData->Id(); }

    /// Season 7 running for another day, the player in its group with `score` and `others` placed beside.
    void JoinedWith(int score, const std::vector<std::pair<std::string, int>>& others) {
        server->SetVersusSeasons(Window(7, kNow - kDay, kNow + kDay), Window(8, kNow + 2 * kDay, kNow + 9 * kDay));
        ASSERT_TRUE(Result(logic->GetActivityInfo()));
        ASSERT_EQ(logic->Status(), GActivityStatus::Go);
        Data().HasJoinedRank = true;
        Data().RaceTimes = 7;
        Data().Score = score;
        ASSERT_TRUE(Result(logic->C2SActivityUpdateScore(7)));
        for (const auto& [id, points] : others) server->PlaceVersusPlayer(0, 7, id, points);
    }
    /// Opens the screen through the versus event and waits for its load to end.
    PKRankUI* Open() {
        logic->ShowRankUI(nullptr);
        auto* screen = dynamic_cast<PKRankUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI));
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return !screen->waitingNode->activeSelf(); }, 20)) << "the load ends";
        return screen;
    }
    static std::vector<std::string> ShownRows(PKRankUI* screen) {
        std::vector<std::string> shown;
        for (auto& view : screen->ScrollView->ItemsList) {
            auto* row = dynamic_cast<RankItem*>(view.get());
            if (row && HasServerRow(row->Data))
                shown.push_back(std::to_string(row->Data.PlayerRank) + " " + row->nameText->text() + " " +
                                row->scoreText->text());
        }
        return shown;
    }

    Platform::LocalRemoteConfigService* remote = nullptr;
    std::shared_ptr<PKActivityLogic> logic;
};

TEST_F(PKRankUITest, ShowsThePlacedPlayersInRankOrderWithTheCountdown) {
    JoinedWith(12, {{"ann", 30}, {"bob", 20}, {"cid", 5}});
    PKRankUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(server->RequestCount(kRows), 1);
    ASSERT_EQ(screen->RankList.size(), 4u);
    const std::vector<std::string> shown = ShownRows(screen);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].substr(0, 2), "1 ");
    EXPECT_NE(shown[0].find("30"), std::string::npos);
    EXPECT_EQ(shown[2], "3 YOU 12");
    EXPECT_NE(shown[3].find(" 5"), std::string::npos);
    EXPECT_EQ(Data().Rank, 3);
    EXPECT_TRUE(screen->ScrollRect->gameObject()->activeSelf());
    EXPECT_FALSE(screen->errorNode->activeSelf());
    EXPECT_TRUE(screen->closeBtn->gameObject()->activeSelf());
    EXPECT_FALSE(screen->btnNode->activeSelf());
    EXPECT_TRUE(screen->timeNode->activeSelf());
    EXPECT_EQ(screen->countDownText->text(), DisplayUtil::GetSecondsToSting(logic->getActivityLeftTime()));
    EXPECT_FALSE(screen->MyRankItem->gameObject()->activeSelf()) << "four rows fit: nothing to pin";
    EXPECT_FALSE(screen->OpenParams().has_value());
}

TEST_F(PKRankUITest, FetchFailureShowsTheErrorViewAndLogsIt) {
    JoinedWith(12, {{"ann", 30}});
    const std::vector<std::pair<const char*, Fault>> faults = {
        {"500", Fault{FaultKind::Status, 500}},
        {"garbage", Fault{FaultKind::Garbage}},
        {"closed", Fault{FaultKind::Close}},
    };
    for (const auto& [name, fault] : faults) {
        log.Clear();
        server->InjectFault(kRows, fault, 1);
        PKRankUI* screen = Open();
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_TRUE(screen->errorNode->activeSelf()) << name;
        EXPECT_FALSE(screen->ScrollRect->gameObject()->activeSelf()) << name;
        EXPECT_TRUE(screen->closeBtn->gameObject()->activeSelf()) << name;
        EXPECT_TRUE(log.Contains("the leaderboard could not be loaded")) << name;
        Result(screen->Close());
        Frames(2);
    }
}

TEST_F(PKRankUITest, ResultWithSavedRowsSendsNoRequestAndLabelsTheButton) {
    JoinedWith(12, {{"ann", 30}});
    ASSERT_NE(Open(), nullptr);
    Result(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI)->Close());
    const int fetched = server->RequestCount(kRows);
    ASSERT_EQ(Data().RankList.size(), 2u);
    logic->activity->updateStatus(GActivityStatus::Result, -1);
    ASSERT_TRUE(logic->isResult());
    Frames(2);

    struct Case {
        const char* name;
        bool reward;
        const char* label;
    };
    for (const Case& c : {Case{"with a reward", true, "Collect"}, Case{"without", false, "Next"}}) {
        for (PKRankItemData& row : Data().RankList) {
            row.rewardList.clear();
            if (c.reward && row.RankInfo.playerId == Me()) row.rewardList.push_back({RewardType::Cash, 50});
        }
        PKRankUI* screen = Open();
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_EQ(server->RequestCount(kRows), fetched) << c.name;
        EXPECT_FALSE(screen->closeBtn->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(screen->btnNode->activeSelf()) << c.name;
        EXPECT_EQ(screen->rewardBtnText->text(), c.label) << c.name;
        EXPECT_EQ(screen->rewardNode->activeSelf(), c.reward) << c.name;
        EXPECT_EQ(screen->noRewardNode->activeSelf(), !c.reward) << c.name;
        EXPECT_EQ(screen->countDownText->text(), "FINISH") << c.name;
        Result(screen->Close());
        Frames(2);
    }
}

TEST_F(PKRankUITest, CollectGrantsOnceThenClosesAndLeadsOn) {
    auto popups = std::make_shared<CheckPopupLogic>();
    LogicMng::Instance().CheckPopupLogic = popups;
    struct Case {
        const char* name;
        bool ownRow;
        int coins;
        bool greeted;
    };
    // The season window still runs, so the status returns to Go after the collect.
    for (const Case& c : {Case{"a coin reward, the new season not greeted", true, 50, false},
                          Case{"no own row, the season greeted", false, 0, true}}) {
        JoinedWith(12, {{"ann", 30}});
        ASSERT_NE(Open(), nullptr) << c.name;
        Result(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI)->Close());
        Frames(2);
        for (PKRankItemData& row : Data().RankList)
            if (row.RankInfo.playerId == Me()) row.rewardList = {{RewardType::Cash, 50}};
        if (!c.ownRow)
            std::erase_if(Data().RankList, [](const PKRankItemData& row) { return row.RankInfo.playerId == Me(); });
        Data().gotReward = false;
        logic->activity->updateStatus(GActivityStatus::Result, -1);
        popups->IsCanPop = false;
        logic->PopStart = c.greeted;
        PKRankUI* screen = Open();
        ASSERT_NE(screen, nullptr) << c.name;
        ASSERT_TRUE(TestSupport::PumpUntil([&] { return screen->CanClick(); }, 60)) << c.name;
        const int cash = DataMng::Instance().PlayerData->Cash;
        for (int tap = 0; tap < 3; ++tap) TestSupport::Click(screen->rewardBtn->gameObject());
        auto* manager = Orvane::UI::UIManager::Instance.get();
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return manager->GetTopUIName() != std::string(UIName::PKRankUI); }, 20))
            << c.name;
        Frames(3);
        EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + c.coins) << c.name;
        EXPECT_TRUE(Data().gotReward) << c.name;
        EXPECT_EQ(logic->Status(), GActivityStatus::Go) << c.name;
        EXPECT_EQ(manager->GetTopUIName() == std::string(UIName::PKActivityUI), !c.greeted) << c.name;
        EXPECT_EQ(popups->IsCanPop, c.greeted) << c.name;
        EXPECT_TRUE(logic->PopStart) << c.name;
        if (!c.greeted) Result(manager->GetUIByName(UIName::PKActivityUI)->Close());
    }
}

TEST_F(PKRankUITest, EmptyRowsAfterAFetchEndTheSeasonAndClose) {
    JoinedWith(12, {});
    server->SetReply(kRows, {{"result", json::array()}});
    logic->ShowRankUI(nullptr);
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return logic->isResult() || logic->Status() != GActivityStatus::Go; }, 20));
    EXPECT_TRUE(TestSupport::PumpUntil(
        [&] { return Orvane::UI::UIManager::Instance->GetTopUIName() != std::string(UIName::PKRankUI); }, 20));
}

TEST_F(PKRankUITest, ReopeningKeepsOneListenerPerEvent) {
    JoinedWith(12, {{"ann", 30}});
    const size_t others = logic->activity->changeStatusAction.Count();
    for (int i = 0; i < 5; ++i) {
        PKRankUI* screen = Open();
        ASSERT_NE(screen, nullptr);
        Result(screen->Close());
        Frames(2);
    }
    PKRankUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->closeBtn->onClick.listenerCount(), 1u);
    EXPECT_EQ(logic->activity->changeStatusAction.Count(), others + 1);
}

} // namespace
