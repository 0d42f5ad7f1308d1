// The game-server client's routes, records, retries and failures against the loopback server.
#include <functional>
#include <string>
#include <vector>

#include "core/net/GameNetwork.h"
#include "engine/Application.h"
#include "core/GameServerFixture.h"
#include "engine/Debug.h"

namespace {

using CoreTests::GameServerFixture;
using nlohmann::json;
using nlohmann::ordered_json;
using TestServer::Fault;
using TestServer::FaultKind;

const std::string kContentType = "application/json;charset=utf-8";

class GameNetworkTest : public GameServerFixture {
protected:
    // The base SetUp has to come first because it starts the server whose address is used here.
    // Both addresses point to that server, so debug and release builds of the client reach it
    // alike.
    void SetUp() override {
        GameServerFixture::SetUp();
        Engine::Settings::Overlay({{"ServerUrl", {{"Test", server->BaseUrl()}, {"Product", server->BaseUrl()}}}});
        PlayerIdSource::Attach(&playerId);
        Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::Android;
        Engine::SystemInfo::Current().androidStore = "GP";
    }
    void TearDown() override {
        // The source is a member of the fixture, so it is detached before the fixture and the
        // object itself go away.
        PlayerIdSource::Detach(&playerId);
        GameServerFixture::TearDown();
    }
    // Fetches the instance on each call, so a test that resets it gets the new one without keeping
    // a stale reference.
    GameNetwork& Client() { return GameNetwork::Instance(); }
    struct FixedPlayerId : IPlayerIdSource {
        std::string PlayerId() override { return "player-1"; }
    } playerId;
    /// The deciphered text of the last request to `route`.
    std::string LastPlain(const std::string& route) {
        // Searches from the newest request back, since one test may call a route several times.
        // The fallback text is not JSON, so a request that was never sent fails the comparison
        // with a body.
        auto all = server->Requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->route == route) return it->plain;
        return "<none>";
    }
};

TEST_F(GameNetworkTest, InstanceTakesTheKeyAndTheDebugServerFromTheSettings) {
    EXPECT_EQ(Client().network.key, Engine::Settings::Text("Keys/Network"));
#ifdef NDEBUG
    EXPECT_FALSE(Client().network.isDebug);
#else
    EXPECT_TRUE(Client().network.isDebug);
#endif
    Engine::Settings::Overlay({{"ServerUrl", {{"Test", "https://test.invalid"}, {"Product", "https://product.invalid"}}}});
    // The client is dropped after the new settings are in place, so the next Client() call builds
    // one that takes its address from them.
    GameNetwork::ResetInstance();
    EXPECT_EQ(Client().network.GetServerUrl(), Client().network.isDebug ? "https://test.invalid" : "https://product.invalid");
}

TEST_F(GameNetworkTest, LeagueRoutesSendTheirRequestsAndReadTheirRecords) {
    // Both times need more than 32 bits, so a record member that cut them down would show in the
    // comparisons.
    const int64_t begin = 1735689600000, end = 1736294400000;
    server->SetStarSeasons({{"times", 12}, {"beginTime", begin}, {"endTime", end}},
                           {{"times", 13}, {"beginTime", end}, {"endTime", end + 1}});
    // The second season carries only its number. This sets up the check below that members missing
    // from a reply keep their defaults.
    server->SetVersusSeasons({{"times", 4}, {"beginTime", begin}, {"endTime", end}}, {{"times", 5}});

    auto both = Result(Client().GetBothRankInfo());
    ASSERT_TRUE(both);
    EXPECT_EQ(both->currentActivity.times, 12);
    EXPECT_EQ(both->currentActivity.beginTime, begin);
    EXPECT_EQ(both->nextActivity.endTime, end + 1);
    EXPECT_EQ(LastPlain("Activity/getBothActivitiesInfo"), "{}");

    auto cur = Result(Client().GetCurRankInfo());
    ASSERT_TRUE(cur);
    EXPECT_EQ(cur->endTime, end);

    auto pk = Result(Client().getBothPKActivitiesInfo());
    ASSERT_TRUE(pk);
    EXPECT_EQ(pk->currentActivity.times, 4);
    EXPECT_EQ(pk->nextActivity.times, 5);
    EXPECT_EQ(pk->nextActivity.beginTime, 0) << "a missing member keeps its default";

    // The arguments are player, type, season and score, while the body lists type last. The
    // distinct values 2, 12 and 40 reveal two swapped arguments.
    auto first = Result(Client().UpdateScore("p1", 2, 12, 40));
    EXPECT_EQ(LastPlain("Activity/updateScore"), R"({"playerId":"p1","times":12,"score":40,"type":2})");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->myRank, 1);
    // The second player lands in the same group and passes 40 points with 90, so the answer gives
    // rank 1 here too.
    auto second = Result(Client().UpdateScore("p2", 2, 12, 90));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->groupId, first->groupId);
    EXPECT_EQ(second->myRank, 1);

    auto rows = Result(Client().GetGroupRankInfo("p1", 12));
    EXPECT_EQ(LastPlain("Activity/getGroupRankInfo"), R"({"playerId":"p1","times":12})");
    ASSERT_TRUE(rows);
    // Stops the test before the rows are indexed. They come ordered by score, highest first: p2
    // with 90, then p1 with rank 2.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].playerId, "p2");
    EXPECT_EQ((*rows)[0].score, 90);
    EXPECT_EQ((*rows)[1].rank, 2);
    EXPECT_GT((*rows)[1].updateTimestamp, 0);

    // Season and score follow the player here, without a type, so 4 is the season and 12 the
    // score. The rank in this answer is a whole record, not a number as in UpdateScore.
    auto league = Result(Client().UpdatePKScore("p1", 4, 12));
    EXPECT_EQ(LastPlain("PKActivity/updatePKActivityScore"), R"({"playerId":"p1","times":4,"score":12})");
    ASSERT_TRUE(league);
    EXPECT_EQ(league->myRank.playerId, "p1");
    EXPECT_EQ(league->myRank.score, 12);
    EXPECT_EQ(league->myRank.rank, 1);
    ASSERT_TRUE(league->groupInfo);
    EXPECT_GT(league->groupInfo->groupId, 0);

    auto pkRows = Result(Client().GetPKGroupRankInfo("p1", 4));
    EXPECT_EQ(LastPlain("PKActivity/getPKActivityGroupRankInfo"), R"({"playerId":"p1","times":4})");
    ASSERT_TRUE(pkRows);
    EXPECT_EQ(pkRows->size(), 1u);

    // Runs after all the calls above, so one loop covers method, path and content type for each
    // route they used.
    for (const auto& seen : server->Requests()) {
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.path, "/" + seen.route);
        EXPECT_EQ(seen.contentType, kContentType);
    }
}

TEST_F(GameNetworkTest, CloudDocumentsAndSavesRoundTrip) {
    // Both data members hold JSON as text. In the request they stay strings with escaped quotes
    // and are not nested objects.
    SyncSocialAllData doc;
    doc.socialId = "fb-42";
    doc.socialType = 1;
    doc.data = R"({"PlayerData":{"Level":7}})";
    doc.displayData = R"({"ClientVersion":5,"Lv":7})";
    EXPECT_TRUE(Result(Client().SyncSave(doc)));
    // The body is compared as text, so member order counts. An ordered_json keeps the order
    // written here, where a plain json would sort the keys.
    EXPECT_EQ(LastPlain("Sync/save"), ordered_json({{"socialId", "fb-42"},
                                                    {"socialType", 1},
                                                    {"data", doc.data},
                                                    {"displayData", doc.displayData}})
                                          .dump());
    EXPECT_TRUE(log.Contains("<color=green>AccountLogic-->SyncSave</color> 1"));

    auto loaded = Result(Client().SyncLoad("fb-42", 1));
    EXPECT_EQ(LastPlain("Sync/load"), R"({"socialId":"fb-42","socialType":1})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->data, doc.data);
    EXPECT_EQ(loaded->displayData, doc.displayData);
    // A document is found by id and provider together. A miss gives an empty optional, not an
    // error.
    EXPECT_FALSE(Result(Client().SyncLoad("fb-42", 2))) << "no document for another provider";

    // The player id is not an argument: Save takes it from the attached source, and the server
    // files the value under it.
    std::string reply = Result(Client().Save("A_ABTestGroup", json{{"abTestGroup", "B"}}, false));
    EXPECT_EQ(reply, R"({"result":true})") << "the whole reply, not its result";
    EXPECT_EQ(LastPlain("Save"), R"({"playerId":"player-1","key":"A_ABTestGroup","value":{"abTestGroup":"B"}})");
    EXPECT_EQ(server->SavedValue("player-1", "A_ABTestGroup"), json({{"abTestGroup", "B"}}));

    PKOperateQueue record;
    record.levelId = "0007";
    record.gameResult = GameRecordResult::Win;
    record.timeCost = 53;
    record.Enqueue({1, 250, EPKOprate::Simple, "duck"});
    // Unlike Save, this call returns only the result part of the reply, as JSON text. Members left
    // unset, such as cashCost, are still sent with their 0.
    EXPECT_EQ(Result(Client().UploadGameRecord(record)), R"({"recordId":1})");
    EXPECT_EQ(LastPlain("GameRecord/uploadGameRecord"),
              R"({"levelId":"0007","gameResult":1,"timeCost":53,"cashCost":0,)"
              R"("operateQueues":[{"id":1,"timeTicks":250,"operate":0,"toyId":"duck"}],"updateTimestamp":0})");
}

TEST_F(GameNetworkTest, SaveMergesTheExtrasOnlyWhenAsked) {
    // With the flag set, the extras win over the caller's members: version 1 is replaced by 5. On
    // Android iapPlatform is the store name.
    Result(Client().Save("k", json{{"version", 1}, {"a", 2}}, true));
    EXPECT_EQ(server->SavedValue("player-1", "k"), json({{"a", 2}, {"version", 5}, {"iapPlatform", "GP"}}));
    // Off Android the platform value is Apple, even on Linux and although androidStore still holds
    // GP.
    Engine::SystemInfo::Current().platform = Engine::RuntimePlatform::LinuxPlayer;
    Result(Client().Save("k", json{{"a", 3}}, true));
    EXPECT_EQ(server->SavedValue("player-1", "k"), json({{"a", 3}, {"version", 5}, {"iapPlatform", "Apple"}}));
    // A save replaces the stored value as a whole, so the version and iapPlatform of the previous
    // save are gone.
    Result(Client().Save("k", json{{"a", 4}}, false));
    EXPECT_EQ(server->SavedValue("player-1", "k"), json({{"a", 4}}));
}

TEST_F(GameNetworkTest, SaveAnswersEmptyOnAnyError) {
    // The HTTP error ends as an empty answer and a log entry. Callers of Save get no exception to
    // handle.
    server->InjectFault("Save", {FaultKind::Status, 500});
    EXPECT_EQ(Result(Client().Save("k", json::object(), false)), "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PostJson Error: "));

    PlayerIdSource::Detach(&playerId);
    EXPECT_EQ(Result(Client().Save("k", json::object(), false)), "");
    // The one request counted is the one that met the status 500 above.
    EXPECT_EQ(server->RequestCount("Save"), 1) << "nothing is sent without a player id";

    GameNetwork offline(key, UnreachableUrl(), false);
    // The id is attached again so that this call gets past the id check and fails on the
    // connection instead.
    PlayerIdSource::Attach(&playerId);
    EXPECT_EQ(Result(offline.Save("k", json::object(), false)), "");
}

TEST_F(GameNetworkTest, MissingOrNullResultGivesNoRecord) {
    struct Route {
        std::string route;
        // A function rather than a ready task, because the request must not start before the loop
        // has set the reply for its route.
        std::function<Engine::Task<bool>()> call; ///< whether a record came back
    };
    GameNetwork& net = Client();
    // Turns each record type into the same yes or no so that one table can hold all routes. The
    // task is taken by value and so lives in the coroutine's frame while it waits. The lambda
    // captures nothing, since captures would not be kept alive by that frame.
    auto has = [](auto task) -> Engine::Task<bool> {
        auto record = co_await task;
        co_return record.has_value();
    };
    const Route routes[] = {
        {"Activity/getCurActivityInfo", [&] { return has(net.GetCurRankInfo()); }},
        {"Activity/getBothActivitiesInfo", [&] { return has(net.GetBothRankInfo()); }},
        {"Activity/updateScore", [&] { return has(net.UpdateScore("p", 0, 1, 1)); }},
        {"Activity/getGroupRankInfo", [&] { return has(net.GetGroupRankInfo("p", 1)); }},
        {"Sync/load", [&] { return has(net.SyncLoad("s", 1)); }},
        {"PKActivity/getBothPKActivitiesInfo", [&] { return has(net.getBothPKActivitiesInfo()); }},
        {"PKActivity/updatePKActivityScore", [&] { return has(net.UpdatePKScore("p", 1, 1)); }},
        {"PKActivity/getPKActivityGroupRankInfo", [&] { return has(net.GetPKGroupRankInfo("p", 1)); }},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.route);
        // A null result and a reply without any result both count as no record, and neither is an
        // error.
        for (const json& reply : {json{{"result", nullptr}}, json{{"code", 0}}}) {
            server->SetReply(r.route, reply);
            EXPECT_FALSE(Result(r.call()));
        }
    }
    // An empty array is an answer: the optional is filled and holds an empty list, unlike the null
    // cases above.
    server->SetReply("Activity/getGroupRankInfo", {{"result", json::array()}});
    auto empty = Result(net.GetGroupRankInfo("p", 1));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    server->SetReply("GameRecord/uploadGameRecord", {{"result", nullptr}});
    // This call returns text, so a null result arrives as the word null. CallUploadGameRecord
    // below relies on that to tell a missing answer.
    EXPECT_EQ(Result(net.UploadGameRecord(PKOperateQueue{})), "null");
}

TEST_F(GameNetworkTest, RepliesThatDoNotFitFailTheCall) {
    struct Case {
        const char* name;
        std::string route;
        json reply;
        std::function<Engine::Task<void>()> call;
    };
    GameNetwork& net = Client();
    // Drops the value so that calls of different types fit one table. An exception from the
    // awaited call leaves through this coroutine and becomes the error of the outer task.
    auto discard = [](auto task) -> Engine::Task<void> {
        auto ignored = co_await task;
        (void)ignored;
    };
    // A missing result is accepted where a record is optional, but a save has to answer with a
    // boolean, so null fails there. The range cases matter because a wrapped number can look
    // valid: 4294967297 is 2^32 + 1 and would become rank 1, and -3000000000 would become
    // 1294967296.
    const Case cases[] = {
        {"member of the wrong type", "Activity/getCurActivityInfo", {{"result", {{"times", "seven"}}}},
         [&] { return discard(net.GetCurRankInfo()); }},
        {"record that is a number", "Activity/getBothActivitiesInfo", {{"result", 3}},
         [&] { return discard(net.GetBothRankInfo()); }},
        {"array that is an object", "PKActivity/getPKActivityGroupRankInfo", {{"result", {{"a", 1}}}},
         [&] { return discard(net.GetPKGroupRankInfo("p", 1)); }},
        {"reply that is not an object", "Sync/load", json::array({1, 2}), [&] { return discard(net.SyncLoad("s", 1)); }},
        {"save without a boolean", "Sync/save", {{"result", "yes"}}, [&] { return discard(net.SyncSave({})); }},
        {"save without a result", "Sync/save", {{"result", nullptr}}, [&] { return discard(net.SyncSave({})); }},
        // Numbers beyond a member's range fail instead of wrapping (or, for a real, converting undefined).
        {"time beyond 64 bits", "Activity/getGroupRankInfo",
         json::parse(R"({"result":[{"playerId":"p","updateTimestamp":1.7e29}]})"),
         [&] { return discard(net.GetGroupRankInfo("p", 1)); }},
        {"rank beyond 32 bits", "Activity/updateScore", {{"result", {{"myRank", 4294967297LL}}}},
         [&] { return discard(net.UpdateScore("p", 1, 1, 1)); }},
        {"negative count of seasons far below 32 bits", "Activity/getCurActivityInfo",
         {{"result", {{"times", -3000000000LL}}}}, [&] { return discard(net.GetCurRankInfo()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->SetReply(c.route, c.reply);
        // ErrorOf gives an empty text for a call that succeeded, so this asks for some failure
        // without fixing its wording.
        EXPECT_NE(ErrorOf(c.call()), "");
    }
}

// Each upload route with a call that awaits it and says whether an answer was read.
struct Upload {
    std::string route;
    // The message of the call once both attempts have failed. It names the upload, not the
    // transport error behind it.
    std::string error;
    // Takes the client as an argument so that the same entry runs against the test server and
    // against an unreachable address.
    std::function<Engine::Task<bool>(GameNetwork&)> call;
};

// The client is held by reference across the wait, so it has to outlive the task. The tests ensure
// this by waiting for completion while the client is in scope.
Engine::Task<bool> CallUpdateScore(GameNetwork& net) {
    auto answer = co_await net.UpdateScore("p", 0, 1, 5);
    co_return answer.has_value();
}
Engine::Task<bool> CallUpdatePKScore(GameNetwork& net) {
    auto answer = co_await net.UpdatePKScore("p", 1, 5);
    co_return answer.has_value();
}
Engine::Task<bool> CallUploadGameRecord(GameNetwork& net) {
    // The record is a local of the coroutine and stays alive in its frame until the upload has
    // been answered.
    PKOperateQueue record;
    record.levelId = "0001";
    std::string answer = co_await net.UploadGameRecord(record);
    co_return answer != "null";
}

const Upload kUploads[] = {
    {"Activity/updateScore", "UpdateScore Failed", CallUpdateScore},
    {"PKActivity/updatePKActivityScore", "UpdateScore Failed", CallUpdatePKScore},
    {"GameRecord/uploadGameRecord", "UploadGameRecord Failed", CallUploadGameRecord},
};

TEST_F(GameNetworkTest, UploadsMakeTwoAttemptsAndReturnTheSecondAnswer) {
    for (const Upload& u : kUploads) {
        SCOPED_TRACE(u.route);
        // One fault hits the first attempt only. The second gets the normal answer, which the
        // caller receives with no sign of the first failure.
        server->InjectFault(u.route, {FaultKind::Status, 502});
        EXPECT_TRUE(Result(u.call(Client())));
        EXPECT_EQ(server->RequestCount(u.route), 2);
    }
}

TEST_F(GameNetworkTest, UploadsFailAfterTwoAttempts) {
    GameNetwork offline(key, UnreachableUrl(), false);
    for (const Upload& u : kUploads) {
        SCOPED_TRACE(u.route);
        // Clearing per route keeps the count below to the two attempts of this upload.
        log.Clear();
        EXPECT_EQ(ErrorOf(u.call(offline)), u.error);
        EXPECT_EQ(log.Count("PostJson Error: "), 2u) << "two requests against an unreachable server";

        // Three faults are queued for two attempts, so a third attempt would fail as well and show
        // up as a count of 3. The offline attempts never reached the server and are not in its
        // count.
        server->InjectFault(u.route, {FaultKind::Close}, 3);
        EXPECT_EQ(ErrorOf(u.call(Client())), u.error);
        EXPECT_EQ(server->RequestCount(u.route), 2);
    }
}

TEST_F(GameNetworkTest, OtherRoutesFailOnceWithTheTransportError) {
    server->InjectFault("Activity/getBothActivitiesInfo", {FaultKind::Status, 500});
    // The caller sees only the general transport message, while the HTTP status goes to the log.
    // The count of 1 shows that the second attempt is kept for uploads.
    EXPECT_EQ(ErrorOf(Client().GetBothRankInfo()), "Network PostJson Error");
    EXPECT_EQ(server->RequestCount("Activity/getBothActivitiesInfo"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PostJson Error: HTTP/1.1 500"));
    EXPECT_TRUE(Result(Client().GetBothRankInfo())) << "the next call works";
}

TEST_F(GameNetworkTest, GetGameRecordAnswersAtOnceWithoutSending) {
    GameRecordRequest request;
    request.levelId = 1;
    auto task = Client().GetGameRecord(request);
    // No frame has been pumped yet, so the task must be complete when the call returns. The
    // assertion also keeps Result() from being read on an unfinished task.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(server->Requests().empty());
}

} // namespace
