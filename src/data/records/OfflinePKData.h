// The recorded-opponent selection's saved record: the player's latest duel win times.
#pragma once
#include <vector>

#include "core/net/PKOperateQueue.h"
#include "core/storage/Storage.h"

class OfflinePKData : public Orvane::Data::Storage {
public:
    int Version = 1;
    /// Win-time samples, oldest first: `levelId`, `timeCost` in seconds, `updateTimestamp`.
    std::vector<PKOperateQueue> records;

    std::string GetName() const override { return "OfflinePKData"; }
    ORVANE_STORAGE(OfflinePKData, Version, records)
};
