// CrossPromotion: the promotion service: the start-up fetch, the artwork on disk and the home slot.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdLoader.h"
#include "ads/CrossPromotionLogic.h"
#include "ads/CrossPromotionRecords.h"
#include "ads/CrossPromotionTAEventTracker.h"
#include "engine/Singleton.h"
#include "engine/Task.h"
#include "platform/CrossPromotionConfig.h"

class BlockAdWidget;

class CrossPromotion : public Engine::Singleton<CrossPromotion> {
public:
    static constexpr int DownloadTimeoutSeconds = 30;
    /// Promotions beyond this many in one reply are dropped (logged).
    static constexpr size_t MaxAdInfos = 64;

    /// Keeps the configuration and subscribes the analytics forwarder.
    void Init(Orvane::CrossPromotionConfig config);
    /// The start-up fetch: both answers, then every bundle; any failure leaves the service off for
    /// the run. Not awaited by start-up.
    Engine::Task<void> UpdateServerInfo();
    /// Each distinct bundle of adInfos, one after another; the first failure ends it.
    Engine::Task<void> DownloadAllBlockAds();
    /// Fetches one bundle unless a file of that name is there.
    Engine::Task<void> DownloadBlockAd(std::string adName);

    /// False while the service is not ready; otherwise picks (and counts) a promotion, starts
    /// filling the widget, records the impression and answers true.
    bool LoadMainUIAd(BlockAdWidget* blockAd);
    /// Fills the widget once the art is ready; started and not awaited.
    Engine::Task<void> LoadAd(std::optional<AdInfo> adInfo, BlockAdWidget* blockAdWidget, PlacementType placementType,
                              int clearPos);

    /// A bundle name is a bare file name of [A-Za-z0-9._-]{1,64}, never "." or "..".
    static bool IsValidAdName(const std::string& adName);
    /// A store id is a package name or a number.
    static bool IsValidStoreId(const std::string& id);
    /// The bundle's path inside `folder`; false (and `path` untouched) for a name that is not valid
    /// or would leave the folder.
    static bool BundlePath(const std::string& folder, const std::string& adName, std::string& path);

    std::optional<Orvane::CrossPromotionConfig> config;
    BasicInfo basicInfo;
    std::vector<AdInfo> adInfos;
    AdLoader adLoader{*this};
    CrossPromotionLogic crossPromotionLogic;
    CrossPromotionTAEventTracker crossPromotionTAEventTracker;
    bool isUpdateServerInfoFinished = false;
    int serverInfoRequests = 0;

private:
    /// Drops the entries whose bundle name is not valid and the store ids of the wrong form.
    void Sanitize();
    /// Each fetch's number: a fetch overtaken by a later one changes nothing when it ends.
    int fetchGeneration = 0;
};
