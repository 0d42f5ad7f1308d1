// The debug tools that post to the leaderboards (the page's "Rank" options and the GM window's two
// buttons) against the loopback server, and the page's versus and pass options.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameServerFixture.h"
#include "core/net/GameNetwork.h"
#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "debug/DebugOptionRegistry.h"
#include "debug/DebugOptions.h"
#include "debug/GMTools.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "pass/SeasonTime.h"

namespace {

using nlohmann::json;

constexpr const char* kRoute = "Activity/updateScore";

// Both server addresses lead to the loopback server, so an upload arrives whichever one is chosen.
// The records are made anew before Rank() fills them in, and 3 and 41 are set so that the tests
// can recognise the league's type and season in the requests.
class LeaderboardToolsTest : public CoreTests::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        Engine::Settings::Overlay({{"ServerUrl", {{"Test", server->BaseUrl()}, {"Product", server->BaseUrl()}}}});
        GameNetwork::ResetInstance();
        DataMng::ResetInstance();
        Rank().GroupType = 3;
        Rank().Times = 41;
        DebugOptions::OnStartup();
    }
    // The tools and records go before the network, and the server goes last, so nothing is left
    // that could still post to a closed server.
    void TearDown() override {
        GMTools::Reset();
        DebugOptions::Reset();
        DataMng::ResetInstance();
        GameNetwork::ResetInstance();
        GameServerFixture::TearDown();
    }
    static DebugOptionRegistry& registry() { return DebugOptionRegistry::Instance(); }
    // Looks the record up on each call, so it stays correct after DataMng::ResetInstance, where a
    // stored reference would dangle.
    static RankData& Rank() { return *DataMng::Instance().RankData; }
    /// The score uploads the server saw, as sent.
    std::vector<json> Sent() const {
        // Each attempt counts, including one the server answered with a fault, so a retried upload
        // appears here twice.
        std::vector<json> out;
        for (const auto& r : server->Requests())
            if (r.route == kRoute) out.push_back(json::parse(r.plain));
        return out;
    }
    // Waits for at least n uploads, so by itself it does not notice extra ones. Tests that need an
    // exact number call Settle and then compare the size.
    void UntilSent(size_t n) {
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return Sent().size() >= n; })) << "sent " << Sent().size();
    }
    /// A few frames more, so that a request that should not go would have gone.
    static void Settle() { Frames(10); }
    // Loads into a new object, so the result shows what is in storage and not what the live record
    // holds.
    static RankData SavedRank() {
        auto fresh = std::make_shared<RankData>();
        Orvane::Data::StorageHelp::Load(fresh);
        return *fresh;
    }
};

TEST_F(LeaderboardToolsTest, MadeUpLeaguePlayersGoOneAtATimeWithFreshIdsUnderTheRecordsSeason) {
    registry().Set("RankPlayerNum", 5);
    ASSERT_TRUE(registry().Press("SetRank"));
    // Taken at the press.
    Rank().Times = 99;
    UntilSent(5);
    const std::string last = Sent().back()["playerId"];
    // The fifth request reaching the server does not mean that its reply has been handled, so the
    // test waits for the reply's log line, found by that player's id.
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return log.Contains("playerId:" + last + " groupId:"); })) << "the reply is logged";
    Settle();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 5u);
    std::set<std::string> ids;
    for (const json& s : sent) {
        ids.insert(s["playerId"].get<std::string>());
        EXPECT_EQ(s["type"], 3);
        // The record says 99 by now, so 41 shows that the season was read once at the press and
        // not again for each player.
        EXPECT_EQ(s["times"], 41);
        EXPECT_GE(s["score"].get<int>(), 1);
        EXPECT_LT(s["score"].get<int>(), 33333);
        EXPECT_NE(s["playerId"], DataMng::Instance().PlayerData->Id());
    }
    // A set drops duplicates, so five entries mean five different ids.
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(server->MaxInFlight(), 1) << "each request waits for the one before";
    EXPECT_EQ(Rank().Score, 0) << "nothing of the player's changes";
}

TEST_F(LeaderboardToolsTest, AFailureEndsTheLoopAfterThePlayersAlreadySent) {
    // Both attempts of the third upload fail.
    server->InjectFaultAfter(kRoute, 2, TestServer::Fault{TestServer::FaultKind::Status, 500}, 2);
    // Six players are asked for. The first two uploads pass, the third fails on its first try and
    // on its retry, and players four to six are not sent: 2 + 2 = 4 requests.
    registry().Set("RankPlayerNum", 6);
    registry().Press("SetRank");
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return log.Contains(Engine::LogLevel::Error, "GameNetwork-AddAndOtherUpdateScore Error: "); }));
    Settle();
    EXPECT_EQ(Sent().size(), 4u) << "two players, then two attempts of the third";
}

TEST_F(LeaderboardToolsTest, TheOwnLeagueScoreReplacesTheSavedOneAndIsSent) {
    Rank().Score = 500;
    // Saved as 500 first, so that reading 20 back from storage can come from nothing but the
    // press. Going down from 500 also shows that a higher score is not kept.
    Rank().Save();
    registry().Set("RankScore", 20);
    registry().Press("SetRank");
    // Checked before any frame runs, so the record and its saved copy change within the press
    // itself, ahead of the upload.
    EXPECT_EQ(Rank().Score, 20) << "replaced at once, also when lower";
    EXPECT_EQ(SavedRank().Score, 20);
    UntilSent(1);
    Settle();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "no made-up players without a count";
    EXPECT_EQ(sent[0]["playerId"], DataMng::Instance().PlayerData->Id());
    EXPECT_EQ(sent[0]["score"], 20);
    EXPECT_EQ(sent[0]["type"], 3);
    EXPECT_EQ(sent[0]["times"], 41);
}

TEST_F(LeaderboardToolsTest, AFailedOwnScoreUploadIsLoggedAndTheSavedScoreStays) {
    // Two faults are needed because an upload is tried twice; with one, the retry would succeed
    // and no error would be logged.
    server->InjectFault(kRoute, TestServer::Fault{TestServer::FaultKind::Garbage}, 2);
    registry().Set("RankScore", 7);
    registry().Press("SetRank");
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return log.Contains(Engine::LogLevel::Error, "GameNetwork-AddAndUpdateMyScore Error: "); }));
    // The score is saved before the upload and is not rolled back when the upload fails.
    EXPECT_EQ(SavedRank().Score, 7);
}

TEST_F(LeaderboardToolsTest, NoCountsSendNothing) {
    Rank().Score = 12;
    // The first press finds both options untouched and the second finds them negative. Neither may
    // send anything or overwrite the score of 12.
    registry().Press("SetRank");
    registry().Set("RankPlayerNum", -4);
    registry().Set("RankScore", -1);
    registry().Press("SetRank");
    Settle();
    EXPECT_EQ(server->RequestCount(kRoute), 0);
    EXPECT_EQ(Rank().Score, 12);
}

TEST_F(LeaderboardToolsTest, TheGMWindowsLeagueButtonsTakeWholeNumbersOnly) {
    Engine::GameObject* object = Engine::GameObject::Create("GMTools");
    GMTools* gm = object->AddComponent<GMTools>();
    struct Case {
        const char* players;
        const char* score;
        size_t sent;
        int ownScore;
    };
    Rank().Score = 55;
    // Each row gives the two typed texts, the uploads they add and the own score afterwards. Text
    // that is not a whole number and negative numbers are ignored, field by field: "2" with "ten"
    // still sends two players. The last row comes last because its 0 replaces the 55 the others
    // expect to keep.
    const Case cases[] = {
        {"0", "-1", 0, 55},
        {"x", "1.5", 0, 55},
        {"", "", 0, 55},
        {"2", "ten", 2, 55},
        {"-3", "0", 1, 0},
    };
    size_t total = 0;
    for (const Case& c : cases) {
        gm->playerNum = c.players;
        gm->scoreNum = c.score;
        gm->PressAddPlayerScores();
        gm->PressAddMyScore();
        // The server keeps the requests of earlier rows, so the expected count is a running total:
        // 0, 0, 0, 2, 3.
        total += c.sent;
        if (c.sent) UntilSent(total);
        // For a row that sends nothing this is the one wait, giving an unwanted upload time to
        // show up before the count is compared.
        Settle();
        EXPECT_EQ(Sent().size(), total) << c.players << " / " << c.score;
        EXPECT_EQ(Rank().Score, c.ownScore) << c.players << " / " << c.score;
    }
    EXPECT_EQ(Sent().back()["score"], 0) << "an own score of 0 is sent";
    EXPECT_EQ(Sent().back()["playerId"], DataMng::Instance().PlayerData->Id());
}

TEST_F(LeaderboardToolsTest, MadeUpVersusPlayersGoUnderTheJoinedSeason) {
    const std::string route = "PKActivity/updatePKActivityScore";
    auto sent = [&] {
        std::vector<json> out;
        for (const auto& r : server->Requests())
            if (r.route == route) out.push_back(json::parse(r.plain));
        return out;
    };
    PKActivityData& versus = *DataMng::Instance().PKActivityData;
    // Differs from both RaceTimes values below, so a request that carried Times would be noticed.
    versus.Times = 8;
    struct Case {
        int raceTimes, players;
    };
    size_t total = 0;
    // A RaceTimes of 0 is sent as it is and does not fall back to Times.
    for (const Case c : {Case{0, 2}, Case{5, 3}}) {
        versus.RaceTimes = c.raceTimes;
        registry().Set("PKActivityPlayerNum", c.players);
        ASSERT_TRUE(registry().Press("C2SUpdateOthers"));
        total += c.players;
        ASSERT_TRUE(TestSupport::PumpUntil([&] { return sent().size() >= total; })) << sent().size();
        Settle();
        const auto all = sent();
        ASSERT_EQ(all.size(), total);
        std::set<std::string> ids;
        // Skips the uploads of earlier rounds. In the second round the total is 5 with 3 players,
        // so entries 2 to 4 are checked.
        for (size_t i = total - c.players; i < total; ++i) {
            EXPECT_EQ(all[i]["times"], c.raceTimes) << "sent under RaceTimes, not Times";
            EXPECT_GE(all[i]["score"].get<int>(), 1);
            EXPECT_LT(all[i]["score"].get<int>(), 30);
            ids.insert(all[i]["playerId"].get<std::string>());
        }
        EXPECT_EQ(ids.size(), static_cast<size_t>(c.players));
    }
    // The highest number over both rounds, so these uploads also went one at a time.
    EXPECT_EQ(server->MaxInFlight(), 1);
}

TEST_F(LeaderboardToolsTest, ThePlayCountTakesTheAbsoluteValueAndIsNotSaved) {
    ASSERT_TRUE(registry().Set("PKLevel", -7));
    EXPECT_EQ(DataMng::Instance().PKActivityData->TotalPlayCount, 7);
    EXPECT_EQ(registry().Get("PKLevel"), 7);
    auto saved = std::make_shared<PKActivityData>();
    Orvane::Data::StorageHelp::Load(saved);
    // A record loaded from storage still has 0, so the 7 lives in memory and is lost unless
    // something else saves the record.
    EXPECT_EQ(saved->TotalPlayCount, 0);
}

TEST_F(LeaderboardToolsTest, TheWinStreakLevelIsStoredUnchangedAndNotSaved) {
    ASSERT_TRUE(registry().Set("PKWinStreakLevel", -7));
    EXPECT_EQ(DataMng::Instance().PKActivityData->WinningStreakLevel, -7);
    EXPECT_EQ(registry().Get("PKWinStreakLevel"), -7);
    auto saved = std::make_shared<PKActivityData>();
    Orvane::Data::StorageHelp::Load(saved);
    // The loaded record shows 1, not 0, because that is this field's value when nothing has been
    // saved.
    EXPECT_EQ(saved->WinningStreakLevel, 1);
}

TEST_F(LeaderboardToolsTest, EndingThePassPeriodSetsItsEndToNowWithoutSaving) {
    // The base fixture's set-up here does not switch to the fake clock, so the test does so itself
    // and has to switch back at its end.
    DateTimeUtil::IsDebug = true;
    // A clock between two milliseconds: the pass reads time in whole ones.
    Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(std::chrono::microseconds(1735732800000123)));
    ASSERT_TRUE(registry().Press("OverPassActivity"));
    // The clock stands 123 microseconds past a whole millisecond. An end that kept them would lie
    // just after the pass's own time, which drops them, and the pass would not count as over yet.
    EXPECT_EQ(DataMng::Instance().PassData->EndTime, SeasonTime::Now()) << "the pass's own clock has reached the end";
    auto saved = std::make_shared<PassData>();
    Orvane::Data::StorageHelp::Load(saved);
    EXPECT_NE(saved->EndTime, DateTimeUtil::UtcNow());
    DateTimeUtil::IsDebug = false;
}

} // namespace
