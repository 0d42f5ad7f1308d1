// The battle pass's saved record; the player record reads whether the pass was bought.
#pragma once
#include <string>

#include "core/time/DateTime.h"
#include "core/storage/Storage.h"

class PassData : public Orvane::Data::Storage {
public:
    int Version = 1;
    int Times = -1;
    Orvane::DateTime StartTime;
    Orvane::DateTime EndTime;
    int CPassGroup = -1;
    int CDayOfWeek = -1;
    int NextTimes = -1;
    /// The pass has been bought for the running season (raises the life cap).
    bool passTicket = false;
    bool gotReward = true;

    std::string GetName() const override { return "PassData"; }
    ORVANE_STORAGE(PassData, Version, Times, StartTime, EndTime, CPassGroup, CDayOfWeek, NextTimes, passTicket,
                   gotReward)
};
