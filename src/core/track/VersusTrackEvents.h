// Tracking records of the versus mode: duel start and result, fees, revives, boosters, winnings,
// season joining, rank rewards and season end. Property names are what the analytics trackers
// read. PlayingLev is the duel's level id; StreakLevel the player's winning-streak level.
#pragma once
#include <cstdint>

#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackEvent.h"
#include "core/track/TrackEventType.h"
#include "core/track/TrackHelper.h"

/// The player paid the revive price and the board was revived.
class PKReviveTrackEvent : public Orvane::Track::TrackEvent {
public:
    /// Revives of the duel, this one included.
    int32_t ReviveCount = 0;
    /// The recorded opponent game's level id.
    int32_t LevelID = 0;
    PKReviveTrackEvent() : TrackEvent(TrackEventType::PKRevive) {}
    ORVANE_TRACK_PROPERTIES(PKReviveTrackEvent, ReviveCount, LevelID)
};

/// The player's own rank rewards of an ended season were granted.
class PKCollectRankRewardsTrackEvent : public TrackEventWithHintBase {
public:
    int32_t Rank = 0;
    PKCollectRankRewardsTrackEvent() : TrackEventWithHintBase(TrackEventType::PKCollectRankRewards) {}
    ORVANE_TRACK_PROPERTIES_OF(PKCollectRankRewardsTrackEvent, TrackEventWithHintBase, Rank)
};

/// A won duel paid its coins.
class PKWinGameCashTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t PlayingLev = 0;
    int32_t StreakLevel = 0;
    int32_t Cash = 0;
    PKWinGameCashTrackEvent() : TrackEvent(TrackEventType::PKWinGameCash) {}
    ORVANE_TRACK_PROPERTIES(PKWinGameCashTrackEvent, PlayingLev, StreakLevel, Cash)
};

/// The entry fee of a duel was paid in coins.
class PKCostEntryFeeTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t PlayingLev = 0;
    int32_t StreakLevel = 0;
    int32_t Cash = 0;
    PKCostEntryFeeTrackEvent() : TrackEvent(TrackEventType::PKCostEntryFee) {}
    ORVANE_TRACK_PROPERTIES(PKCostEntryFeeTrackEvent, PlayingLev, StreakLevel, Cash)
};

/// The winning streak was kept after a lost duel by paying coins.
class PKCostReviveStreakLevelTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t PlayingLev = 0;
    int32_t StreakLevel = 0;
    int32_t Cash = 0;
    PKCostReviveStreakLevelTrackEvent() : TrackEvent(TrackEventType::PKCostReviveStreakLevel) {}
    ORVANE_TRACK_PROPERTIES(PKCostReviveStreakLevelTrackEvent, PlayingLev, StreakLevel, Cash)
};

/// A booster used in a duel (same rule as the level's booster records).
class PKUseItemTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t PlayingLev = 0;
    /// The booster (an ItemType number, Shuffle 0 by default).
    ItemType itemType{};
    int32_t CostCash = 0;
    bool IsUseCash = false;
    PKUseItemTrackEvent() : TrackEvent(TrackEventType::PKUseItem) {}
    ORVANE_TRACK_PROPERTIES(PKUseItemTrackEvent, PlayingLev, itemType, CostCash, IsUseCash)
};

/// A duel started. PKCost: the entry fee paid, 0 for a free entry chance.
class PKLevelStartTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t PlayingLev = 0;
    int32_t PKCost = 0;
    PKLevelStartTrackEvent() : TrackEvent(TrackEventType::PKLevelStart) {}
    ORVANE_TRACK_PROPERTIES(PKLevelStartTrackEvent, PlayingLev, PKCost)
};

/// A duel ended, by any road.
class PKLevelResultTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t PlayingLev = 0;
    PKLevelResultTrackEvent() : TrackEvent(TrackEventType::PKLevelResult) {}
    ORVANE_TRACK_PROPERTIES(PKLevelResultTrackEvent, PlayingLev)
};

/// The player's first score upload of a season succeeded.
class PKJoinRankTrackEvent : public Orvane::Track::TrackEvent {
public:
    PKJoinRankTrackEvent() : TrackEvent(TrackEventType::PKJoinRank) {}
};

/// The rewards of an ended season were collected.
class PKActivityEndTrackEvent : public Orvane::Track::TrackEvent {
public:
    PKActivityEndTrackEvent() : TrackEvent(TrackEventType::PKActivityEnd) {}
};
