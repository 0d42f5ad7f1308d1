/*
 * Gives tests a local HTTP or HTTPS server and the certificates for it. An openssl script makes
 * the certificates once, and the constructor of a TLS server picks them up; routes are added next,
 * then Start binds, launches the serving thread and returns once the server is running. The test
 * steps the engine with PumpUntil on its own thread while the server answers on the other.
 */
#include "support/TestTls.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "engine/EngineLoop.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace TestSupport {

const TestCertificates& TestCertificates::Get() {
    // If this throws, the static stays unset and the next call tries again.
    static TestCertificates certs = [] {
        TestCertificates c;
        c.dir = MakeTempDir("tls");
        c.caFile = c.dir / "ca.pem";
        c.certFile = c.dir / "server.pem";
        c.keyFile = c.dir / "server.key";
        auto d = c.dir.string();
        std::string script =
            "cd '" + d + "' && "
            "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj '/CN=Tessaly Test CA' "
            ">/dev/null 2>&1 && "
            "openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj '/CN=localhost' >/dev/null 2>&1 && "
            "printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\\nbasicConstraints=CA:FALSE\\n' > ext.cnf && "
            "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2 "
            "-extfile ext.cnf >/dev/null 2>&1";
        // The commands are joined by &&, so the first failure skips the rest and gives a non-zero
        // exit code.
        if (RunCommand(script).exitCode != 0) throw std::runtime_error("could not make the test certificates");
        return c;
    }();
    return certs;
}

LoopbackServer::LoopbackServer(bool tls) : tls_(tls) {
    if (tls) {
        const auto& c = TestCertificates::Get();
        server_ = std::make_unique<httplib::SSLServer>(c.certFile.c_str(), c.keyFile.c_str());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
}

void LoopbackServer::Start() {
    // Bound on the calling thread, so port_ is settled before the serving thread exists.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a loopback port");
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, ended] {
        server_->listen_after_bind();
        *ended = true;
    });
    // Listening can fail at once; never wait for it for ever.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (*ended || std::chrono::steady_clock::now() > deadline) {
            server_->stop();
            thread_.join();
            throw std::runtime_error("the loopback server did not start listening on port " + std::to_string(port_));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    // Not joinable when Start was never called or gave up, since it joins the thread before it
    // throws.
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::BaseUrl() const {
    return std::string(tls_ ? "https" : "http") + "://localhost:" + std::to_string(port_);
}

bool PumpUntil(const std::function<bool()>& condition, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        // Each pass moves the engine on by 1/30 s but may take little over 1 ms of wall time, so
        // engine time can run far ahead of `seconds`.
        Engine::EngineLoop::Step(1.0f / 30.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace TestSupport
