// A throw-away certificate authority and a loopback HTTPS/HTTP server for tests.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace TestSupport {

/// A CA and a server certificate for "localhost" and 127.0.0.1, made with the openssl tool.
struct TestCertificates {
    std::filesystem::path dir;
    std::filesystem::path caFile, certFile, keyFile;
    /// Makes them in a fresh temporary folder (once per process; shared by the tests).
    static const TestCertificates& Get();
};

/// An httplib server on 127.0.0.1 and a free port, running on its own thread until destroyed.
class LoopbackServer {
public:
    explicit LoopbackServer(bool tls = true);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return *server_; }
    /// Binds and starts serving; call after adding the routes.
    void Start();
    int port() const { return port_; }
    /// "https://localhost:PORT" (or http).
    std::string BaseUrl() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_;
};

/// Steps frames, yielding the CPU between them, until `condition` holds or `seconds` of wall time
/// pass (for results that come from worker threads). Returns whether it held.
bool PumpUntil(const std::function<bool()>& condition, double seconds = 10.0);

} // namespace TestSupport
