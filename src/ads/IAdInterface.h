// The interface every ad back-end implements, and the banner record the banner back-end collects.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"

namespace Orvane::Ad {

/// One first showing of a loaded banner creative. LevelName: "level_" and the unit's 1-based place.
struct BannerRecord {
    std::string AdUnitId;
    std::string LevelName;
    bool operator==(const BannerRecord&) const = default;
};

/// The records collected since the previous fetch; nullopt from a back-end that keeps none.
using BannerRecords = std::optional<std::vector<BannerRecord>>;

class IAdInterface {
public:
    virtual ~IAdInterface() = default;
    virtual void Init(bool isInitBanner, bool isInitInterstitial, bool isInitRewarded, const std::string& playerId) = 0;
    /// True once constructed.
    virtual bool IsInit() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// True when an interstitial was ready, was shown and has since closed; false at once when none was.
    virtual Engine::Task<bool> ShowInterstitial() = 0;
    /// True when the reward was reported; false at once when no video was ready, or when it closed or
    /// failed without the reward.
    virtual Engine::Task<bool> ShowRewarded() = 0;
    virtual bool IsRewardedAvailable() = 0;
    virtual bool IsHighValueRewardedAvailable() = 0;
    /// The banner records since the previous fetch; a new collection starts.
    virtual BannerRecords FetchAndResetRecords() = 0;
};

} // namespace Orvane::Ad
