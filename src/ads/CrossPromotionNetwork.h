// CrossPromotionNetwork: the two enciphered requests to the promotion server.
#pragma once
#include <string>
#include <vector>

#include "ads/CrossPromotionRecords.h"
#include "core/net/Network.h"
#include "core/util/IapProvider.h"
#include "engine/Task.h"

class CrossPromotionNetwork {
public:
    /// Seconds each request may take (tests shorten it).
    static inline int TimeoutSeconds = 8;

    CrossPromotionNetwork(std::string key, std::string serverUrl, bool isDebug);

    /// Fails on a transport fault, a reply that is not a JSON object, a missing "result" or a
    /// "result" that is not a BasicInfo.
    Engine::Task<BasicInfo> GetBasicInfo(IapProvider iapProvider, std::string fromApp, std::string country);
    /// The same for the list of promotions.
    Engine::Task<std::vector<AdInfo>> GetAdInfos(std::string userId, IapProvider iapProvider, std::string fromApp,
                                                 std::string country);

    /// The "result" member of a reply text; throws for anything else.
    static nlohmann::json ResultOf(const std::string& route, const std::string& reply);

private:
    Orvane::Network network;
};
