// The battle pass's saved record: the season it belongs to, its window, progress, claims and ticket.
#pragma once
#include <string>

#include "core/time/DateTime.h"
#include "core/storage/Storage.h"

/// What the record asks of the pass logic when it moves into a new season: the step tables.
class IPassStepTables {
public:
    virtual ~IPassStepTables() = default;
    /// Rebuilds the free and pass step tables and the list of user-level groups.
    virtual void initPassGroupData() = 0;
    /// The level group for the player's current level.
    virtual int chooseLevelGroup() = 0;
};

class PassData : public Orvane::Data::Storage {
public:
    int Version = 1;
    /// The pass has been bought for the running season (raises the life cap).
    bool passTicket = false;
    /// The player takes part in the season cycle (seasons are computed even with the pass off).
    bool inPass = false;
    /// Season the progress belongs to; -1 = never joined.
    int Times = -1;
    /// The newest computed window, UTC; EndTime is its last second.
    Orvane::DateTime StartTime;
    Orvane::DateTime EndTime;
    int LevelGroup = 0;
    int CPassGroup = -1;
    int CDayOfWeek = -1;
    /// Number of the newest computed window.
    int NextTimes = -1;
    int Score = 0;
    int Step = 0;
    int BonusCash = 0;
    /// Whole seconds from the season's start to the moment the player joined it.
    int TimeStartTime = 0;
    /// Claim masks: bit (step mod 32) set = that step's cell was collected.
    int RewardsClaimStatus = 0;
    int PassRewardsClaimStatus = 0;
    bool gotReward = true;
    bool PopStart = false;
    /// Id of the weekly toy's row for the newest window (0 stands for the row with Id 1).
    int ActivityNumber = 0;

    std::string GetName() const override { return "PassData"; }
    ORVANE_STORAGE(PassData, Version, passTicket, inPass, Times, StartTime, EndTime, LevelGroup, CPassGroup,
                   CDayOfWeek, NextTimes, Score, Step, BonusCash, TimeStartTime, RewardsClaimStatus,
                   PassRewardsClaimStatus, gotReward, PopStart, ActivityNumber)

    /// Resets the season's progress; does not save.
    void clearData();
    /// Moves the record into the newest computed season when that one is new for it (or gives a
    /// record without group its group) and saves; otherwise changes nothing.
    void initSetActivityTimes(IPassStepTables& tables);
    /// Grants the season's pass after a purchase: the ticket, the step-0 pass cell, full lives; saves.
    void setGoldenPass();
    /// Brings a record read from a file or the cloud within range: ActivityNumber outside 0..itemRows
    /// becomes 1, Step stays within 0..stepCount - 1 (within the claim masks' 32 steps while the step
    /// count is unknown, 0), a negative Score or BonusCash becomes 0, a NextTimes without successor
    /// becomes -1, window times read with a zone offset become UTC, and a window ending before it
    /// starts becomes no window. Logs each repair; true when something changed.
    bool Bound(int itemRows, int stepCount);
};
