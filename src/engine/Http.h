// HTTP client: requests run on a small pool of worker threads (libcurl) and complete on the main thread.
// TLS peer and host verification are always on; a CA file may be named to trust a private authority.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Task.h"

namespace Engine {

/// A check of the server's certificate on top of the client's own TLS verification, which stays on.
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;
    /// Gets the DER bytes of the server's certificate once the connection is up: after its chain to a
    /// trusted authority and the host name were verified, before the request is sent. False refuses
    /// the request, which is then not sent. Runs on the request's worker thread.
    virtual bool ValidateCertificate(const std::vector<uint8_t>& certificateData) = 0;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Whole-request time-out in seconds (0: none). Besides libcurl's, it runs on the device's
    /// uptime clock (`DeviceClock::UptimeSeconds`), except for a download into a file.
    int timeoutSeconds = 0;
    /// Connection time-out in seconds (0: libcurl's default).
    int connectTimeoutSeconds = 0;
    /// A reply body larger than this fails the request.
    uint64_t maxBodyBytes = 64ull << 20;
    /// Extra trusted authorities (PEM); empty: the application's CA setting, else the system's store only.
    std::string caFile;
    /// Consulted for the server's certificate of an HTTPS request; may be empty.
    std::shared_ptr<CertificateHandler> certificateHandler;
    /// When set, the body is streamed into this file instead of memory.
    std::optional<std::filesystem::path> downloadTo;
    /// Progress (bytes received, bytes expected or 0), reported on the main thread.
    std::function<void(uint64_t, uint64_t)> onProgress;
};

struct HttpResponse {
    enum class Result { Success, ConnectionError, ProtocolError };
    Result result = Result::ConnectionError;
    long status = 0;
    std::string error;
    std::string body;
    bool ok() const { return result == Result::Success; }
};

class Http {
public:
    /// Sends the request; the task completes on the main thread at a frame after the reply. An error
    /// status keeps the server's body. Progress stops once the flow's owner is destroyed.
    static Task<HttpResponse> Send(HttpRequest request);
    /// Requests queued or running on worker threads.
    static size_t InFlight();
    /// Forgets every request made so far (engine reset): none of their replies or progress is ever
    /// delivered, queued ones never start and running ones abort at their next progress check.
    static void Reset();
    /// Reset, then waits until no request is queued or running (shutdown, tests).
    static void AbortAll();
};

} // namespace Engine
