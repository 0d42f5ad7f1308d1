// The client of the maker's JSON servers: enciphered request in, deciphered reply text out.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Task.h"

namespace Orvane {

/// A failed exchange with a server (no connection, time-out, a status of 400 or more).
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Talks to one server with one cipher key. Calls are independent and may overlap; each completes
/// on the main thread.
class Network {
public:
    /// A reply body larger than this fails the call: no server of ours answers that much.
    static constexpr uint64_t MaxReplyBytes = 4ull << 20;

    Network(std::string key, std::string serverUrl, bool isDebug);

    const std::string& GetServerUrl() const { return serverUrl; }

    /// Sends `o` as compact JSON text; see the text form.
    Engine::Task<std::string> Send(std::string route, const nlohmann::json& o, int timeout);
    Engine::Task<std::string> Send(std::string route, const nlohmann::ordered_json& o, int timeout);
    /// POSTs {"content": msg enciphered} to serverUrl + "/" + route and returns the deciphered reply.
    /// Fails with NetworkError on a transport error, and with CipherError on a reply that is not
    /// cipher text for the key.
    Engine::Task<std::string> Send(std::string route, std::string msg, int timeout);
    Engine::Task<std::string> Send(std::string route, const char* msg, int timeout) {
        return Send(std::move(route), std::string(msg), timeout);
    }
    /// One POST of `postData` to `uri` with the whole-request time-out `timeout` seconds; the reply
    /// body. Fails with NetworkError("Network PostJson Error") after logging the client's error.
    Engine::Task<std::string> PostJson(std::string uri, std::string postData, int timeout);

    std::string key;
    std::string serverUrl;
    bool isDebug = false;
};

} // namespace Orvane
