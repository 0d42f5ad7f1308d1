// CrossPromotionLogic: which promotion the home slot shows and how promotions rank, with their caps.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/CrossPromotionData.h"
#include "ads/CrossPromotionRecords.h"

class CrossPromotionLogic {
public:
    /// eCPM values above this are read as this: a weight stays far inside 32 bits.
    static constexpr double MaxECPM = 10000.0;

    int mainUIMaxSameAppNum = 3;
    int clearUIBlockNum = 8;
    int clearCurrentCPDiplayNum = 0;
    int clearUIMaxCPDisplayNum = 0;
    int clearUIMaxAppDisplayNum = 0;
    /// Home-slot picks per app in this process; kept across Init.
    std::map<std::string, int> mainUIApp2Num;
    std::unique_ptr<CrossPromotionData> data = std::make_unique<CrossPromotionData>();
    /// The seed of each weighted draw; -1 asks for a fresh cryptographic one. Tests set their own.
    std::function<int()> seedSource = [] { return -1; };

    /// Copies the caps, restarts the run's strip count and loads the saved counts again.
    void Init(int mainUIMaxSameAppNum, int clearUIBlockNum, int clearUIMaxCPDisplayNum, int clearUIMaxAppDisplayNum);
    /// The home-slot pick (counted), or none when no entry is left.
    std::optional<AdInfo> SelectMainUIAdInfo(const std::vector<AdInfo>& adInfos);
    /// Every home-slot app has reached its cap.
    bool IsMainUIAppAllDone(const std::vector<AdInfo>& adInfos) const;
    /// One entry per app of the placement, in weighted random order; apps of weight 0 come last.
    std::vector<AdInfo> SelectAdInfos(const std::vector<AdInfo>& adInfos, PlacementType type);

    /// eCPM × factor as a weight: a non-finite or negative eCPM weighs 0, a huge one is capped,
    /// the product rounds to nearest (halves to even).
    static int Weight(double eCPM, double factor);
};
