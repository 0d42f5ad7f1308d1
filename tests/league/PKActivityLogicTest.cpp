// The versus event: its record, the status table, the seasons against the loopback server with a
// fake trusted clock, the duel levels, free entry, settling, streak keeps, the leaderboard sync,
// the row merge and the rank rewards.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/net/GameNetwork.h"
#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "engine/Prefab.h"
#include "home/ChestLogic.h"
#include "league/LeagueServerFixture.h"
#include "league/PKActivityLogic.h"
#include "levels/LevelReader.h"
#include "support/RemoteConfigFetch.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "versus/PKGameCtrl.h"

namespace {

using namespace LeagueTests;
using nlohmann::json;
using S = GActivityStatus;
using TestServer::Fault;
using TestServer::FaultKind;

// Exercises the versus event, PKActivityLogic, from its season windows to its rank rewards against
// the loopback server. A test hands the server two windows, loads them with Fetch and moves time
// with Pass, which drives the status from Go to Result or on to the next season. The standing
// lives in the PKActivityData record behind DataMng, which the tests both prepare and read. Score
// uploads end in the background, so tests pump frames until the record or the log shows the reply.
// The route names are used to count requests and to plant faults or replies.
constexpr const char* kUpload = "PKActivity/updatePKActivityScore";
constexpr const char* kRows = "PKActivity/getPKActivityGroupRankInfo";
constexpr const char* kSeasons = "PKActivity/getBothPKActivitiesInfo";

// The fixture sets the device's time zone to UTC, so local time here equals UTC and At(kNow) is
// noon on 1 January 2025.
Orvane::DateTime At(int64_t ms) { return DateTimeUtil::GetLocalDateTime(ms); }

/// A lobby that counts the cancels it receives.
class LobbyProbe : public Orvane::UI::BaseUI, public IPKLobby {
public:
    // Static because the screen is built from a template and the test never holds the instance. A
    // test has to zero it before counting.
    static inline int cancels = 0;
    void CancleMatchAndCloseUI() override { ++cancels; }
};

class PKActivityLogicTest : public VersusServerFixture {
protected:
    // Level 25 clears the event's level gate, below which nothing is fetched. The logic is made
    // after the base SetUp, which installs the fake clock, the server address and the tables.
    void SetUp() override {
        VersusServerFixture::SetUp();
        DataMng::Instance().PlayerData->Level = 25;
        logic = std::make_unique<PKActivityLogic>();
        logic->Init();
    }
    // The logic goes first, while the DataMng and PKGameCtrl instances still stand; the base
    // TearDown resets both.
    void TearDown() override {
        logic.reset();
        VersusServerFixture::TearDown();
    }

    /// Moves the trusted clock and the engine's timers on together.
    void Pass(int64_t ms) {
        // Calls add up, as `now` keeps the running time. A direct SetNow does not touch it, so a
        // later Pass would go on from the older value.
        now += ms;
        SetNow(now);
        // The whole span passes as one long frame, after the clock has moved, so a timer that
        // fires in it already reads the new time. The two short frames leave room for follow-up
        // work.
        Frame(static_cast<float>(ms) / 1000.0f);
        Frames(2);
    }
    static int Cash() { return DataMng::Instance().PlayerData->Cash; }
    bool Fetch() { return Result(logic->GetActivityInfo()); }
    /// Season 7 running for another day, season 8 after it.
    void Running() {
        server->SetVersusSeasons(Window(7, kNow - kDay, kNow + kDay), Window(8, kNow + 2 * kDay, kNow + 9 * kDay));
        ASSERT_TRUE(Fetch());
        ASSERT_EQ(logic->Status(), S::Go);
    }
    // Marks season 7, the one most tests run, as joined without any request. RaceTimes names the
    // season the standing belongs to.
    void Joined() {
        Data().HasJoinedRank = true;
        Data().RaceTimes = 7;
    }
    // Mind the order: this helper takes the rank before the score, while RankInfo is filled as id,
    // score, rank, stamp.
    static PKRankItemData Row(const std::string& id, int rank, int score = 0) {
        PKRankItemData row;
        row.RankInfo = {id, score, rank, 0};
        row.PlayerRank = rank;
        return row;
    }
    void Settled(const std::string& route, int count) {
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return server->RequestCount(route) >= count; }, 10)) << route;
        Frames(3);
    }

    int64_t now = kNow;
    std::unique_ptr<PKActivityLogic> logic;
};

// ---- the record ----

TEST_F(PKActivityLogicTest, RecordKeepsItsFieldsAcrossSaveAndLoadAndResetsItsSeasonPart) {
    PKActivityData& d = Data();
    d.Score = 40;
    d.TotalPlayCount = 9;
    d.gotReward = true;
    d.HasUsedFreeChance = true;
    d.FreeChanceRecoveryTime = At(kNow + kDay);
    d.group = GroupInfo{12, 3};
    d.RankList.push_back(Row(Me(), 2, 40));
    d.RankList.back().boxIndex = 113;
    d.RaceBeginTime = At(kNow - kDay);
    d.Times = 7;
    d.NextTimes = 8;
    d.NextBeginTime = At(kNow + kDay);
    d.NextEndTime = At(kNow + 8 * kDay);
    d.Save();

    // Loading into a second object makes the checks read the stored form and not the values still
    // held by `d`.
    auto loaded = std::make_shared<PKActivityData>();
    Orvane::Data::StorageHelp::Load(loaded);
    const auto saved = loaded->GetJObject();
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    // Compares names and order of the saved keys, so a field that is added, renamed or moved has
    // to be entered here as well.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "Version", "inActivity", "gotReward", "Score", "WinCount", "PlayCount", "TotalPlayCount",
                        "HasJoinedRank", "WinningStreakLevel", "LosingStreakLevel", "KeepStreakLevelTimes", "Rank",
                        "LastRank", "LastScore", "FinishLevel", "HasUsedFreeChance", "FreeChanceRecoveryTime",
                        "group", "RankList", "HasQuit", "RaceBeginTime", "RaceEndTime", "RaceTimes", "BeginTime",
                        "Times", "EndTime", "NextBeginTime", "NextTimes", "NextEndTime"}));
    EXPECT_EQ(saved, d.GetJObject());
    ASSERT_EQ(loaded->RankList.size(), 1u);
    EXPECT_EQ(loaded->RankList[0].boxIndex, 113);
    EXPECT_EQ(loaded->group->groupId, 12);

    d.WinningStreakLevel = 4;
    d.KeepStreakLevelTimes = 2;
    d.HasJoinedRank = true;
    // Clears the season's standing but not what outlives it: the total play count, the collected
    // mark, the free chance and the race window. The winning streak goes back to 1, its lowest
    // level, and not to 0.
    d.resetData();
    EXPECT_EQ(d.Score, 0);
    EXPECT_FALSE(d.group);
    EXPECT_TRUE(d.RankList.empty());
    EXPECT_EQ(d.WinningStreakLevel, 1);
    EXPECT_FALSE(d.HasJoinedRank);
    EXPECT_EQ(d.TotalPlayCount, 9) << "kept";
    EXPECT_TRUE(d.gotReward) << "kept";
    EXPECT_TRUE(d.HasUsedFreeChance) << "kept";
    EXPECT_EQ(d.RaceBeginTime, At(kNow - kDay)) << "kept";

    // Copies the next window over the current one. The next window is left as it was, so Times and
    // NextTimes are both 8 afterwards.
    d.ToNextRankData();
    EXPECT_EQ(d.Times, 8);
    EXPECT_EQ(d.BeginTime, At(kNow + kDay));
    EXPECT_EQ(d.EndTime, At(kNow + 8 * kDay));
    EXPECT_EQ(d.NextTimes, 8) << "the next window stays";
}

TEST_F(PKActivityLogicTest, TheDuelControllerDropsADestroyedVersusEvent) {
    // This local hides the fixture's `logic`, so it can be destroyed in mid-test while the fixture
    // keeps its own.
    auto logic = std::make_unique<PKActivityLogic>();
    PKGameCtrl::Instance().versusEvent = logic.get();
    logic.reset();
    EXPECT_EQ(PKGameCtrl::Instance().versusEvent, nullptr);
}

TEST_F(PKActivityLogicTest, FileOfTheEarlierFormStillReads) {
    // Written by the build before the season fields existed (Version, WinningStreakLevel, RankList).
    const auto frozen = TestSupport::SourceDir() / "tests/app/records/1/PKActivityData.dat";
    ASSERT_TRUE(std::filesystem::exists(frozen));
    auto fresh = std::make_shared<PKActivityData>();
    // The old file is put in the data directory before Load runs, replacing a record that may
    // already be there.
    std::filesystem::copy_file(frozen, dataDir / "PKActivityData.dat", std::filesystem::copy_options::overwrite_existing);
    Orvane::Data::StorageHelp::Load(fresh);
    EXPECT_FALSE(log.Contains("DataMng Load Fail"));
    // Version and streak come from the file. Fields it does not have keep their defaults: score 0
    // and the smallest date.
    EXPECT_EQ(fresh->Version, 8);
    EXPECT_EQ(fresh->WinningStreakLevel, 4);
    EXPECT_EQ(fresh->Score, 0);
    EXPECT_EQ(fresh->EndTime, Orvane::DateTime::MinValue());
}

// ---- the status table ----

TEST_F(PKActivityLogicTest, StatusTableGivesStatusCountdownAndRollOver) {
    // Two windows of seven days with one day between them. The sample times lie an hour before the
    // first, a day into it, an hour after its end, a day into the second and a day past both.
    const int64_t B = kNow, E = kNow + 7 * kDay, NB = kNow + 8 * kDay, NE = kNow + 15 * kDay;
    const int64_t before = B - kHour, inside = B + kDay, between = E + kHour, inNext = NB + kDay, past = NE + kDay;
    struct Case {
        const char* name;
        S status;
        int64_t at;
        bool open, result, gotReward;
        PKStatusStep want;
    };
    // A marker for the countdown passed in: an expected value of L means it came back unchanged,
    // while -1 means no countdown.
    const float L = 42;
    // From `between` to the next begin is one day less an hour, 82800 s; from `inside` to the end
    // it is six days, 518400 s.
    const auto secs = [](int64_t from, int64_t to) { return static_cast<float>(to - from) / 1000.0f; };
    // Each row is one step, not the whole way. A season that ends in Go first gives Over; a second
    // step from Over gives NotReady with the countdown to the next begin. A waiting result comes
    // before the time check in Go, and Result is left only once the reward is collected. The last
    // value of a row tells whether to roll over to the next window.
    const std::vector<Case> cases = {
        {"NotReady inside open", S::NotReady, inside, true, false, false, {S::Go, secs(inside, E), false}},
        {"NotReady inside closed", S::NotReady, inside, false, false, false, {S::NotReady, L, false}},
        {"NotReady after open", S::NotReady, between, true, false, false, {S::Over, -1, true}},
        {"NotReady after closed", S::NotReady, between, false, false, false, {S::NotReady, L, false}},
        {"NotReady before", S::NotReady, before, true, false, false, {S::NotReady, L, false}},
        {"Go with a result inside", S::Go, inside, true, true, false, {S::Result, -1, false}},
        {"Go with a result after", S::Go, between, true, true, false, {S::Result, -1, true}},
        {"Go after", S::Go, between, true, false, false, {S::Over, -1, true}},
        {"Go inside", S::Go, inside, false, false, false, {S::Go, L, false}},
        {"Result collected inside open", S::Result, inside, true, false, true, {S::Go, secs(inside, E), false}},
        {"Result collected inside closed", S::Result, inside, false, false, true, {S::Over, -1, true}},
        {"Result collected after", S::Result, between, true, false, true, {S::Over, -1, true}},
        {"Result waiting", S::Result, between, true, true, false, {S::Result, L, false}},
        {"Over with a result", S::Over, between, true, true, false, {S::Result, -1, false}},
        {"Over inside open", S::Over, inside, true, false, false, {S::Go, secs(inside, E), true}},
        {"Over inside closed", S::Over, inside, false, false, false, {S::NotReady, -1, true}},
        {"Over before", S::Over, before, true, false, false, {S::NotReady, secs(before, B), true}},
        {"Over inside the next window", S::Over, inNext, true, false, false, {S::Over, -1, true}},
        {"Over between windows", S::Over, between, true, false, false, {S::NotReady, secs(between, NB), true}},
        {"Over past both windows", S::Over, past, true, false, false, {S::Over, L, false}},
        {"Ready stays", S::Ready, between, true, true, false, {S::Ready, L, false}},
        {"Finish stays", S::Finish, inside, true, false, false, {S::Finish, L, false}},
    };
    for (const Case& c : cases) {
        PKStatusInput in;
        in.status = c.status;
        in.now = At(c.at);
        in.begin = At(B);
        in.end = At(E);
        in.nextBegin = At(NB);
        in.nextEnd = At(NE);
        in.open = c.open;
        in.result = c.result;
        in.gotReward = c.gotReward;
        in.leftTime = L;
        // A static call that works from `in` alone, so the table needs neither the server nor the
        // saved record.
        const PKStatusStep got = PKActivityLogic::NextStatus(in);
        EXPECT_EQ(got.status, c.want.status) << c.name;
        EXPECT_FLOAT_EQ(got.countdown, c.want.countdown) << c.name;
        EXPECT_EQ(got.toNext, c.want.toNext) << c.name;
    }
}

TEST_F(PKActivityLogicTest, CountdownOfZeroReentersAndStillEndsTheSeason) {
    // The window ends exactly now: Go with a countdown of 0 runs the time-over at once.
    server->SetVersusSeasons(Window(7, kNow - kDay, kNow), Window(8, kNow + kDay, kNow + 8 * kDay));
    // An end equal to the present moment still counts as inside the window, so the fetch gives Go
    // and not Over.
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(logic->Status(), S::Go);
    EXPECT_TRUE(logic->activity->hasTimer()) << "Go still counts down to its end";
    Pass(3 * kSec);
    EXPECT_EQ(logic->Status(), S::NotReady) << "past the end: Over, rolled over to the next window";
    EXPECT_EQ(Data().Times, 8);
}

// ---- seasons against the server ----

TEST_F(PKActivityLogicTest, OfflineFreshInstallStaysNone) {
    // One failed request and no stored windows: the status stays None and the time left is 0,
    // unlike the -1 of a switched-off event.
    server->InjectFault(kSeasons, Fault{FaultKind::Status, 503}, 1);
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(logic->Status(), S::None);
    EXPECT_FALSE(logic->isGo());
    EXPECT_FALSE(logic->isResult());
    EXPECT_FALSE(logic->IsStatusGoReady());
    EXPECT_EQ(logic->getActivityLeftTime(), 0);
}

TEST_F(PKActivityLogicTest, BelowLevelTenNothingIsFetched) {
    // Just below the gate. The request count of 0 shows that the refusal comes before the network
    // is used.
    DataMng::Instance().PlayerData->Level = 9;
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(server->RequestCount(kSeasons), 0);
}

TEST_F(PKActivityLogicTest, SwitchedOffGivesNotReadyWithoutCountdown) {
    Remote({{"PKIsOpen", false}});
    server->SetVersusSeasons(Window(7, kNow - kDay, kNow + kDay), Window(8, kNow + 2 * kDay, kNow + 9 * kDay));
    // The fetch still succeeds; the switch only keeps its windows out of the record.
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(logic->Status(), S::NotReady);
    EXPECT_EQ(logic->getActivityLeftTime(), -1);
    EXPECT_FALSE(logic->activity->hasTimer());
    EXPECT_EQ(Data().Times, 0) << "the windows are not stored while switched off";
}

TEST_F(PKActivityLogicTest, EndedCurrentWindowShiftsTheNextInWithoutARequest) {
    // The window sent as current ended a day ago, and the next one began an hour ago. The logic
    // moves the next window in by itself and counts six days to its end.
    server->SetVersusSeasons(Window(6, kNow - 8 * kDay, kNow - kDay), Window(7, kNow - kHour, kNow + 6 * kDay));
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(logic->Status(), S::Go);
    EXPECT_EQ(Data().Times, 7);
    EXPECT_EQ(logic->getActivityLeftTime(), 6 * 86400);
    // Forty idle frames give an unwanted second request time to show.
    Frames(40);
    EXPECT_EQ(server->RequestCount(kSeasons), 1);
}

TEST_F(PKActivityLogicTest, BetweenWindowsCountsDownToTheNextBeginThenGo) {
    server->SetVersusSeasons(Window(6, kNow - 8 * kDay, kNow - kHour), Window(7, kNow + kHour, kNow + 7 * kDay));
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(logic->Status(), S::NotReady);
    EXPECT_EQ(logic->getActivityLeftTime(), 3600);
    // Two seconds past the begin, so the timer has surely run out. Of the seven days counted from
    // kNow, 3602 seconds are then gone.
    Pass(kHour + 2 * kSec);
    EXPECT_EQ(logic->Status(), S::Go);
    EXPECT_EQ(logic->getActivityLeftTime(), 7 * 86400 - 3600 - 2);
}

TEST_F(PKActivityLogicTest, SeasonEndJoinedWithRowsGivesResult) {
    server->SetVersusSeasons(Window(7, kNow - kDay, kNow + 10 * kSec), Window(8, kNow + kDay, kNow + 8 * kDay));
    ASSERT_TRUE(Fetch());
    Joined();
    // A result needs both marks: the season joined and rows to show. The test for a season without
    // rows covers the other branch.
    Data().RankList.push_back(Row(Me(), 1, 20));
    Pass(12 * kSec);
    EXPECT_EQ(logic->Status(), S::Result);
    EXPECT_EQ(logic->getActivityLeftTime(), -1);
    EXPECT_TRUE(logic->isActive(-1));

    // Collected: Result rolls over to the next window.
    logic->GetRewardAndResetRank();
    // Season 8 begins a day after kNow and only 12 seconds have passed, so the roll-over ends in
    // NotReady and not in Go.
    logic->updateStatus();
    EXPECT_EQ(logic->Status(), S::NotReady);
    EXPECT_EQ(Data().Times, 8);
    EXPECT_TRUE(log.Contains("PKActivityEnd"));
}

TEST_F(PKActivityLogicTest, AServerStillInTheCollectedSeasonNeverOffersAResultAgain) {
    // Season 8 follows season 7 at once; the server keeps answering season 7 as the current one.
    server->SetVersusSeasons(Window(7, kNow - kDay, kNow + 10 * kSec), Window(8, kNow + 10 * kSec, kNow + 7 * kDay));
    ASSERT_TRUE(Fetch());
    logic->AddRankScore(5);
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return Data().HasJoinedRank; }, 10));
    // Brings in the rows; a joined season without rows would be closed with no result to collect.
    Result(Finish(logic->C2SGetRank(2)));
    Pass(12 * kSec);
    ASSERT_EQ(logic->Status(), S::Result);
    logic->GetRewardAndResetRank();
    logic->updateStatus();
    Frames(3);
    // Season 8 starts in the same moment season 7 ends, so there is no NotReady in between.
    ASSERT_EQ(logic->Status(), S::Go);
    ASSERT_EQ(Data().Times, 8);
    ASSERT_EQ(log.Count("PKCollectRankRewards"), 1u);

    // The next season is joined, then the game starts again.
    logic->AddRankScore(5);
    // RaceTimes moves from 7 to 8 when the upload for the new season is accepted, which makes it
    // the sign to wait for.
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return Data().RaceTimes == 8; }, 10));
    Result(Finish(logic->C2SGetRank(2)));
    // Stands for a restart: the records are dropped and read back from storage, and a new logic
    // starts on them. The level is set again because the event needs it.
    DataMng::ResetInstance();
    DataMng::Instance().LoadAll();
    DataMng::Instance().PlayerData->Level = 25;
    logic = std::make_unique<PKActivityLogic>();
    logic->Init();
    EXPECT_TRUE(Fetch());
    // The leaderboard that opens on a result collects it.
    if (logic->isResult() && !Data().gotReward) {
        // Skipped when all is well. It does what the leaderboard would do on a result, so a
        // wrongly offered one would show as a second PKCollectRankRewards entry.
        logic->GetRewardAndResetRank();
        logic->updateStatus();
    }
    EXPECT_EQ(log.Count("PKCollectRankRewards"), 1u) << "no result of a season still running";
    EXPECT_EQ(logic->Status(), S::Go);
    EXPECT_EQ(Data().Times, 8);
    EXPECT_EQ(Data().RaceTimes, 8) << "the running season's standing is kept";
    EXPECT_EQ(Data().Score, 5);
}

TEST_F(PKActivityLogicTest, SeasonEndCancelsAnOpenLobby) {
    // The UI root and the template must exist before the lobby is asked for. The template puts the
    // probe on the screen, so the cancel sent at the season's end reaches a counter.
    Orvane::UI::UIManager::CreateRoot();
    Engine::Templates::Register("UI/PKActivityUI", [] {
        ScreenTemplate t("PKActivityUI");
        t.root->AddComponent<LobbyProbe>();
        return t.root;
    });
    LobbyProbe::cancels = 0;
    // Set to reachable because an offline call leads to a prompt in place of the lobby.
    Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    server->SetVersusSeasons(Window(7, kNow - kDay, kNow + 10 * kSec), Window(8, kNow + kDay, kNow + 8 * kDay));
    ASSERT_TRUE(Fetch());
    logic->ShowActivityUI();
    Frames(3);
    ASSERT_EQ(Orvane::UI::UIManager::Instance->GetTopUIName(), "PKActivityUI");
    Joined();
    Data().RankList.push_back(Row(Me(), 1, 20));
    // Twelve seconds pass an end that lies ten seconds away. The lobby is still open then and must
    // receive exactly one cancel.
    Pass(12 * kSec);
    EXPECT_EQ(logic->Status(), S::Result);
    EXPECT_EQ(LobbyProbe::cancels, 1);
    logic->ShowActivityUI();
    EXPECT_EQ(LobbyProbe::cancels, 1) << "no lobby opens outside Go";
}

TEST_F(PKActivityLogicTest, LobbyOpensOnlyWhileGoAndOfflineRunsTheActionBeforeThePrompt) {
    int actions = 0;
    logic->ShowActivityUI([&] { ++actions; });
    EXPECT_EQ(actions, 0) << "not Go";
    Running();
    Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::NotReachable;
    // Offline, the caller's action still runs once; in the call above, made before Go, it does not
    // run at all.
    logic->ShowActivityUI([&] { ++actions; });
    EXPECT_EQ(actions, 1);
    int rankActions = 0;
    PKRankUIOpenParams params;
    params.newScore = 9;
    Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    logic->ShowRankUI(&params, [&] { ++rankActions; });
    EXPECT_EQ(rankActions, 1);
    ASSERT_TRUE(logic->rankOpenParams);
    EXPECT_EQ(logic->rankOpenParams->newScore, 9);
}

TEST_F(PKActivityLogicTest, SeasonEndJoinedWithoutRowsIsCollectedAndRollsOver) {
    server->SetVersusSeasons(Window(7, kNow - kDay, kNow + 10 * kSec), Window(8, kNow + kDay, kNow + 8 * kDay));
    ASSERT_TRUE(Fetch());
    // Joined but without rows, so there is nothing to show as a result. The season marks itself
    // collected and rolls over without the test calling a collect.
    Joined();
    Data().Score = 30;
    Pass(12 * kSec);
    EXPECT_TRUE(Data().gotReward);
    EXPECT_FALSE(Data().HasJoinedRank);
    EXPECT_EQ(Data().Score, 0) << "the roll-over cleared the season";
    EXPECT_EQ(Data().Times, 8);
    EXPECT_EQ(logic->Status(), S::NotReady);
}

TEST_F(PKActivityLogicTest, ResultWaitingAtLaunchSendsNoRequest) {
    // Describes a season that ended an hour ago. With the joined mark and a row, the result can be
    // given from the record alone, so no request is sent.
    Data().EndTime = At(kNow - kHour);
    Data().BeginTime = At(kNow - 8 * kDay);
    Joined();
    Data().RankList.push_back(Row(Me(), 3, 10));
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(logic->Status(), S::Result);
    EXPECT_EQ(server->RequestCount(kSeasons), 0);
}

TEST_F(PKActivityLogicTest, BrokenWindowsAreNotStored) {
    struct Case {
        const char* name;
        json current, next;
    };
    // The two windows are judged together: in the last row the current window is sound, but a next
    // window that ends before it begins keeps both out. The third row spans 91 days, from one day
    // ago to 90 days ahead.
    const std::vector<Case> cases = {
        {"number 0", Window(0, kNow - kDay, kNow + kDay), Window(8, kNow + 2 * kDay, kNow + 3 * kDay)},
        {"ends before it begins", Window(7, kNow + kDay, kNow - kDay), Window(8, kNow + 2 * kDay, kNow + 3 * kDay)},
        {"longer than 90 days", Window(7, kNow - kDay, kNow + 90 * kDay), Window(8, kNow + 91 * kDay, kNow + 92 * kDay)},
        {"a broken next window", Window(7, kNow - kDay, kNow + kDay), Window(8, kNow + 3 * kDay, kNow + 2 * kDay)},
    };
    for (const Case& c : cases) {
        server->SetVersusSeasons(c.current, c.next);
        // Fetch reports success even for broken windows, so the record and the status have to be
        // checked to see that they were refused.
        EXPECT_TRUE(Fetch()) << c.name;
        EXPECT_EQ(Data().Times, 0) << c.name;
        EXPECT_NE(logic->Status(), S::Go) << c.name;
    }
}

// ---- entry, levels and settling ----

TEST_F(PKActivityLogicTest, DuelLevelsRunOneToOneFiftyFourThenRepeatFromFour) {
    std::vector<int> levels;
    for (int i = 0; i < 156; ++i) {
        levels.push_back(logic->GetNextPlayLevel());
        // `i` counts from 0, so 3 is the fourth duel. The two checks around AddPlayCount show that
        // a duel is counted when it is added, not when its level is asked for.
        if (i == 3) {
            EXPECT_EQ(logic->GetLevelPlayedCount(4), 0) << "before the 4th duel";
        }
        logic->AddPlayCount();
        if (i == 3) {
            EXPECT_EQ(logic->GetLevelPlayedCount(4), 1) << "after the 4th duel";
        }
        if (i == 153) {
            EXPECT_EQ(logic->GetCurPlayingLevel(), 154);
        }
        // 155 duels played: levels 1 to 154 once each, then level 4 again. That gives level 4 a
        // count of 2, while level 5 and the never repeated level 2 stay at 1.
        if (i == 154) {
            EXPECT_EQ(logic->GetCurPlayingLevel(), 4);
            EXPECT_EQ(logic->GetLevelPlayedCount(4), 2);
            EXPECT_EQ(logic->GetLevelPlayedCount(5), 1);
            EXPECT_EQ(logic->GetLevelPlayedCount(2), 1);
        }
    }
    for (int i = 0; i < 154; ++i) EXPECT_EQ(levels[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(levels[154], 4);
    EXPECT_EQ(levels[155], 5);
    // A level set in the duel controller takes precedence over the one worked out from the play
    // count.
    PKGameCtrl::Instance().LevelID = 9;
    EXPECT_EQ(logic->GetCurPlayingLevel(), 9) << "the duel set up now";
}

TEST_F(PKActivityLogicTest, MatchWithoutRecordingGivesTheFallbackAndAMissingLevelFailsClearly) {
    LevelReader::levelBundle = TestSupport::BuildResources() / "levelData" / "levels";
    // Five duels played makes level 6 the next. It has no recording here, so the match falls back
    // to an expected win with equal times for player and robot and no operations to replay.
    Data().TotalPlayCount = 5;
    const PKGameInfo info = logic->Match();
    EXPECT_EQ(info.LevelID, 6);
    EXPECT_FALSE(info.operateQueue);
    EXPECT_TRUE(info.expPlayerWin);
    EXPECT_GT(info.expPlayerPlayTime, 0);
    EXPECT_EQ(info.expRobotPlayTime, info.expPlayerPlayTime);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "can not found play record with level id : 6"));

    // Without the level itself there is no fallback: Match throws. The bundle path is static, so
    // LevelReader::Reset follows to keep it from later tests.
    LevelReader::levelBundle = dataDir / "no-levels";
    EXPECT_THROW(logic->Match(), PKMatchError);
    LevelReader::Reset();
}

TEST_F(PKActivityLogicTest, FreeEntryReturnsOnTheSeasonsDayGrid) {
    // Days are counted from the season's begin, not from midnight or the moment of use. With a
    // begin 2 days and 10 hours ago, the next day mark is begin + 3 days, 14 hours from now.
    Data().BeginTime = At(kNow - 2 * kDay - 10 * kHour);
    ASSERT_TRUE(logic->CanUseFreeEntryChance());
    logic->UseFreeEntryChance();
    EXPECT_EQ(Data().FreeChanceRecoveryTime, At(kNow - 2 * kDay - 10 * kHour + 3 * kDay));
    EXPECT_FALSE(logic->CanUseFreeEntryChance());
    EXPECT_EQ(logic->GetFreeEntryChanceLeftSeconds(), 14 * 3600);
    SetNow(kNow + 14 * kHour);
    // Exactly on the day mark the entry is free again. The used flag reads false right after this
    // query, with no other call in between.
    EXPECT_TRUE(logic->CanUseFreeEntryChance());
    EXPECT_FALSE(Data().HasUsedFreeChance);

    // Used on a whole day after the begin: available again at once.
    SetNow(kNow);
    Data().BeginTime = At(kNow - 2 * kDay);
    // The begin is exactly two days ago, so now is itself a day mark and the recovery time has
    // already come.
    logic->UseFreeEntryChance();
    EXPECT_TRUE(logic->CanUseFreeEntryChance());
}

TEST_F(PKActivityLogicTest, FreeEntrySwitchedOffNeverExists) {
    Remote({{"PKHasOneFreeChance", false}});
    EXPECT_FALSE(logic->CanUseFreeEntryChance());
    // With the switch off this leaves no trace, so the chance is not recorded as used.
    logic->UseFreeEntryChance();
    EXPECT_FALSE(Data().HasUsedFreeChance);
}

TEST_F(PKActivityLogicTest, WinsAddPointsByStreakAndALossResetsTheStreak) {
    Running();
    // The gain follows the streak before the win, which starts at 1 and stops at 5, so the fifth
    // and sixth wins both give 20. Together they make 72, the score checked at the end.
    const std::vector<int> gains = {2, 5, 10, 15, 20, 20};
    for (size_t i = 0; i < gains.size(); ++i) {
        PKRankUIOpenParams params;
        logic->UpdateGameScore(true, params);
        EXPECT_EQ(params.newScore - params.oldScore, gains[i]) << "win " << i + 1;
        EXPECT_EQ(params.newStreak, std::min(static_cast<int>(i) + 2, 5));
    }
    EXPECT_EQ(Data().WinCount, 6);
    EXPECT_EQ(Data().PlayCount, 6);
    // Six wins send their uploads in quick succession. FinishLevel goes up with each accepted
    // reply, so 6 means that all of them are in.
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return Data().FinishLevel == 6; }, 10));
    EXPECT_EQ(Data().Score, 72);
    EXPECT_TRUE(Data().HasJoinedRank);
    EXPECT_EQ(log.Count("PKJoinRank"), 1u) << "the quick wins join once";
}

TEST_F(PKActivityLogicTest, LossAtZeroSendsNothing) {
    Running();
    // A streak of 3 gives the loss something to reset, while the score is already 0. Nothing
    // changes that the server would have to know, so no upload is sent.
    Data().WinningStreakLevel = 3;
    PKRankUIOpenParams params;
    logic->UpdateGameScore(false, params);
    EXPECT_EQ(Data().Score, 0);
    EXPECT_EQ(Data().WinningStreakLevel, 1);
    EXPECT_EQ(Data().LosingStreakLevel, 1);
    EXPECT_EQ(params.oldStreak, 3);
    Frames(20);
    EXPECT_EQ(server->RequestCount(kUpload), 0);
}

TEST_F(PKActivityLogicTest, OutsideGoOnlyPlaysAndWinCashChange) {
    const int cash = Cash();
    PKRankUIOpenParams params;
    // -5 is a marker: it survives only if the call leaves the parameters alone, as it must outside
    // Go.
    params.oldScore = params.newScore = -5;
    logic->UpdateGameScore(true, params);
    EXPECT_EQ(Cash(), cash + 120);
    EXPECT_EQ(Data().PlayCount, 1);
    EXPECT_EQ(Data().TotalPlayCount, 1);
    EXPECT_EQ(Data().Score, 0);
    EXPECT_EQ(Data().WinningStreakLevel, 1);
    EXPECT_EQ(params.newScore, -5) << "open parameters are filled only in Go";
    EXPECT_TRUE(log.Contains("PKWinGameCash"));
}

TEST_F(PKActivityLogicTest, InterruptedDuelFoundAtStartUpCountsOnePlay) {
    logic->ApplicationInterrupt();
    // Dropping and reloading the records shows that the interrupt stored its mark. The new logic's
    // Init then clears the mark and counts the duel as one play.
    DataMng::ResetInstance();
    DataMng::Instance().LoadAll();
    ASSERT_TRUE(Data().HasQuit);
    logic = std::make_unique<PKActivityLogic>();
    logic->Init();
    EXPECT_FALSE(Data().HasQuit);
    EXPECT_EQ(Data().PlayCount, 1);
    EXPECT_EQ(Data().TotalPlayCount, 1);
    EXPECT_EQ(Data().LosingStreakLevel, 0) << "the streak is untouched outside Go";
}

TEST_F(PKActivityLogicTest, KeepPriceFollowsTheKeepsSinceTheLastWin) {
    Data().WinningStreakLevel = 1;
    DataMng::Instance().PlayerData->Cash = 1000;
    // The price rises with each keep and stays at 300 from the third on. The four keeps cost 900,
    // which leaves 100 of the 1000 coins.
    const std::vector<int> prices = {100, 200, 300, 300};
    for (int price : prices) {
        auto [video, coins] = logic->GetStreakLevelKeepCost(3);
        EXPECT_EQ(coins, price);
        ASSERT_TRUE(logic->KeepStreakLevel(3, coins));
        EXPECT_EQ(Data().WinningStreakLevel, 3);
        // Puts the streak back as a loss would, so the next keep has something to restore. The
        // count of keeps is left alone, which is why the price goes on rising.
        Data().WinningStreakLevel = 1;
    }
    EXPECT_EQ(Cash(), 100);
    // The second argument asks about the first keep whatever the stored count says; without it,
    // the price follows that count.
    EXPECT_TRUE(logic->GetStreakLevelKeepCost(3, 1).first) << "the first keep may be a video";
    logic->UpdateStreakLevel(true);
    EXPECT_EQ(Data().KeepStreakLevelTimes, 0);
    EXPECT_EQ(logic->GetStreakLevelKeepCost(3).second, 100);
}

TEST_F(PKActivityLogicTest, KeepWithoutPriceOrCoinsKeepsNothing) {
    DataMng::Instance().PlayerData->Cash = 50;
    // The price table has no row for streak level 1. The answer is no video and a price of -1, and
    // KeepStreakLevel then refuses this price as well as 0.
    auto cost = logic->GetStreakLevelKeepCost(1);
    EXPECT_EQ(cost, std::make_pair(false, -1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Find lev = 1, reviveTimes = 1 PKReviveCostTable failed!"));
    EXPECT_FALSE(logic->KeepStreakLevel(1, cost.second));
    EXPECT_FALSE(logic->KeepStreakLevel(1, 0)) << "no row, no video keep either";
    EXPECT_FALSE(logic->KeepStreakLevel(3, 100)) << "the charge is refused";
    EXPECT_EQ(Cash(), 50);
    EXPECT_EQ(Data().WinningStreakLevel, 1);
    EXPECT_EQ(Data().KeepStreakLevelTimes, 0);
    EXPECT_FALSE(log.Contains("RewardedAdReward"));

    // A price of 0 means the keep was paid with a video. Level 3 has a row, so the streak is
    // restored and the cash stays at 50.
    EXPECT_TRUE(logic->KeepStreakLevel(3, 0)) << "a watched video";
    EXPECT_EQ(Data().WinningStreakLevel, 3);
    EXPECT_EQ(Cash(), 50);
    EXPECT_FALSE(log.Contains("RewardedAdReward")) << "the video's own reward record counts it once";
}

// ---- the leaderboard ----

TEST_F(PKActivityLogicTest, FirstWinJoinsAndANullReplyDoesNot) {
    Running();
    // The planted reply holds until ClearReplies, so the first win's upload gets an answer without
    // an own row.
    server->SetReply(kUpload, {{"result", nullptr}});
    logic->UpdateGameScore(true, nullptr);
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return log.Contains("carries no valid own row"); }, 10));
    EXPECT_FALSE(Data().HasJoinedRank);
    EXPECT_EQ(Data().RaceTimes, 0);
    EXPECT_FALSE(Data().group);
    EXPECT_EQ(Data().FinishLevel, 0);
    EXPECT_FALSE(log.Contains("PKJoinRank"));

    server->ClearReplies();
    logic->UpdateGameScore(true, nullptr);
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return Data().HasJoinedRank; }, 10));
    EXPECT_TRUE(Data().HasJoinedRank);
    EXPECT_EQ(Data().RaceTimes, 7);
    EXPECT_EQ(Data().RaceBeginTime, At(kNow - kDay));
    EXPECT_EQ(Data().RaceEndTime, At(kNow + kDay));
    EXPECT_TRUE(Data().group);
    // Both wins count, 2 + 5: the points of the first stay in the local record although its reply
    // was refused, and the second upload carries them along.
    EXPECT_EQ(Data().Score, 7);
    EXPECT_EQ(Data().Rank, 1);
    EXPECT_FALSE(Data().gotReward);
    EXPECT_EQ(log.Count("PKJoinRank"), 1u);
    EXPECT_EQ(server->RequestCount(kUpload), 2);
}

TEST_F(PKActivityLogicTest, UploadReplyWithoutOwnRowGroupOrRankIsNotTaken) {
    Running();
    Joined();
    Data().Score = 10;
    Data().Rank = 4;
    // The first two replies each lack one part, and either gap refuses the whole reply. The third
    // has both, so it is accepted and counted in FinishLevel, and only its rank of 0 is passed
    // over.
    server->SetReply(kUpload, {{"result", {{"groupInfo", {{"groupId", 3}, {"type", 0}}}}}});
    EXPECT_FALSE(Result(logic->C2SActivityUpdateScore(7))) << "no myRank";
    server->SetReply(kUpload, {{"result", {{"myRank", {{"playerId", Me()}, {"score", 12}, {"rank", 2}}}}}});
    EXPECT_FALSE(Result(logic->C2SActivityUpdateScore(7))) << "no groupInfo";
    EXPECT_EQ(Data().Score, 10) << "nothing of it is taken";
    server->SetReply(kUpload, {{"result", {{"myRank", {{"playerId", Me()}, {"score", 10}, {"rank", 0}}},
                                           {"groupInfo", {{"groupId", 3}, {"type", 0}}}}}});
    EXPECT_TRUE(Result(logic->C2SActivityUpdateScore(7)));
    EXPECT_EQ(Data().Rank, 4) << "a rank below 1 is ignored";
    EXPECT_EQ(Data().FinishLevel, 1);
}

TEST_F(PKActivityLogicTest, ScoreDisagreementRetriesThenTakesTheServers) {
    Running();
    Joined();
    Data().Score = 30;
    server->SetReply(kRows, {{"result", json::array({{{"playerId", "other"}, {"score", 40}, {"rank", 1}},
                                                     {{"playerId", Me()}, {"score", 25}, {"rank", 2}}})}});
    // The argument 2 is the number of retries. The local 30 never matches the 25 in the rows, so
    // the score is uploaded again after the first and second fetch; after the third, the server's
    // value is taken.
    Result(Finish(logic->C2SGetRank(2)));
    EXPECT_EQ(server->RequestCount(kUpload), 2);
    EXPECT_EQ(server->RequestCount(kRows), 3);
    EXPECT_EQ(Data().Score, 25);
    EXPECT_EQ(Data().LastScore, 25);
    EXPECT_EQ(Data().Rank, 2);
    EXPECT_EQ(Data().LastRank, 2);
}

TEST_F(PKActivityLogicTest, OlderUploadReplyNeverLowersTheScore) {
    Running();
    Joined();
    Data().Score = 10;
    // The delay hits only the first upload, so the reply for 15 arrives after the one for 25.
    // FinishLevel 2 shows that both were handled, and the late one must not pull the score back.
    server->InjectFault(kUpload, Fault{FaultKind::Delay, 200, 400}, 1);
    logic->AddRankScore(5);  // sends 15, answered late
    logic->AddRankScore(10); // sends 25
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return Data().FinishLevel == 2; }, 10));
    EXPECT_EQ(Data().Score, 25);
}

TEST_F(PKActivityLogicTest, FailedRowFetchFaultsAndKeepsTheRows) {
    Joined();
    // The row "a" is there to be kept: neither the failed request nor a reply with a bad row may
    // empty or change the list.
    Data().RankList.push_back(Row("a", 1));
    server->InjectFault(kRows, Fault{FaultKind::Status, 500}, 1);
    EXPECT_NE(ErrorOf(Finish(logic->C2SGetRank(2))), "");
    EXPECT_EQ(Data().RankList.size(), 1u);

    struct Case {
        const char* name;
        json row;
    };
    const std::vector<Case> broken = {
        {"a negative score", {{"playerId", "x"}, {"score", -1}, {"rank", 1}}},
        {"a long id", {{"playerId", std::string(65, 'a')}, {"score", 1}, {"rank", 1}}},
        {"an unprintable id", {{"playerId", "a\nb"}, {"score", 1}, {"rank", 1}}},
    };
    for (const Case& c : broken) {
        server->SetReply(kRows, {{"result", json::array({c.row})}});
        EXPECT_NE(ErrorOf(Finish(logic->C2SGetRank(0))), "") << c.name;
        ASSERT_EQ(Data().RankList.size(), 1u) << c.name;
        EXPECT_EQ(Data().RankList[0].RankInfo.playerId, "a") << c.name;
    }
}

TEST_F(PKActivityLogicTest, MergeKeepsNewcomersIdentityAndOrdersEqualRanksByStamp) {
    auto row = [](const std::string& id, int rank, int64_t stamp) { return GroupPlayerRankInfo{id, 10, rank, stamp}; };
    // 120 days are 10,368,000,000 ms, more than 32 bits hold, so a comparison that narrowed the
    // difference between two stamps would put the rows in the wrong order.
    const int64_t monthsAgo = kNow - 120 * kDay;
    logic->GetRankList({row("a", 1, kNow), row("b", 2, kNow), row(Me(), 3, kNow)});
    ASSERT_EQ(Data().RankList.size(), 3u);
    // Name and avatar of a newcomer are drawn at random, so the test notes them here and compares
    // them after the second merge.
    const std::string nameB = Data().RankList[1].PlayerName;
    const int avatarB = Data().RankList[1].AvatarImageIndex;
    EXPECT_GE(avatarB, 1);
    EXPECT_LE(avatarB, 30);
    EXPECT_EQ(Data().RankList[2].PlayerName, "YOU");
    EXPECT_TRUE(Data().RankList[2].isSelf);
    // The box index follows the rank: 112 for rank 1 and 114 for rank 3.
    EXPECT_EQ(Data().RankList[0].boxIndex, 112);
    EXPECT_EQ(Data().RankList[2].boxIndex, 114);

    DataMng::Instance().AvatarData->AvatarName = "Mia";
    DataMng::Instance().AvatarData->AvatarIndex = 12;
    // "a" is gone; equal ranks go by the earlier stamp, months apart and at 0.
    logic->GetRankList({row(Me(), 2, kNow), row("b", 2, monthsAgo), row("c", 2, 0), row("d", 1, kNow)});
    auto& list = Data().RankList;
    // "d" leads with rank 1. The other three share rank 2 and go by stamp: 0 for "c", months ago
    // for "b", now for the player.
    ASSERT_EQ(list.size(), 4u);
    std::vector<std::string> order;
    for (const auto& r : list) order.push_back(r.RankInfo.playerId);
    EXPECT_EQ(order, (std::vector<std::string>{"d", "c", "b", Me()}));
    EXPECT_EQ(list[2].PlayerName, nameB) << "a newcomer keeps its random name";
    EXPECT_EQ(list[2].AvatarImageIndex, avatarB);
    EXPECT_EQ(list[3].PlayerName, "Mia");
    EXPECT_EQ(list[3].AvatarImageIndex, 12);
    // Compares addresses: the call gives the row inside the list, not a copy. A later merge may
    // move or replace it.
    EXPECT_EQ(logic->GetMyRankItemData(), &list[3]);
}

TEST_F(PKActivityLogicTest, RankRewardsByRow) {
    const RewardBoxData chest = logic->GetRankReward(2);
    EXPECT_EQ(chest.type, ChestType::PKRankBox2);
    // The chest for rank 2 must hold just what ChestLogic gives for chest 13, compared entry by
    // entry, so the test does not repeat the contents.
    const auto contents = ChestLogic().GetRewards(13);
    ASSERT_FALSE(contents.empty());
    ASSERT_EQ(chest.rewardList.size(), contents.size());
    for (size_t i = 0; i < contents.size(); ++i) {
        EXPECT_EQ(chest.rewardList[i].type, contents[i].type);
        EXPECT_EQ(chest.rewardList[i].count, contents[i].count);
    }
    const RewardBoxData coins = logic->GetRankReward(15);
    EXPECT_EQ(coins.type, ChestType::Common);
    ASSERT_EQ(coins.rewardList.size(), 1u);
    EXPECT_EQ(coins.rewardList[0].type, RewardType::Cash);
    EXPECT_EQ(coins.rewardList[0].count, 300);
    // Rank 101 earns nothing: the answer is an ordinary box with an empty list.
    const RewardBoxData none = logic->GetRankReward(101);
    EXPECT_EQ(none.type, ChestType::Common);
    EXPECT_TRUE(none.rewardList.empty());
}

TEST_F(PKActivityLogicTest, CollectGrantsOnce) {
    // The row reads id, score 10, rank 15, stamp 0. Rank 15 is worth 300 coins, and gotReward, set
    // by the first collect, makes the second add nothing and log nothing.
    logic->GetRankList({{Me(), 10, 15, 0}});
    const int cash = Cash();
    logic->AddMyRankRewardData();
    EXPECT_EQ(Cash(), cash + 300);
    EXPECT_TRUE(Data().gotReward);
    EXPECT_EQ(log.Count("PKCollectRankRewards"), 1u);
    logic->AddMyRankRewardData();
    EXPECT_EQ(Cash(), cash + 300);
    EXPECT_EQ(log.Count("PKCollectRankRewards"), 1u);
}

} // namespace
