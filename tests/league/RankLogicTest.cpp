// The star league's seasons, status, countdown, score, rows and collect against the loopback server
// with a fake trusted clock.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/event/YarvEventManager.h"
#include "core/net/GameNetwork.h"
#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "data/tables/NickNameTable.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "league/LeagueServerFixture.h"
#include "league/RankLogic.h"
#include "shell/YarvEventName.h"

namespace {

using namespace LeagueTests;
using nlohmann::json;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;
using TestServer::Fault;
using TestServer::FaultKind;

// A row with nothing but a name, enough to mark that name as taken for the nick name draw.
RankItemData Named(const std::string& name) {
    RankItemData row;
    row.PlayerName = name;
    return row;
}

// Each test drives a RankLogic against the loopback server and then looks at three places: the
// record in memory, the record on disk and the status events in the order they came. The usual
// path is to set the server's windows, fetch them, upload a score and fetch the rows; moving the
// fake clock past a window's end leads on to the result and its collect.
class RankLogicTest : public LeagueServerFixture {
protected:
    void SetUp() override {
        LeagueServerFixture::SetUp();
        // High enough for the league to be open and for stars to count; tests about the level
        // limits set their own.
        SetLevel(16);
        // The handlers capture the fixture and append to its list, which is why TearDown
        // unregisters them before the fixture goes away.
        for (auto name : {YarvEventName::StatusChange, YarvEventName::StatusTimerUpdate, YarvEventName::StatusTimerFinished})
            YarvEventManager::Instance().RegisterEventMessage(
                name, YarvEventHandle(this, [this, name](BaseEventParams*) { events.push_back(std::string(name)); }));
        logic = std::make_unique<RankLogic>();
    }
    void TearDown() override {
        // The logic goes first, while the event manager and the server it works with are still up.
        logic.reset();
        YarvEventManager::Instance().UnRegisterAllEventMessage();
        LeagueServerFixture::TearDown();
    }

    static void SetLevel(int level) { DataMng::Instance().PlayerData->Level = level; }
    static RankData& Rank() { return *DataMng::Instance().RankData; }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    /// The record as it is on disk.
    static nlohmann::ordered_json Saved() {
        // Reads into a new object instead of the live record, so a change that was made in memory
        // but not saved shows up as a difference. The ordered JSON also keeps the field order that
        // the record test compares.
        auto fresh = std::make_shared<RankData>();
        Orvane::Data::StorageHelp::Load(fresh);
        return fresh->GetJObject();
    }
    void Fetch() { Result(Finish(logic->C2SGetRankInfo())); }
    /// Adopts season `times` running until `end` as the server gives it.
    void Running(int times, int64_t end = kNow + kDay) {
        // The next window begins exactly where the current one ends and lasts seven days, so
        // moving the clock past `end` always finds a season running. Running(7) therefore makes 8
        // the following season.
        server->SetStarSeasons(Window(times, kNow - kDay, end), Window(times + 1, end, end + 7 * kDay));
        Fetch();
    }

    std::vector<std::string> events;
    std::unique_ptr<RankLogic> logic;
};

// Result needs both an adopted season and a rank: RankTimes 6 with Rank 3 stays at season 6 even
// when the server already answers with 7. Without a rank there is nothing to collect, and the
// status follows the window alone.
TEST_F(RankLogicTest, StatusFollowsTheRecordAndTheServersWindows) {
    struct Case {
        const char* name;
        std::function<void(RankData&)> record;
        json current, next;
        RankActivityStatus status;
        int rankTimes;
        bool ignored = false;
    };
    // As the next window this logs nothing. As the current one it counts as unusable and is
    // logged, as the expectations below show.
    const json none = Window(0, 0, 0);
    // The window over the limit runs from one day before now to 90 days after it, 91 days in all.
    // Unusable windows must leave RankTimes at 0, so a bad answer is not adopted as a season.
    const std::vector<Case> cases = {
        {"a running window is Go", [](RankData&) {}, Window(7, kNow - kDay, kNow + kDay), none, RankActivityStatus::Go, 7},
        {"a window ahead that ends ahead is Go", [](RankData&) {}, Window(7, kNow + kHour, kNow + kDay), none,
         RankActivityStatus::Go, 7},
        {"an ended window with a rank is Result",
         [](RankData& r) {
             r.RankTimes = 6;
             r.Rank = 3;
         },
         Window(6, kNow - 7 * kDay, kNow - kHour), Window(7, kNow - kHour, kNow + kDay), RankActivityStatus::Result, 6},
        {"a newer season with a rank is Result",
         [](RankData& r) {
             r.RankTimes = 6;
             r.Rank = 3;
         },
         Window(7, kNow - kHour, kNow + kDay), none, RankActivityStatus::Result, 6},
        {"a record that never adopted a season is never Result",
         [](RankData& r) {
             r.Rank = 4;
             r.Times = 6;
             r.EndTime = DateTimeUtil::GetLocalDateTime(kNow - kHour);
         },
         none, none, RankActivityStatus::None, 0, true},
        {"an ended window without a rank and no next is None", [](RankData&) {},
         Window(6, kNow - 7 * kDay, kNow - kHour), none, RankActivityStatus::None, 6},
        {"a window numbered 0 is absent", [](RankData&) {}, Window(0, kNow - kDay, kNow + kDay), none,
         RankActivityStatus::None, 0, true},
        {"a window that ends before it begins is absent", [](RankData&) {}, Window(7, kNow + kDay, kNow - kDay), none,
         RankActivityStatus::None, 0, true},
        {"a window of more than 90 days is absent", [](RankData&) {}, Window(7, kNow - kDay, kNow + 90 * kDay), none,
         RankActivityStatus::None, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the shared record back to its defaults, since the previous case left its season and
        // rank in it.
        Rank().ReadMembers(Rank().DefaultMembers());
        logic = std::make_unique<RankLogic>();
        events.clear();
        // The case's standing is in place and saved before Init, as it would be at a start with an
        // existing record.
        c.record(Rank());
        Rank().Save();
        server->SetStarSeasons(c.current, c.next);
        // The log and the server's request list keep growing over the loop, so each case compares
        // with the counts taken here.
        const size_t warnings = log.Count("a season window is ignored");
        const int fetches = server->RequestCount("Activity/getBothActivitiesInfo");
        logic->Init();
        // Waits until the request sent by Init has reached the server, which proves that Init asks
        // by itself before the explicit fetch adds a second request.
        EXPECT_TRUE(TestSupport::PumpUntil(
            [&] { return server->RequestCount("Activity/getBothActivitiesInfo") > fetches; }, 10));
        Fetch(); // the fetch Init started may still be on its way; this one settles the status
        EXPECT_EQ(logic->CurrentStatus, c.status);
        EXPECT_EQ(Rank().RankTimes, c.rankTimes);
        // Two fetches run per case, so a count of one shows that the second answer with the same
        // status raises no further event.
        EXPECT_EQ(Count("StatusChange"), c.status == RankActivityStatus::None ? 0 : 1) << "once per change";
        EXPECT_EQ(Saved()["RankTimes"], c.rankTimes) << "saved at once";
        EXPECT_EQ(log.Count("a season window is ignored") - warnings, c.ignored ? 1u : 0u) << "logged once";
    }
}

// Level 14 is one short of 15, where a running season is still taken up. Both ways to ask are
// tried, Init and a direct fetch, and the frames give a delayed request the chance to appear.
TEST_F(RankLogicTest, BelowTheOpeningLevelStaysNoneWithoutARequest) {
    SetLevel(14);
    server->SetStarSeasons(Window(7, kNow - kDay, kNow + kDay), Window(0, 0, 0));
    logic->Init();
    Fetch();
    Frames(10);
    EXPECT_EQ(logic->CurrentStatus, RankActivityStatus::None);
    EXPECT_EQ(server->RequestCount("Activity/getBothActivitiesInfo"), 0);
}

TEST_F(RankLogicTest, CountdownReportsEachSecondAndRestartsWhileTheWindowRuns) {
    // The countdown is the window's end minus the trusted time: 4000 ms give 4 seconds.
    Running(7, kNow + 4 * 1000);
    ASSERT_EQ(logic->CurrentStatus, RankActivityStatus::Go);
    EXPECT_FLOAT_EQ(logic->CurrentStatusLeftTime, 4.0f);
    events.clear();
    std::vector<float> left;
    // Three frames of one second bring three reports and leave about one second, which the frame
    // after the loop uses up.
    for (int i = 0; i < 3; ++i) {
        Frame(1.0f);
        left.push_back(logic->CurrentStatusLeftTime);
    }
    EXPECT_EQ(Count("StatusTimerUpdate"), 3);
    EXPECT_GT(left[0], left[1]);
    EXPECT_GT(left[1], left[2]);
    Frame(1.0f);
    EXPECT_EQ(Count("StatusTimerFinished"), 1);
    EXPECT_EQ(Count("StatusTimerUpdate"), 3) << "no report in the frame it ends";
    // The trusted clock has not moved: the season still runs, so a new countdown starts.
    EXPECT_EQ(logic->CurrentStatus, RankActivityStatus::Go);
    // The status is worked out again and is Go as before, so no change is announced although the
    // countdown ended.
    EXPECT_EQ(Count("StatusChange"), 0);
    EXPECT_FLOAT_EQ(logic->CurrentStatusLeftTime, 4.0f);

    // The season ends: the running next window is shifted in without asking the server.
    const int fetches = server->RequestCount("Activity/getBothActivitiesInfo");
    Rank().Score = 9;
    // The clock now stands one second past the end at 4 s. The restarted countdown still has its 4
    // seconds to run, so the season change comes with the fourth of the six frames, and two are
    // spare.
    SetNow(kNow + 5 * 1000);
    for (int i = 0; i < 6; ++i) Frame(1.0f);
    EXPECT_EQ(Rank().Times, 8);
    EXPECT_EQ(Rank().RankTimes, 8);
    EXPECT_EQ(Rank().Score, 9) << "without a rank the standing moves on";
    EXPECT_EQ(logic->CurrentStatus, RankActivityStatus::Go);
    EXPECT_EQ(server->RequestCount("Activity/getBothActivitiesInfo"), fetches);
}

// With no next window to shift in, the logic drops to None, keeps the ended window and asks the
// server again after a delay.
TEST_F(RankLogicTest, ASeasonEndWithoutANextWindowAsksAgainFiveSecondsLater) {
    server->SetStarSeasons(Window(7, kNow - kDay, kNow + 2000), Window(0, 0, 0));
    Fetch();
    ASSERT_EQ(logic->CurrentStatus, RankActivityStatus::Go);
    events.clear();
    SetNow(kNow + 3000);
    const int fetches = server->RequestCount("Activity/getBothActivitiesInfo");
    // The countdown of 2 s ends in the second frame; the third is spare.
    Frame(1.0f);
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(logic->CurrentStatus, RankActivityStatus::None);
    EXPECT_EQ(Count("StatusChange"), 1);
    EXPECT_EQ(Rank().Times, 7) << "the ended window is kept";
    // Only about 3 s have passed since the countdown ended. The three frames further down bring it
    // to about 6 s, past the delay of 5.
    Frames(2, 1.0f);
    EXPECT_EQ(server->RequestCount("Activity/getBothActivitiesInfo"), fetches) << "not before 5 s";
    // The new season is set up before the delay is over, so the single repeated request already
    // finds it.
    server->SetStarSeasons(Window(8, kNow, kNow + kDay), Window(0, 0, 0));
    Frames(3, 1.0f);
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return logic->CurrentStatus == RankActivityStatus::Go; }, 10));
    EXPECT_EQ(server->RequestCount("Activity/getBothActivitiesInfo"), fetches + 1);
    EXPECT_EQ(Rank().Times, 8);
}

// The three requests are started first and the logic is destroyed before their results are taken.
// Each must still complete with true, and season 9 from the reply must not reach the record.
TEST_F(RankLogicTest, ARequestInFlightOutlivesTheLogicSafely) {
    Running(7);
    server->SetStarSeasons(Window(9, kNow - kDay, kNow + kDay), Window(0, 0, 0));
    auto fetch = Finish(logic->C2SGetRankInfo());
    auto upload = logic->C2SActivityUpdateScore();
    auto rows = Finish(logic->C2SGetRank());
    logic.reset(); // a restart replaces the logic while its requests are on their way
    EXPECT_TRUE(Result(std::move(fetch)));
    EXPECT_TRUE(Result(std::move(upload)));
    EXPECT_TRUE(Result(std::move(rows)));
    EXPECT_EQ(Rank().Times, 7) << "a reply for a gone logic changes nothing";
}

// The record's level is the next one to play, so a win is counted by the level before it: 15
// stands for a win of level 14 and adds nothing, 16 for a win of level 15.
TEST_F(RankLogicTest, StarsCountFromLevelFifteenAndOnlyWhileGo) {
    SetLevel(15); // the win of level 14 made 15 the next level
    Running(7);
    logic->RankAddGameScoreLocal(3);
    EXPECT_EQ(Rank().Score, 0);
    SetLevel(16); // level 15 won
    logic->RankAddGameScoreLocal(3);
    // The multiplier's extra stars come as a call of their own: (3 - 1) * 2 = 4, which with the 3
    // before makes 7.
    logic->RankAddGameScoreLocal((3 - 1) * 2); // a star multiplier of 3 on two stars
    EXPECT_EQ(Rank().Score, 7);
    EXPECT_TRUE(Result(logic->C2SActivityUpdateScore()));
    auto seen = server->Requests();
    // The loop overwrites this with each matching request, so the last upload is the one compared.
    json sent;
    for (const auto& r : seen)
        if (r.route == "Activity/updateScore") sent = json::parse(r.plain);
    EXPECT_EQ(sent, (json{{"playerId", Me()}, {"times", 7}, {"score", 7}, {"type", Rank().GroupType}}));
    // The upload's reply brings the standing. The player is alone in the group, hence first.
    EXPECT_EQ(Rank().Rank, 1);
    EXPECT_EQ(Rank().LastRank, 1);
    EXPECT_GE(Rank().GroupID, 1);
    EXPECT_EQ(Rank().ActivityOpenStartLevel, 16);

    // The status is set directly to isolate the check. In both states the stars are dropped, and
    // the upload returns true without sending anything.
    for (auto status : {RankActivityStatus::None, RankActivityStatus::Result}) {
        logic->CurrentStatus = status;
        const int uploads = server->RequestCount("Activity/updateScore");
        logic->RankAddGameScoreLocal(3);
        EXPECT_TRUE(Result(logic->C2SActivityUpdateScore()));
        EXPECT_EQ(Rank().Score, 7);
        EXPECT_EQ(server->RequestCount("Activity/updateScore"), uploads);
    }
}

TEST_F(RankLogicTest, RowsMergeKeepNamesAndFollowTheLocalScore) {
    Running(7);
    const int type = Rank().GroupType;
    Rank().Score = 5;
    Result(logic->C2SActivityUpdateScore());
    // With the own score of 5 the order is 30, 20, 10, 5, 1, which puts the own row at index 3 and
    // rank 4.
    for (auto [id, score] : std::vector<std::pair<std::string, int>>{{"a", 30}, {"b", 20}, {"c", 10}, {"d", 1}})
        server->PlaceStarPlayer(type, 7, id, score);
    Result(Finish(logic->C2SGetRank()));
    // A reference into the record, so later fetches and the local refresh show through it without
    // being read again.
    auto& rows = Rank().RankList;
    ASSERT_EQ(rows.size(), 5u);
    std::set<std::string> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].PlayerRank, static_cast<int>(i) + 1);
        names.insert(rows[i].PlayerName);
    }
    EXPECT_EQ(names.size(), 5u) << "no two rows share a name";
    EXPECT_EQ(rows[3].RankInfo.playerId, Me());
    EXPECT_EQ(rows[3].PlayerName, "YOU");
    EXPECT_TRUE(rows[3].isSelf);
    EXPECT_EQ(Rank().Rank, 4);
    // The reward list belongs to the place, here the first, not to the player who holds it.
    EXPECT_EQ(rows[0].rewardList, (std::vector<RankRewardEntry>{{RewardType::Cash, 1000},
                                                                 {RewardType::Shuffle, 2},
                                                                 {RewardType::Hint, 2},
                                                                 {RewardType::Freeze, 2},
                                                                 {RewardType::AddTime, 1},
                                                                 {RewardType::Storm, 1},
                                                                 {RewardType::Undo, 2}}));
    // Copied, because the next fetch rebuilds what the rows hold.
    const std::string nameOfB = rows[1].PlayerName;

    // A leaver is dropped, a newcomer named anew, the others keep their names.
    server->RemoveStarPlayer(7, "c");
    // With c gone and e at 15 the order is a 30, b 20, e 15, the own 5 and d 1, so b is still at
    // index 1 and its name can be compared there.
    server->PlaceStarPlayer(type, 7, "e", 15);
    Result(Finish(logic->C2SGetRank()));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].RankInfo.playerId, "b");
    EXPECT_EQ(rows[1].PlayerName, nameOfB);
    names.clear();
    for (const auto& r : rows) {
        EXPECT_NE(r.RankInfo.playerId, "c");
        names.insert(r.PlayerName);
    }
    EXPECT_EQ(names.size(), 5u);

    // The own row moves by the local score before the server answers a fetch.
    logic->CurrentStatus = RankActivityStatus::Go;
    // 25 lies between a with 30 and b with 20, so the own row has to climb from fourth to second,
    // and the new order must be saved as well.
    Rank().Score = 25;
    logic->RefreshLocalRankItemDataListWithMyScore();
    EXPECT_EQ(rows[1].RankInfo.playerId, Me());
    EXPECT_EQ(rows[1].PlayerRank, 2);
    EXPECT_EQ(Saved()["RankList"][1]["RankInfo"]["playerId"], Me());

    // An empty reply changes nothing.
    const auto before = Saved();
    // The whole saved record is compared, so neither the rows nor the rank or the season may be
    // touched by a group that comes back empty.
    server->SetReply("Activity/getGroupRankInfo", {{"result", json::array()}});
    Result(Finish(logic->C2SGetRank()));
    EXPECT_EQ(Saved(), before);
}

// The draw checks names against the record's row list, so filling that list is enough to use up
// the table.
TEST_F(RankLogicTest, NamesStayUniqueWhenTheTableRunsOut) {
    auto& rows = Rank().RankList;
    const auto& table = GameTable::GetTable<NickNameTable>()->GetAllElement();
    ASSERT_GT(table.size(), 50u) << "more names than a group has rows";
    // Every name but one is taken: the draw gives the free one.
    for (size_t i = 0; i + 1 < table.size(); ++i) rows.push_back(Named(table[i]->NickName));
    EXPECT_EQ(logic->GetRandomNickName(), table.back()->NickName);
    rows.push_back(Named(table.back()->NickName));
    // None is left: numbered names, unique in the list.
    for (int i = 0; i < 3; ++i) rows.push_back(Named(logic->GetRandomNickName()));
    std::set<std::string> names;
    for (const auto& r : rows) names.insert(r.PlayerName);
    EXPECT_EQ(names.size(), rows.size());
    // A result of 0 from rfind with start 0 means that the name begins with "Player".
    EXPECT_EQ(rows.back().PlayerName.rfind("Player", 0), 0u);
    EXPECT_GE(log.Count("every nick name is taken"), 1u);
}

// The same fallback, reached through a real fetch: three other players and the own row make four,
// and the names must differ although the table offers none.
TEST_F(RankLogicTest, AnEmptyNameTableGivesNumberedUniqueNames) {
    GameTable::GetTable<NickNameTable>()->resetTable();
    Running(7);
    for (auto id : {"a", "b", "c"}) server->PlaceStarPlayer(Rank().GroupType, 7, id, 10);
    Result(logic->C2SActivityUpdateScore());
    Result(Finish(logic->C2SGetRank()));
    const auto& rows = Rank().RankList;
    ASSERT_EQ(rows.size(), 4u);
    std::set<std::string> names;
    for (const auto& r : rows) {
        names.insert(r.PlayerName);
        // The own row is left out because it does not take its name from the table.
        if (r.RankInfo.playerId != Me()) {
            EXPECT_EQ(r.PlayerName.rfind("Player", 0), 0u) << r.PlayerName;
        }
    }
    EXPECT_EQ(names.size(), rows.size());
    EXPECT_GE(log.Count("every nick name is taken"), 1u);
}

// Follows one season through its end. The record holds two season numbers in between: Times moves
// on to 8 with the new window, while RankTimes stays at 7 until the reward has been collected.
TEST_F(RankLogicTest, CollectGrantsOnceResetsAndRejoinsTheNextSeasonWithZero) {
    Running(7);
    Rank().Score = 50;
    Result(logic->C2SActivityUpdateScore());
    Result(Finish(logic->C2SGetRank()));
    ASSERT_EQ(Rank().Rank, 1);
    // The season ends with the next one running.
    SetNow(kNow + kDay + 1000);
    // The clock alone does not change the status; this works it out again, and the rank from
    // season 7 makes it Result.
    logic->refreshData();
    ASSERT_EQ(logic->CurrentStatus, RankActivityStatus::Result);
    // Shifts the next window in. The status must survive that, or the player would lose the claim
    // to the finished season.
    Result(Finish(logic->ToNextRankData()));
    ASSERT_EQ(Rank().Times, 8);
    ASSERT_EQ(logic->CurrentStatus, RankActivityStatus::Result) << "the result waits for its collect";

    Result(Finish(logic->C2SGetRank()));
    std::string asked;
    for (const auto& r : server->Requests())
        if (r.route == "Activity/getGroupRankInfo") asked = r.plain;
    // The rows are asked for by RankTimes, not by the window just adopted; season 8 would not
    // contain the standing to be rewarded.
    EXPECT_EQ(json::parse(asked)["times"], 7) << "the finished season's rows";
    EXPECT_TRUE(Rank().IsResult);

    const int cash = DataMng::Instance().PlayerData->Cash;
    const int uploads = server->RequestCount("Activity/updateScore");
    Result(Finish(logic->getRewardAndResetRank()));
    // First place pays 1000 coins, the cash entry of its reward list.
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + 1000);
    EXPECT_EQ(Rank().Rank, 0);
    EXPECT_TRUE(Rank().RankList.empty());
    EXPECT_EQ(Rank().Score, 0);
    EXPECT_EQ(logic->CurrentStatus, RankActivityStatus::Go);
    EXPECT_EQ(Rank().RankTimes, 8);
    // The upload that joins the new season may still be under way when the collect returns, so it
    // is waited for. Exactly one more is expected.
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return server->RequestCount("Activity/updateScore") == uploads + 1; }, 10));
    std::string joined;
    for (const auto& r : server->Requests())
        if (r.route == "Activity/updateScore") joined = r.plain;
    // The 50 points belong to season 7. Score is reset before the upload, so the new season starts
    // from 0.
    EXPECT_EQ(json::parse(joined)["score"], 0);
    EXPECT_EQ(json::parse(joined)["times"], 8);

    // With no own row nothing is granted, and the standing still resets.
    Rank().Rank = 2;
    Rank().Save();
    Result(Finish(logic->getRewardAndResetRank()));
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + 1000);
    EXPECT_EQ(Rank().Rank, 0);
}

// After a collect, the server may go on answering with the ended season. The record has to show,
// even after a restart, that this season was paid; otherwise its window and rank would lead back
// to Result and a second grant.
TEST_F(RankLogicTest, AServerStillInTheCollectedSeasonNeverOffersItsRewardAgain) {
    struct Case {
        const char* name;
        // Season numbers differ from case to case, 7 with 8, then 17 and 27, because one server
        // serves the whole loop and keeps the players of the earlier cases.
        int times;
        bool nextKnown;
        /// An upload sent just before the season's end answers only after the collect.
        bool lateUpload;
        /// What the league meets after the collect and a restart, the server still answering the ended season.
        std::function<void()> lag;
        RankActivityStatus status;
        int adopted;
    };
    // If the next season was already known, the league must stay in it and not step back from 8 to
    // 7. If none was known, it stays at the ended season with status None.
    const std::vector<Case> cases = {
        {"the next season was shifted in and played, then the season answer is the ended one", 7, true, false,
         [&] { Fetch(); }, RankActivityStatus::Go, 8},
        {"no next season is known and the old group still holds the player's row", 17, false, false,
         [&] {
             Fetch();
             Result(Finish(logic->C2SGetRank()));
             Fetch();
         },
         RankActivityStatus::None, 17},
        {"no next season is known and an upload of the ended season answers after the collect", 27, false, true,
         [&] { Fetch(); }, RankActivityStatus::None, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the clock past its season's end, so it is set back first.
        SetNow(kNow);
        Rank().ReadMembers(Rank().DefaultMembers());
        logic = std::make_unique<RankLogic>();
        const int64_t end = kNow + kDay;
        server->SetStarSeasons(Window(c.times, kNow - kDay, end),
                               c.nextKnown ? Window(c.times + 1, end, end + 7 * kDay) : Window(0, 0, 0));
        Fetch();
        Rank().Score = 50;
        Result(logic->C2SActivityUpdateScore());
        Result(Finish(logic->C2SGetRank()));
        ASSERT_EQ(Rank().Rank, 1);
        std::optional<Engine::Task<bool>> late;
        // Started while the season still runs and left open, so that its reply can carry the old
        // rank into a record that has been reset in the meantime.
        if (c.lateUpload) late = logic->C2SActivityUpdateScore();
        SetNow(end + 1000);
        logic->refreshData();
        ASSERT_EQ(logic->CurrentStatus, RankActivityStatus::Result);
        // The collect is started before the late upload is awaited, and its own result is taken
        // last, so the two overlap.
        auto collect = Finish(logic->getRewardAndResetRank());
        if (late) Result(std::move(*late));
        Result(std::move(collect));
        // The cash after the one proper collect; whatever follows must not raise it.
        const int granted = Player().Cash;
        // The page's load in the new status: the score upload and the rows while Go.
        if (logic->CurrentStatus == RankActivityStatus::Go) {
            Result(logic->C2SActivityUpdateScore());
            Result(Finish(logic->C2SGetRank()));
        }

        // Stands for a restart: the records are dropped and loaded again, so only what was saved
        // can prevent a second reward. The level is set once more because the loaded player record
        // replaces the one it was set on.
        DataMng::ResetInstance();
        DataMng::Instance().LoadAll();
        SetLevel(16);
        logic = std::make_unique<RankLogic>();
        logic->Init();
        c.lag();
        // The page offers the claim in Result.
        if (logic->CurrentStatus == RankActivityStatus::Result) {
            Result(Finish(logic->C2SGetRank()));
            Result(Finish(logic->getRewardAndResetRank()));
        }
        EXPECT_EQ(Player().Cash, granted) << "granted once";
        EXPECT_EQ(logic->CurrentStatus, c.status);
        EXPECT_EQ(Rank().Times, c.adopted);
    }
}

// A reply is checked as a whole before it is merged: one bad row makes the fetch fail and leaves
// the saved record exactly as it was. A null result is the exception, as it passes like an empty
// one without an error.
TEST_F(RankLogicTest, BrokenRepliesChangeNoRecordAndTheNextLoadWorks) {
    Running(7);
    Rank().Score = 5;
    Result(logic->C2SActivityUpdateScore());
    Result(Finish(logic->C2SGetRank()));
    // The state after a good fetch, with rows and rank 1, so that a partly applied reply would be
    // visible.
    const auto before = Saved();
    json many = json::array();
    for (int i = 0; i < 501; ++i) many.push_back({{"playerId", "p" + std::to_string(i)}, {"score", 1}});
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool fails;
    };
    const std::vector<Case> cases = {
        {"status 500", [&] { server->InjectFault("Activity/getGroupRankInfo", {FaultKind::Status, 500}); }, true},
        {"garbage", [&] { server->InjectFault("Activity/getGroupRankInfo", {FaultKind::Garbage}); }, true},
        {"closed early", [&] { server->InjectFault("Activity/getGroupRankInfo", {FaultKind::Close}); }, true},
        {"a null result", [&] { server->SetReply("Activity/getGroupRankInfo", {{"result", nullptr}}); }, false},
        {"too many rows", [&] { server->SetReply("Activity/getGroupRankInfo", {{"result", many}}); }, true},
        {"a long player id",
         [&] {
             server->SetReply("Activity/getGroupRankInfo",
                              {{"result", {{{"playerId", std::string(65, 'x')}, {"score", 1}}}}});
         },
         true},
        {"a control character in a player id",
         [&] { server->SetReply("Activity/getGroupRankInfo", {{"result", {{{"playerId", "a\nb"}, {"score", 1}}}}}); },
         true},
        {"a negative score",
         [&] { server->SetReply("Activity/getGroupRankInfo", {{"result", {{{"playerId", "q"}, {"score", -1}}}}}); },
         true},
        {"a score of the wrong type",
         [&] { server->SetReply("Activity/getGroupRankInfo", {{"result", {{{"playerId", "q"}, {"score", "x"}}}}}); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        std::string error = ErrorOf(Finish(logic->C2SGetRank()));
        EXPECT_EQ(!error.empty(), c.fails) << error;
        EXPECT_EQ(Saved(), before);
        // Removes the scripted reply, so the next fetch gets the server's real rows and shows that
        // the failure left nothing behind that blocks a later load.
        server->ClearReplies();
        EXPECT_EQ(ErrorOf(Finish(logic->C2SGetRank())), "");
        EXPECT_EQ(Rank().Rank, 1);
    }

    // The season fetch: a broken reply faults and keeps the windows.
    server->InjectFault("Activity/getBothActivitiesInfo", {FaultKind::Garbage});
    EXPECT_NE(ErrorOf(Finish(logic->C2SGetRankInfo())), "");
    EXPECT_EQ(Rank().Times, 7);
    // Both server addresses are replaced, so it does not matter which environment is selected. The
    // network object is then reset so that it is built again with them.
    Engine::Settings::Overlay({{"ServerUrl", {{"Test", UnreachableUrl()}, {"Product", UnreachableUrl()}}}});
    GameNetwork::ResetInstance();
    EXPECT_NE(ErrorOf(Finish(logic->C2SGetRankInfo())), "");
    // Unlike an upload outside Go, which returns true without a request, one that cannot reach the
    // server reports an error.
    EXPECT_EQ(ErrorOf(logic->C2SActivityUpdateScore()).empty(), false);
    EXPECT_EQ(Saved()["Times"], 7);
    EXPECT_EQ(Saved()["Rank"], 1);
}

// Reading must accept records that lack the newer fields, and writing must keep a fixed set of
// fields in a fixed order.
TEST_F(RankLogicTest, RecordKeepsItsFieldsAndReadsTheEarlierForm) {
    // A record written before the league kept its standing.
    const json earlier = {{"Version", 1},   {"League", 1},     {"PlayerName", ""},
                          {"RankList", json::array({{{"PlayerName", "Ada"}, {"AvatarImageIndex", 2}}})},
                          {"IsFirstStart", false}, {"GroupID", -1}, {"ActivityOpenStartLevel", -1},
                          {"GroupType", 1}};
    RankData data;
    // Score and RankTimes are absent from this JSON. They must fall back to 0 instead of throwing,
    // while the fields that are present are taken over.
    ASSERT_NO_THROW(data.ReadMembers(nlohmann::ordered_json(earlier)));
    EXPECT_FALSE(data.IsFirstStart);
    EXPECT_EQ(data.RankList.at(0).PlayerName, "Ada");
    EXPECT_EQ(data.RankList.at(0).AvatarImageIndex, 2);
    EXPECT_EQ(data.Score, 0);
    EXPECT_EQ(data.RankTimes, 0);

    const std::vector<std::string> order = {"Version",     "League",        "PlayerName", "Score",
                                            "Rank",        "LastRank",      "RankList",   "IsResult",
                                            "IsPopResult", "GroupID",       "IsFirstStart", "ActivityOpenStartLevel",
                                            "Type",        "RankTimes",     "BeginTime",  "Times",
                                            "EndTime",     "NextBeginTime", "NextTimes",  "NextEndTime",
                                            "GroupType",   "RewardTimes"};
    // Values that differ from the defaults, one of them nested two levels deep, so the checks on
    // the file cannot pass on defaults alone.
    Rank().Score = 12;
    Rank().RankTimes = 3;
    Rank().RankList.push_back(RankItemData{});
    Rank().RankList[0].RankInfo.playerId = "z";
    Rank().RankList[0].rewardList = {{RewardType::Hint, 2}};
    Rank().Save();
    const auto saved = Saved();
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    // Compares names and order together, so a field that is added, dropped or moved fails here.
    EXPECT_EQ(keys, order);
    EXPECT_EQ(saved["Score"], 12);
    EXPECT_EQ(saved["RankList"][0]["RankInfo"]["playerId"], "z");
    EXPECT_EQ(saved["RankList"][0]["rewardList"][0]["count"], 2);
}

} // namespace
