// The lifetime purchase, ad and play statistics' saved record.
#pragma once
#include <string>

#include "core/time/DateTime.h"
#include "core/storage/Storage.h"

class StatData : public Orvane::Data::Storage {
public:
    int Version = 3;
    /// Lifetime purchase total in US dollars.
    float Dollar = 0;
    // Booster uses reported to analytics.
    int ShuffleNum = 0;
    int HintNum = 0;
    int FreezeNum = 0;
    int UndoNum = 0;
    int AddTimeNum = 0;
    int StormNum = 0;
    int OutOfCellFailNum = 0;
    int TimeoutFailNum = 0;
    int OutOfCellContinueNum = 0;
    int TimeoutContinueNum = 0;
    int RefillEnergyNum = 0;
    int ExchangeAddTimeNum = 0;
    int ExchangeStormNum = 0;
    Orvane::DateTime LastBoughtTime;
    float SingleHighestDollar = 0;
    Orvane::DateTime FirstPayTime;
    int PayNum = 0;
    int ShowInterstitialAdNum = 0;
    int FinishRewardedAdNum = 0;
    float BannerAdDollar = 0;
    float InterstitalAdDollar = 0;
    float RewardedAdDollar = 0;
    float TotalAdDollarDollar = 0;

    /// The version of the record being replaced by a load: the current one.
    static inline int curVersion = 0;

    /// Notes the current version from the default record about to be replaced.
    void BeforeLoad() override;
    /// Restamps an older (or newer) saved copy with the current version and saves it.
    void AfterLoad() override;
    void AfterSave() override {}

    std::string GetName() const override { return "StatData"; }
    ORVANE_STORAGE(StatData, Version, Dollar, ShuffleNum, HintNum, FreezeNum, UndoNum, AddTimeNum, StormNum,
                   OutOfCellFailNum, TimeoutFailNum, OutOfCellContinueNum, TimeoutContinueNum, RefillEnergyNum,
                   ExchangeAddTimeNum, ExchangeStormNum, LastBoughtTime, SingleHighestDollar, FirstPayTime, PayNum,
                   ShowInterstitialAdNum, FinishRewardedAdNum, BannerAdDollar, InterstitalAdDollar, RewardedAdDollar,
                   TotalAdDollarDollar)
};
