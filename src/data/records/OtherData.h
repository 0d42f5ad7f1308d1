// The saved record of flags, times and counters that many features keep, attribution and sign-in.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "core/util/SocialType.h"
#include "core/storage/Storage.h"

/// Rewarded videos watched on one day.
struct RVDateCount {
    /// The day as "yyyyMMdd".
    std::string Date;
    int Count = 0;
    ORVANE_JSON_FIELDS(RVDateCount, Date, Count)
};

class OtherData : public Orvane::Data::Storage {
public:
    int Version = 1;
    Orvane::DateTime LastDailyBonusTime;
    /// The day of VideoRewardCount.
    Orvane::DateTime VideoRewardTime;
    int VideoRewardCount = 0;
    bool IsRVShowMeAgain = true;
    Orvane::DateTime RemoveAdTipTime;
    Orvane::DateTime TurnNotificationTipTime;
    /// Tutorial steps done.
    std::vector<int> GuideSteps;
    std::vector<RVDateCount> RVDateCounts;
    bool IsRegisterNotification = false;
    int64_t OfferEndTimestamp = 0;
    std::string OfferIAPName;
    int CurSaleDonnotBuyNum = 0;
    Orvane::DateTime UpdateShowTime;
    /// The build version of the update reward; set at the first open.
    int UpdateRewardAppVersion = 0;
    // Attribution.
    bool IsOrganic = true;
    std::optional<std::string> Campaign;
    float CostCentsUSD = 0;
    // Social sign-in.
    SocialType socialSignInType = SocialType::None;
    std::string FacebookAccountId;
    std::string FacebookAccountName;
    std::string FacebookAccountEMail;
    std::string AppleAccountId;
    std::string AppleAccountName;
    std::string AppleAccountEMail;

    std::string GetName() const override { return "OtherData"; }
    /// An offer end no clock can reach (only a damaged or hand-edited file holds one) reads as none.
    void AfterLoad() override {
        constexpr int64_t kLimit = int64_t{1} << 53;
        if (OfferEndTimestamp < -kLimit || OfferEndTimestamp > kLimit) OfferEndTimestamp = 0;
    }
    ORVANE_STORAGE(OtherData, Version, LastDailyBonusTime, VideoRewardTime, VideoRewardCount, IsRVShowMeAgain,
                   RemoveAdTipTime, TurnNotificationTipTime, GuideSteps, RVDateCounts, IsRegisterNotification,
                   OfferEndTimestamp, OfferIAPName, CurSaleDonnotBuyNum, UpdateShowTime, UpdateRewardAppVersion,
                   IsOrganic, Campaign, CostCentsUSD, socialSignInType, FacebookAccountId, FacebookAccountName,
                   FacebookAccountEMail, AppleAccountId, AppleAccountName, AppleAccountEMail)
};
