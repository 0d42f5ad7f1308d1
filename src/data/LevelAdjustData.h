// The difficulty manager's saved record; the record owner only creates, loads and restores it.
#pragma once
#include <string>

#include "core/Storage.h"

class LevelAdjustData : public Orvane::Data::Storage {
public:
    float SelfResidualProgressMinValue = 1;

    std::string GetName() const override { return "LevelAdjustData"; }
    ORVANE_STORAGE(LevelAdjustData, SelfResidualProgressMinValue)
};
