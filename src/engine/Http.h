// HTTP client: each request runs on a worker thread (libcurl) and completes on the main thread.
// TLS peer and host verification are always on; a CA file may be named to trust a private authority.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Task.h"

namespace Engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Whole-request time-out in seconds (0: none).
    int timeoutSeconds = 0;
    /// Connection time-out in seconds (0: libcurl's default).
    int connectTimeoutSeconds = 0;
    /// A reply body larger than this fails the request.
    uint64_t maxBodyBytes = 64ull << 20;
    /// Extra trusted authorities (PEM); empty: the setting "Tls/CaFile", else the system's store only.
    std::string caFile;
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
    /// Sends the request; the task completes on the main thread at a frame after the reply.
    static Task<HttpResponse> Send(HttpRequest request);
    /// Requests still running on worker threads.
    static size_t InFlight();
    /// Aborts running requests and waits for their threads (shutdown, tests).
    static void AbortAll();
};

} // namespace Engine
