/*
 * Sends real requests to a loopback server and checks results, trust, limits, time-outs and what a
 * reset does to transfers under way. Http::Send returns a task that completes from the frame loop,
 * so the tests pump frames until it is done. Slow answers come from a route that holds its reply
 * until the test lets go, which fixes the order of events without guessing at delays. The time-out
 * test also replaces the uptime clock, so 30 seconds pass without waiting for them.
 */
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/Application.h"
#include "engine/EngineLoop.h"

#include "engine/Http.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "support/EngineTest.h"
#include "support/TestTls.h"

using namespace Engine;
using TestSupport::LoopbackServer;
using TestSupport::PumpUntil;

namespace {

/// Serves `body` as plain text at `path`.
void ServeText(LoopbackServer& srv, const std::string& path, std::string body) {
    // The route owns the body, because it is served long after this function has returned.
    srv.server().Get(path, [body = std::move(body)](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "text/plain");
    });
}

/// A route whose answer waits until it is released (at the latest when it goes, so the server can stop).
class HeldRoute {
public:
    /// Serves `body` at `path` of `srv` once released.
    HeldRoute(LoopbackServer& srv, const std::string& path, std::string body) {
        // Captures the shared state and not the route object, so a worker that wakes late still
        // finds its mutex and flag.
        srv.server().Get(path, [s = state_, body = std::move(body)](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so a test can see that the request has arrived while its
            // answer is still held.
            ++s->arrived;
            std::unique_lock lock(s->mutex);
            // Checking the flag covers spurious wake-ups and a release that came before the wait.
            s->released.wait(lock, [&] { return s->release; });
            res.set_content(body, "text/plain");
        });
    }
    // The tests declare the route after the server, so it goes first and frees a waiting worker
    // before the server shuts down.
    ~HeldRoute() { Release(); }

    // The flag stays set, so requests that come after the release are answered without waiting.
    void Release() {
        {
            std::lock_guard lock(state_->mutex);
            state_->release = true;
        }
        state_->released.notify_all();
    }
    /// Requests that reached the route.
    int Arrived() const { return state_->arrived; }

private:
    // Shared with the server's worker, which may still wake after the route has gone.
    struct State {
        std::mutex mutex;
        std::condition_variable released;
        bool release = false;
        std::atomic<int> arrived{0};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class HttpTest : public TestSupport::EngineTest {
protected:
    // The task must still be open right after sending, however fast the server is, since no frame
    // has run yet. Pumping then runs frames until the result is in.
    HttpResponse Fetch(HttpRequest req) {
        auto t = Http::Send(std::move(req));
        EXPECT_FALSE(t.IsCompleted()) << "completion comes from the frame loop";
        EXPECT_TRUE(PumpUntil([&] { return t.IsCompleted(); }));
        return t.Result();
    }
    std::string ca = TestSupport::TestCertificates::Get().caFile.string();

    // With caFile left empty, the authority comes from the identity's setting, if it names one.
    static HttpRequest Get(const std::string& url, int timeout, const std::string& caFile = {}) {
        HttpRequest r;
        r.url = url;
        r.timeoutSeconds = timeout;
        r.caFile = caFile;
        return r;
    }
};

TEST_F(HttpTest, PostsOverTlsToATrustedServer) {
    LoopbackServer srv;
    std::string seenType, seenBody;
    srv.server().Post("/Activity/updateScore", [&](const httplib::Request& r, httplib::Response& res) {
        seenType = r.get_header_value("Content-Type");
        seenBody = r.body;
        res.set_content("reply", "text/plain");
    });
    srv.Start();
    HttpRequest req;
    req.method = "POST";
    req.url = srv.BaseUrl() + "/Activity/updateScore";
    req.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    req.body = R"({"content":"x"})";
    req.timeoutSeconds = 5;
    req.caFile = ca;
    auto res = Fetch(req);
    EXPECT_TRUE(res.ok()) << res.error;
    EXPECT_EQ(res.body, "reply");
    EXPECT_EQ(seenType, "application/json;charset=utf-8");
    EXPECT_EQ(seenBody, R"({"content":"x"})");
}

TEST_F(HttpTest, CaComesFromTheIdentitysSettingWhenNotGiven) {
    LoopbackServer srv;
    ServeText(srv, "/x", "ok");
    srv.Start();
    // The overlay nests Authority under Net, and the identity refers to it with a slash, as
    // "Net/Authority".
    Settings::Overlay({{"Net", {{"Authority", ca}}}});
    Application::SetIdentity({.name = "demo", .envPrefix = "", .folderName = "demo", .caSetting = "Net/Authority"});
    auto res = Fetch(Get(srv.BaseUrl() + "/x", 5));
    EXPECT_TRUE(res.ok()) << res.error;
    // Without a CA setting the private authority is not trusted.
    Application::SetIdentity({.name = "demo", .envPrefix = "", .folderName = "demo", .caSetting = ""});
    res = Fetch(Get(srv.BaseUrl() + "/x", 5));
    EXPECT_FALSE(res.ok());
}

TEST_F(HttpTest, FailuresAreReportedAndNothingHangs) {
    LoopbackServer srv;
    srv.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    srv.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        // 2 MiB of body against the 1 MiB limit set below, so the transfer has to be cut off.
        res.set_content(std::string(2 << 20, 'x'), "text/plain");
    });
    srv.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // Sleeps well past the 1 s time-out of its request, yet ends by itself, so the server can
        // still stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        res.set_content("late", "text/plain");
    });
    ServeText(srv, "/ok", "fine");
    srv.Start();

    auto notFound = Fetch(Get(srv.BaseUrl() + "/missing", 5, ca));
    EXPECT_EQ(notFound.result, HttpResponse::Result::ProtocolError);
    EXPECT_EQ(notFound.status, 404);
    EXPECT_EQ(notFound.body, "not here") << "the server's explanation is kept";

    auto bigReq = Get(srv.BaseUrl() + "/big", 5, ca);
    bigReq.maxBodyBytes = 1 << 20;
    auto big = Fetch(bigReq);
    EXPECT_EQ(big.result, HttpResponse::Result::ConnectionError);
    EXPECT_NE(big.error.find("larger"), std::string::npos);

    auto slow = Fetch(Get(srv.BaseUrl() + "/slow", 1, ca));
    EXPECT_EQ(slow.result, HttpResponse::Result::ConnectionError);

    // After three failures of different kinds, an ordinary request must still go through.
    auto ok = Fetch(Get(srv.BaseUrl() + "/ok", 5, ca));
    EXPECT_TRUE(ok.ok()) << ok.error;
}

TEST_F(HttpTest, UntrustedCertificateAndClosedPortAreConnectionErrors) {
    LoopbackServer srv;
    ServeText(srv, "/x", "ok");
    srv.Start();
    auto untrusted = Fetch(Get(srv.BaseUrl() + "/x", 5));
    EXPECT_EQ(untrusted.result, HttpResponse::Result::ConnectionError);
    // The port is noted before the stop, so the second request goes to one where nobody listens
    // any more. It names the right authority, which leaves the closed port as the reason to fail.
    int port = srv.port();
    srv.server().stop();
    auto closed = Fetch(Get("https://127.0.0.1:" + std::to_string(port) + "/x", 2, ca));
    EXPECT_EQ(closed.result, HttpResponse::Result::ConnectionError);
}

TEST_F(HttpTest, DownloadStreamsIntoAFile) {
    LoopbackServer srv;
    ServeText(srv, "/f", "file body");
    srv.Start();
    auto path = dataDir / "f.part";
    uint64_t progress = 0;
    auto req = Get(srv.BaseUrl() + "/f", 5, ca);
    req.downloadTo = path;
    req.onProgress = [&](uint64_t got, uint64_t) { progress = got; };
    auto res = Fetch(req);
    ASSERT_TRUE(res.ok()) << res.error;
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "file body");
    // Gives the last progress report a frame to be delivered. The body "file body" has 9 bytes.
    Frame();
    EXPECT_EQ(progress, 9u);
}

TEST_F(HttpTest, ARequestMadeBeforeAResetIsNeverDeliveredAfterIt) {
    LoopbackServer srv(false);
    HeldRoute hold(srv, "/hold", std::string(200000, 'x'));
    ServeText(srv, "/ok", "fine");
    srv.Start();
    int progressCalls = 0;
    bool completed = false;
    auto req = Get(srv.BaseUrl() + "/hold", 10);
    req.onProgress = [&](uint64_t, uint64_t) { ++progressCalls; };
    auto old = Http::Send(req);
    old.OnCompleted([&] { completed = true; });
    // The reset must hit a request that is truly under way, so the test first waits until the
    // server has it.
    ASSERT_TRUE(PumpUntil([&] { return hold.Arrived() == 1; }));
    EngineLoop::Reset();
    hold.Release();
    // Waits for the old transfer to finish, then runs a few frames in which a stale result or
    // progress report would show up.
    ASSERT_TRUE(PumpUntil([] { return Http::InFlight() == 0; }));
    Frames(3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(progressCalls, 0);
    auto fresh = Fetch(Get(srv.BaseUrl() + "/ok", 5));
    EXPECT_TRUE(fresh.ok()) << "requests of the new world are answered";
}

TEST_F(HttpTest, TheTimeOutCountsOnTheUptimeClockAndFreesTheTransfer) {
    LoopbackServer srv(false);
    HeldRoute hold(srv, "/hold", "late");
    ServeText(srv, "/ok", "fine");
    srv.Start();
    // From here the request's time moves just when the test advances the clock, so a slow machine
    // cannot cause an early time-out.
    DeviceClock::SetFakeUptime(1000.0);
    auto held = Http::Send(Get(srv.BaseUrl() + "/hold", 30));
    ASSERT_TRUE(PumpUntil([&] { return hold.Arrived() == 1; }));
    // Goes to 1029, one second short of the limit, with a frame after each step so that the
    // time-out gets its chance to fire too early.
    for (int s = 0; s < 29; ++s) {
        DeviceClock::AdvanceFakeUptime(1.0);
        Frame();
    }
    EXPECT_FALSE(held.IsCompleted()) << "29 s of the clock are not 30";
    DeviceClock::AdvanceFakeUptime(1.0);
    Frames(2);
    ASSERT_TRUE(held.IsCompleted());
    const HttpResponse res = held.Result();
    EXPECT_EQ(res.result, HttpResponse::Result::ConnectionError);
    EXPECT_EQ(res.error, "Timed out after 30 s");

    // The transfer gives up without the server's answer; a late answer changes nothing.
    EXPECT_TRUE(PumpUntil([] { return Http::InFlight() == 0; }, 5.0)) << "the worker still waits for the server";
    // The answer arrives after the request has failed; the result must keep its error, and a new
    // request must still work.
    hold.Release();
    Frames(3);
    EXPECT_EQ(held.Result().error, "Timed out after 30 s");
    auto next = Fetch(Get(srv.BaseUrl() + "/ok", 30));
    EXPECT_TRUE(next.ok()) << next.error;
}

} // namespace
