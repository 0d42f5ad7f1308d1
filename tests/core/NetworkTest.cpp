// The enciphered transport against the loopback game server: wire format, failures, trust.
#include <functional>
#include <string>

#include "core/GameServerFixture.h"
#include "core/net/Network.h"
#include "core/storage/SecurityUtil.h"
#include "engine/Debug.h"

namespace {

using CoreTests::GameServerFixture;
using nlohmann::ordered_json;
using Orvane::Network;
using TestServer::Fault;
using TestServer::FaultKind;

class NetworkTest : public GameServerFixture {
protected:
    // Makes a new client on the fixture's key and the loopback server's address, so the two sides
    // share one key unless a fault changes that. The calls within one test then go through that
    // one client.
    Network Client(bool isDebug = false) { return Network(key, server->BaseUrl(), isDebug); }
};

TEST_F(NetworkTest, PostsTheEnvelopeToTheRouteAndReturnsTheDecipheredReply) {
    struct Case {
        std::string route;
        ordered_json object;
        std::string plain;
    };
    const Case cases[] = {
        {"Activity/updateScore", {{"playerId", "p1"}, {"times", 3}, {"score", 10}, {"type", 0}},
         R"({"playerId":"p1","times":3,"score":10,"type":0})"},
        {"Activity/getBothActivitiesInfo", ordered_json::object(), "{}"},
        {"Sync/load", {{"socialId", "Zoë 玩具"}, {"socialType", 1}}, R"({"socialId":"Zoë 玩具","socialType":1})"},
    };
    Network net = Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        std::string reply = Result(net.Send(c.route, c.object, 5));
        // Read after the reply has come back, so the last recorded request is the one just sent.
        auto seen = server->Requests().back();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.path, "/" + c.route);
        EXPECT_EQ(seen.contentType, "application/json;charset=utf-8");
        // The expected body can be computed here because Encrypt gives the same cipher text for
        // the same text and key. The comparison is byte for byte, so a blank or a second field in
        // the envelope would fail it.
        EXPECT_EQ(seen.body, R"({"content":")" + SecurityUtil::Encrypt(c.plain, key) + R"("})");
        EXPECT_EQ(seen.plain, c.plain);
        EXPECT_TRUE(nlohmann::json::parse(reply).contains("result")) << reply;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "<color=blue>Network send " + server->BaseUrl() +
                                                        "/Activity/updateScore {\"playerId\""));
}

TEST_F(NetworkTest, RouteIsNotNormalised) {
    Network net = Client();
    // The client joins base address, a slash and the route as given, so "/Save" arrives as
    // "//Save". The call fails, yet the server has recorded the request, which is how the path can
    // be checked.
    EXPECT_EQ(ErrorOf(net.Send("/Save", "{}", 5)), "Network PostJson Error");
    EXPECT_EQ(server->Requests().back().path, "//Save");
}

TEST_F(NetworkTest, StatusOfFourHundredOrMoreFailsAfterLoggingTheError) {
    Network net = Client();
    for (int status : {400, 404, 500, 503}) {
        SCOPED_TRACE(status);
        // Emptied for each status, so the line found below was logged by this call.
        log.Clear();
        server->InjectFault("Activity/getCurActivityInfo", Fault{FaultKind::Status, status});
        EXPECT_EQ(ErrorOf(net.Send("Activity/getCurActivityInfo", "{}", 5)), "Network PostJson Error");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PostJson Error: HTTP/1.1 " + std::to_string(status)));
    }
}

TEST_F(NetworkTest, BrokenRepliesFailOnlyTheirCall) {
    struct Case {
        const char* name;
        Fault fault;
        int timeout;
        std::string error;
    };
    // Garbage arrives as a complete HTTP reply and fails in the Base-64 step, hence its different
    // message; the other three fail in the transport. The endless reply gets a timeout of 1 to
    // keep the wait short. The huge one gets 10, leaving room for the size limit to stop it before
    // the time runs out.
    const Case cases[] = {
        {"garbage", {FaultKind::Garbage}, 5, "The input is not a valid Base-64 string"},
        {"closed connection", {FaultKind::Close}, 5, "Network PostJson Error"},
        {"never ends", {FaultKind::NeverEnd}, 1, "Network PostJson Error"},
        {"10 MB", {FaultKind::Huge}, 10, "Network PostJson Error"},
    };
    Network net = Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->InjectFault("Activity/getCurActivityInfo", c.fault);
        EXPECT_EQ(ErrorOf(net.Send("Activity/getCurActivityInfo", "{}", c.timeout)), c.error);
        // The fault is used up by one call. The same client must get a normal reply straight
        // afterwards, so a failure may leave nothing behind in it.
        std::string next = Result(net.Send("Activity/getCurActivityInfo", "{}", 5));
        EXPECT_TRUE(nlohmann::json::parse(next).contains("result"));
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "larger than"));
}

TEST_F(NetworkTest, ReplyUnderAnotherKeyIsACipherFailure) {
    Network net = Client();
    // A fixed reply keeps the cipher text, and so the padding error, the same on every run.
    server->SetReply("Activity/getCurActivityInfo", {{"result", {{"times", 4}}}});
    server->InjectFault("Activity/getCurActivityInfo", {FaultKind::WrongKey});
    // The finished task is kept, not just its message, because both its faulted state and the type
    // of its exception are checked.
    auto task = Await(net.Send("Activity/getCurActivityInfo", "{}", 5));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), CipherError);
    // The HTTP exchange itself succeeded, so an entry here would blame the wrong layer.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "PostJson Error")) << "a decipher error is not the transport's";
    EXPECT_NO_THROW(Result(net.Send("Activity/getCurActivityInfo", "{}", 5)));
}

TEST_F(NetworkTest, ServerIsTrustedOnlyThroughTheCaSetting) {
    for (bool isDebug : {false, true}) {
        SCOPED_TRACE(isDebug ? "debug client" : "release client");
        Network net = Client(isDebug);
        // Changed after the client was built, and changed again below for the same client. The
        // second call can succeed only if the setting is not fixed at construction. isDebug must
        // make no difference to either result.
        Engine::Settings::Overlay({{"Tls", {{"CaFile", ""}}}});
        // Requests add up over both passes of the loop, so the count is compared with its value
        // just before the call and not with zero.
        int before = static_cast<int>(server->Requests().size());
        EXPECT_EQ(ErrorOf(net.Send("Activity/getCurActivityInfo", "{}", 5)), "Network PostJson Error");
        EXPECT_EQ(static_cast<int>(server->Requests().size()), before) << "no request reaches an untrusted server";
        Engine::Settings::Overlay({{"Tls", {{"CaFile", TestSupport::TestCertificates::Get().caFile.string()}}}});
        EXPECT_NO_THROW(Result(net.Send("Activity/getCurActivityInfo", "{}", 5)));
    }
}

TEST_F(NetworkTest, CallsInFlightCompleteIndependently) {
    Network net = Client();
    // The fault belongs to one route, so the other call is answered without delay.
    server->InjectFault("Activity/getCurActivityInfo", {FaultKind::Delay, 0, 500});
    auto slow = net.Send("Activity/getCurActivityInfo", "{}", 5);
    auto fast = net.Send("Activity/getBothActivitiesInfo", "{}", 5);
    fast = Await(fast);
    // Has to be checked before the slow call is awaited below. It shows that the later call
    // finished first and did not queue behind the earlier one.
    EXPECT_FALSE(slow.IsCompleted());
    // The two replies have different fields, nextActivity here and times below, so swapped replies
    // would be noticed.
    EXPECT_TRUE(nlohmann::json::parse(fast.Result())["result"].contains("nextActivity"));
    EXPECT_TRUE(nlohmann::json::parse(Result(slow))["result"].contains("times"));
}

} // namespace
