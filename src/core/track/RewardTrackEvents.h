// Tracking records of rewards handed out outside purchases, and of the daily-bonus panel.
// Property names are what the statistics and the analytics trackers read.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/track/TrackEvent.h"
#include "core/track/TrackEventType.h"

/// The base of the reward records: the amount of each reward kind in the reported reward, 0 when
/// it holds none. Boosters count pieces, timed items minutes. Filled by
/// TrackHelper::RewardDataList2TrackEvent; never sent by itself.
class TrackEventWithHintBase : public Orvane::Track::TrackEvent {
public:
    int32_t RewardCash = 0;
    int32_t LifeTime = 0;
    int32_t ShuffleNum = 0;
    int32_t HintNum = 0;
    int32_t FreezeNum = 0;
    int32_t AddTimeNum = 0;
    int32_t StormNum = 0;
    int32_t UndoNum = 0;
    int32_t HintTime = 0;
    int32_t UndoTime = 0;
    int32_t ShuffleTime = 0;
    int32_t FreezeTime = 0;
    int32_t AddTimeTime = 0;
    int32_t StormTime = 0;
    int32_t DoubleWeeklyTime = 0;
    ORVANE_TRACK_PROPERTIES(TrackEventWithHintBase, RewardCash, LifeTime, ShuffleNum, HintNum, FreezeNum, AddTimeNum,
                            StormNum, UndoNum, HintTime, UndoTime, ShuffleTime, FreezeTime, AddTimeTime, StormTime,
                            DoubleWeeklyTime)

protected:
    explicit TrackEventWithHintBase(std::string_view type) : TrackEvent(type) {}
};

/// The rewarded-video placements.
enum class RewardedAdFrom : int32_t {
    Life = 0,
    MoreStar = 1,
    DailyRewardDouble = 2,
    CloseIAPShop = 3,
    LevelChestDouble = 4,
    StarChestDouble = 5,
    OutOfTime = 6,
    OutOfSpace = 7,
    PKStackRevive = 8,
};

/// The daily bonus claimed without a video. YmdDate: the trusted local date, "yyyyMMdd".
class DailyRewardTrackEvent : public TrackEventWithHintBase {
public:
    std::string YmdDate;
    DailyRewardTrackEvent() : TrackEventWithHintBase(TrackEventType::DailyReward) {}
    ORVANE_TRACK_PROPERTIES_OF(DailyRewardTrackEvent, TrackEventWithHintBase, YmdDate)
};

class StarChestRewardTrackEvent : public TrackEventWithHintBase {
public:
    int32_t StarLimit = 0;
    StarChestRewardTrackEvent() : TrackEventWithHintBase(TrackEventType::StarChestReward) {}
    ORVANE_TRACK_PROPERTIES_OF(StarChestRewardTrackEvent, TrackEventWithHintBase, StarLimit)
};

class LevelChestRewardTrackEvent : public TrackEventWithHintBase {
public:
    int32_t ClaimCount = 0;
    LevelChestRewardTrackEvent() : TrackEventWithHintBase(TrackEventType::LevelChestReward) {}
    ORVANE_TRACK_PROPERTIES_OF(LevelChestRewardTrackEvent, TrackEventWithHintBase, ClaimCount)
};

/// A rewarded video was earned for the placement From.
class RewardedAdRewardTrackEvent : public TrackEventWithHintBase {
public:
    RewardedAdFrom From = RewardedAdFrom::Life;
    RewardedAdRewardTrackEvent() : TrackEventWithHintBase(TrackEventType::RewardedAdReward) {}
    ORVANE_TRACK_PROPERTIES_OF(RewardedAdRewardTrackEvent, TrackEventWithHintBase, From)
};

/// The tracking-consent reward.
class ATTRewardTrackEvent : public TrackEventWithHintBase {
public:
    ATTRewardTrackEvent() : TrackEventWithHintBase(TrackEventType::ATTReward) {}
};

/// The star league's rank reward of an ended season.
class RankRewardTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t Rank = 0;
    int32_t RewardCash = 0;
    int32_t ShuffleNum = 0;
    int32_t HintNum = 0;
    int32_t FreezeNum = 0;
    int32_t AddTimeNum = 0;
    int32_t StormNum = 0;
    int32_t UndoNum = 0;
    RankRewardTrackEvent() : TrackEvent(TrackEventType::RankReward) {}
    ORVANE_TRACK_PROPERTIES(RankRewardTrackEvent, Rank, RewardCash, ShuffleNum, HintNum, FreezeNum, AddTimeNum,
                            StormNum, UndoNum)
};

class RateRewardTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t Level = 0;
    int32_t RewardCash = 0;
    RateRewardTrackEvent() : TrackEvent(TrackEventType::RateReward) {}
    ORVANE_TRACK_PROPERTIES(RateRewardTrackEvent, Level, RewardCash)
};

class UpdateVersionRewardTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t RewardCash = 0;
    UpdateVersionRewardTrackEvent() : TrackEvent(TrackEventType::UpdateVersionReward) {}
    ORVANE_TRACK_PROPERTIES(UpdateVersionRewardTrackEvent, RewardCash)
};

/// The daily-bonus panel was shown.
class DailyRewardOpenTrackEvent : public Orvane::Track::TrackEvent {
public:
    bool IsHaveRVDoubleButton = false;
    int32_t DailyBonusId = 0;
    DailyRewardOpenTrackEvent() : TrackEvent(TrackEventType::DailyRewardOpen) {}
    ORVANE_TRACK_PROPERTIES(DailyRewardOpenTrackEvent, IsHaveRVDoubleButton, DailyBonusId)
};

/// The daily-bonus panel's watch-video button was tapped.
class DailyRewardRVClickTrackEvent : public Orvane::Track::TrackEvent {
public:
    DailyRewardRVClickTrackEvent() : TrackEvent(TrackEventType::DailyRewardRVClick) {}
};
