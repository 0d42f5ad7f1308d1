// Tracking records of the weekly battle pass: season unlocks, claims, the purchase dialog and the
// purchase. Property names are what the analytics trackers read.
//
// Common values, read from the pass record when a record is made: BattlePassId is the season's
// start "yyyyMMdd", BattlePassPrice the pass product's price as the shortest text that reads back
// as the same float, LeftTime whole seconds to the season's end, OpenTime seconds from the
// season's start to the moment the player's record adopted it.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/track/TrackEvent.h"
#include "core/track/TrackEventType.h"
#include "core/track/TrackHelper.h"

/// Opener of the pass purchase dialog.
enum class BattlePassBuyUIFrom : int32_t {
    BattlePassUI = 0,
    Pop = 1,
    ShopUI = 2,
    SimpleShopUI = 3,
    OutOfSpace = 4,
    OutOfTime = 5,
};

/// Counts by item kind; its JSON is an object keyed by the kinds' names ({"Cash": 250}).
class ItemKindCounts : public std::map<ItemKind, int32_t> {
public:
    friend void to_json(nlohmann::json& json, const ItemKindCounts& counts);
    friend void to_json(nlohmann::ordered_json& json, const ItemKindCounts& counts);
};

/// A claimed cell of either track, or the bonus bank at the season's settlement.
class BattlePassRewardTrackEvent : public Orvane::Track::TrackEvent {
public:
    /// One entry per item kind of the cell's rewards.
    ItemKindCounts rewards;
    std::string BattlePassId;
    int32_t BattlePassStage = 0;
    std::string BattlePassPrice;
    bool IsFree = false;
    int32_t ChestNum = 0;
    int32_t LeftTime = 0;
    int32_t OpenTime = 0;
    BattlePassRewardTrackEvent() : TrackEvent(TrackEventType::BattlePassReward) {}
    ORVANE_TRACK_PROPERTIES(BattlePassRewardTrackEvent, rewards, BattlePassId, BattlePassStage, BattlePassPrice,
                            IsFree, ChestNum, LeftTime, OpenTime)
};

/// The pass purchase dialog opened.
class BattlePassOpenTrackEvent : public Orvane::Track::TrackEvent {
public:
    BattlePassBuyUIFrom From = BattlePassBuyUIFrom::BattlePassUI;
    BattlePassOpenTrackEvent() : TrackEvent(TrackEventType::BattlePassOpen) {}
    ORVANE_TRACK_PROPERTIES(BattlePassOpenTrackEvent, From)
};

/// The purchase of the pass product Name started.
class BattlePassClickTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string Name;
    BattlePassClickTrackEvent() : TrackEvent(TrackEventType::BattlePassClick) {}
    ORVANE_TRACK_PROPERTIES(BattlePassClickTrackEvent, Name)
};

/// The pass was bought in the purchase dialog.
class BattlePassBuyTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string BattlePassId;
    int32_t BattlePassStage = 0;
    std::string BattlePassPrice;
    BattlePassBuyUIFrom BattlePassBuyUI = BattlePassBuyUIFrom::BattlePassUI;
    int32_t LeftTime = 0;
    int32_t OpenTime = 0;
    BattlePassBuyTrackEvent() : TrackEvent(TrackEventType::BattlePassBuy) {}
    ORVANE_TRACK_PROPERTIES(BattlePassBuyTrackEvent, BattlePassId, BattlePassStage, BattlePassPrice, BattlePassBuyUI,
                            LeftTime, OpenTime)
};

/// A new season was adopted, or a pass step was gained.
class BattlePassUnlockTrackEvent : public Orvane::Track::TrackEvent {
public:
    std::string BattlePassId;
    int32_t BattlePassStage = 0;
    std::string BattlePassPrice;
    int32_t LeftTime = 0;
    int32_t OpenTime = 0;
    BattlePassUnlockTrackEvent() : TrackEvent(TrackEventType::BattlePassUnlock) {}
    ORVANE_TRACK_PROPERTIES(BattlePassUnlockTrackEvent, BattlePassId, BattlePassStage, BattlePassPrice, LeftTime,
                            OpenTime)
};
