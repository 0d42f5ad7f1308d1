// CrossPromotionNetwork: request building and checked reply reading.
#include "ads/CrossPromotionNetwork.h"

#include <stdexcept>

// Sends two requests to the promotion server and turns the replies into records. Both calls build
// a JSON request, await the reply text, let ResultOf unwrap its "result" member and convert that
// through the from_json readers. A failure at any of these steps reaches the caller as an
// exception from the awaited task.
CrossPromotionNetwork::CrossPromotionNetwork(std::string key, std::string serverUrl, bool isDebug)
    : network(std::move(key), std::move(serverUrl), isDebug) {}

nlohmann::json CrossPromotionNetwork::ResultOf(const std::string& route, const std::string& reply) {
    // The false argument makes a syntax error yield a discarded value instead of the parser's own
    // exception, so the error thrown below can name the route.
    nlohmann::json j = nlohmann::json::parse(reply, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw std::runtime_error(route + " reply is not a JSON object");
    auto it = j.find("result");
    if (it == j.end() || it->is_null()) throw std::runtime_error(route + " reply has no result");
    return *it;
}

Engine::Task<BasicInfo> CrossPromotionNetwork::GetBasicInfo(IapProvider iapProvider, std::string fromApp,
                                                            std::string country) {
    const std::string route = "CrossPromotion/getBasicInfo";
    // An ordered_json keeps the members in the order they are added; plain json would sort them by
    // name.
    nlohmann::ordered_json request;
    request["iapProvider"] = std::string(ToString(iapProvider));
    request["fromApp"] = fromApp;
    request["country"] = country;
    std::string reply = co_await Engine::PassFailure(network.Send(route, request, TimeoutSeconds));
    nlohmann::json result = ResultOf(route, reply);
    try {
        co_return result.get<BasicInfo>();
    } catch (const std::exception& e) {
        // A reader's message names only the member, such as "eCPM is not a number"; the route is
        // put in front so the log shows which request failed.
        throw std::runtime_error(route + " result: " + e.what());
    }
}

// The texts are taken by value so that they live in the coroutine frame across the wait. An empty
// array is a valid reply and gives an empty list.
Engine::Task<std::vector<AdInfo>> CrossPromotionNetwork::GetAdInfos(std::string userId, IapProvider iapProvider,
                                                                    std::string fromApp, std::string country) {
    const std::string route = "CrossPromotion/getAdInfos";
    nlohmann::ordered_json request;
    request["userId"] = userId;
    request["iapProvider"] = std::string(ToString(iapProvider));
    request["fromApp"] = fromApp;
    request["country"] = country;
    std::string reply = co_await Engine::PassFailure(network.Send(route, request, TimeoutSeconds));
    nlohmann::json result = ResultOf(route, reply);
    if (!result.is_array()) throw std::runtime_error(route + " result is not an array");
    try {
        co_return result.get<std::vector<AdInfo>>();
    } catch (const std::exception& e) {
        throw std::runtime_error(route + " result: " + e.what());
    }
}
