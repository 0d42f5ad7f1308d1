// CrossPromotionData: the saved per-app display counts of the level-clear strip.
#pragma once
#include <map>
#include <string>

#include "core/storage/Storage.h"

class CrossPromotionData : public Orvane::Data::Storage {
public:
    int Version = 1;
    std::map<std::string, int> clearUICurrentAppDisplayNumDic;

    /// The saved count of `app`; 0 without one.
    int getClearUIAppDisplayNum(const std::string& app) const {
        auto it = clearUICurrentAppDisplayNumDic.find(app);
        return it == clearUICurrentAppDisplayNumDic.end() ? 0 : it->second;
    }

    std::string GetName() const override { return "CrossPromotionData"; }
    ORVANE_STORAGE(CrossPromotionData, Version, clearUICurrentAppDisplayNumDic)
};
