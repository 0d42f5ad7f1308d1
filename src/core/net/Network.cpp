// The enciphered JSON exchange over the engine's HTTP client.
#include "core/net/Network.h"

#include <memory>

#include "core/net/CertHandler.h"
#include "core/storage/SecurityUtil.h"
#include "engine/Debug.h"
#include "engine/Http.h"

namespace Orvane {

// Takes both strings by value and moves them in, so a caller passing temporaries pays for no copy.
Network::Network(std::string key_, std::string serverUrl_, bool isDebug_)
    : key(std::move(key_)), serverUrl(std::move(serverUrl_)), isDebug(isDebug_) {}

// The text is made here, in a plain function, before the text form's coroutine starts, so `o` need
// not outlive this call.
Engine::Task<std::string> Network::Send(std::string route, const nlohmann::json& o, int timeout) {
    return Send(std::move(route), o.dump(), timeout);
}

// Same path, but ordered_json dumps members in insertion order where json sorts them by key; use
// it when the receiver depends on that order.
Engine::Task<std::string> Network::Send(std::string route, const nlohmann::ordered_json& o, int timeout) {
    return Send(std::move(route), o.dump(), timeout);
}

Engine::Task<std::string> Network::Send(std::string route, std::string msg, int timeout) {
    // Copied so that the exchange does not depend on this client outliving it.
    const std::string cipherKey = key;
    // The slash is added here: "base" and "score/update" give "base/score/update", so neither part
    // should bring its own.
    const std::string url = serverUrl + "/" + route;
    Engine::Debug::Log("<color=blue>Network send " + url + " " + msg + "</color>");
    nlohmann::json body = {{"content", SecurityUtil::Encrypt(msg, cipherKey)}};
    // A failed POST ends this coroutine with NetworkError, so Decrypt below only sees the body of
    // a successful reply.
    std::string reply = co_await Engine::PassFailure(PostJson(url, body.dump(), timeout));
    Engine::Debug::Log("<color=blue>Network response cryptedRes " + url + " " + reply + "</color>");
    std::string plain = SecurityUtil::Decrypt(reply, cipherKey);
    Engine::Debug::Log("<color=blue>Network response " + url + " " + plain + "</color>");
    co_return plain;
}

Engine::Task<std::string> Network::PostJson(std::string uri, std::string postData, int timeout) {
    Engine::HttpRequest request;
    request.method = "POST";
    request.url = std::move(uri);
    request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    request.body = std::move(postData);
    request.timeoutSeconds = timeout;
    request.maxBodyBytes = MaxReplyBytes;
    if (isDebug) request.certificateHandler = std::make_shared<CertHandler>();
    Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    // The client's detailed error goes to the log alone; callers get one fixed message and can
    // tell failures apart only by type.
    if (!response.ok()) {
        Engine::Debug::LogError("PostJson Error: " + response.error);
        co_await Engine::Fail(NetworkError("Network PostJson Error"));
    }
    // A member of a local is not moved implicitly on co_return; without std::move the whole body
    // would be copied.
    co_return std::move(response.body);
}

} // namespace Orvane
