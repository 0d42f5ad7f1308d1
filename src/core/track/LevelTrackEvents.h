// Tracking records of a level's road: level up, start and end, boosters, continues, life refills
// and booster packs. Property names are what the statistics and the analytics trackers read.
//
// Lives (StartEnergy, FinishEnergy) are the player's current lives, or -1 while the level runs
// under unlimited lives.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/track/TrackEvent.h"
#include "core/track/TrackEventType.h"
#include "core/track/TrackHelper.h"

/// The player's level went up (sent after the new level is saved).
class LevelUpTrackEvent : public Orvane::Track::TrackEvent {
public:
    LevelUpTrackEvent() : TrackEvent(TrackEventType::LevelUp) {}
};

/// A level started (fresh start or restart).
class LevelStartTrackEvent : public Orvane::Track::TrackEvent {
public:
    /// Lives before the level's life was taken.
    int32_t StartEnergy = 0;
    LevelStartTrackEvent() : TrackEvent(TrackEventType::LevelStart) {}
    ORVANE_TRACK_PROPERTIES(LevelStartTrackEvent, StartEnergy)
};

/// The common base of the level-end records; never sent by itself.
class LevelTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t FinishEnergy = 0;
    ORVANE_TRACK_PROPERTIES(LevelTrackEvent, FinishEnergy)

protected:
    explicit LevelTrackEvent(std::string_view type) : TrackEvent(type) {}
};

class LevelSuccTrackEvent : public LevelTrackEvent {
public:
    LevelSuccTrackEvent() : LevelTrackEvent(TrackEventType::LevelSucc) {}
};

/// The level was lost because the clock ran out.
class LevelFailTimeoutTrackEvent : public LevelTrackEvent {
public:
    LevelFailTimeoutTrackEvent() : LevelTrackEvent(TrackEventType::LevelFailTimeout) {}
};

/// The level was lost for any other cause (the slot row filled).
class LevelFailOutOfCellTrackEvent : public LevelTrackEvent {
public:
    LevelFailOutOfCellTrackEvent() : LevelTrackEvent(TrackEventType::LevelFailOutOfCell) {}
};

/// The player left the level through the pause screen.
class LevelQuitTrackEvent : public LevelTrackEvent {
public:
    LevelQuitTrackEvent() : LevelTrackEvent(TrackEventType::LevelQuit) {}
};

// Booster uses in a level. CostCash: coins paid for this use, 0 from stock; IsUseCash: the stock
// was empty and the use was paid with coins.

class ShuffleTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t CostCash = 0;
    bool IsUseCash = false;
    ShuffleTrackEvent() : TrackEvent(TrackEventType::Shuffle) {}
    ORVANE_TRACK_PROPERTIES(ShuffleTrackEvent, CostCash, IsUseCash)
};

class HintTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t CostCash = 0;
    bool IsUseCash = false;
    HintTrackEvent() : TrackEvent(TrackEventType::Hint) {}
    ORVANE_TRACK_PROPERTIES(HintTrackEvent, CostCash, IsUseCash)
};

class FreezeTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t CostCash = 0;
    bool IsUseCash = false;
    FreezeTrackEvent() : TrackEvent(TrackEventType::Freeze) {}
    ORVANE_TRACK_PROPERTIES(FreezeTrackEvent, CostCash, IsUseCash)
};

class AddTimeTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t CostCash = 0;
    bool IsUseCash = false;
    AddTimeTrackEvent() : TrackEvent(TrackEventType::AddTime) {}
    ORVANE_TRACK_PROPERTIES(AddTimeTrackEvent, CostCash, IsUseCash)
};

class StormTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t CostCash = 0;
    bool IsUseCash = false;
    StormTrackEvent() : TrackEvent(TrackEventType::Storm) {}
    ORVANE_TRACK_PROPERTIES(StormTrackEvent, CostCash, IsUseCash)
};

class UndoTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t CostCash = 0;
    bool IsUseCash = false;
    UndoTrackEvent() : TrackEvent(TrackEventType::Undo) {}
    ORVANE_TRACK_PROPERTIES(UndoTrackEvent, CostCash, IsUseCash)
};

/// A continue after the slot row filled; CostCash 0 when a rewarded video granted it.
class OutOfCellContinueTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t CostCash = 0;
    OutOfCellContinueTrackEvent() : TrackEvent(TrackEventType::OutOfCellContinue) {}
    ORVANE_TRACK_PROPERTIES(OutOfCellContinueTrackEvent, CostCash)
};

/// A continue after the clock ran out; CostCash 0 when a rewarded video granted it.
class TimeoutContinueTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t CostCash = 0;
    TimeoutContinueTrackEvent() : TrackEvent(TrackEventType::TimeoutContinue) {}
    ORVANE_TRACK_PROPERTIES(TimeoutContinueTrackEvent, CostCash)
};

/// The lives were filled up with coins.
class RefillEnergyTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t CostCash = 0;
    RefillEnergyTrackEvent() : TrackEvent(TrackEventType::RefillEnergy) {}
    ORVANE_TRACK_PROPERTIES(RefillEnergyTrackEvent, CostCash)
};

/// A booster pack was bought with coins.
class ExchangeItemTrackEvent : public Orvane::Track::TrackEvent {
public:
    ::ItemKind ItemKind = ::ItemKind::Cash;
    int32_t CostCash = 0;
    int32_t BuyNum = 0;
    ExchangeItemTrackEvent() : TrackEvent(TrackEventType::ExchangeItem) {}
    ORVANE_TRACK_PROPERTIES(ExchangeItemTrackEvent, ItemKind, CostCash, BuyNum)
};
