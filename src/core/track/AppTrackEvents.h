// Tracking records of the application's lifecycle, screens, remote configuration, first open,
// attribution, cloud save and the player's yes/no flags. Property names are what the analytics
// trackers read: keep them exactly.
#pragma once
#include <cstdint>
#include <string>

#include "core/util/SocialType.h"
#include "core/track/TrackEvent.h"
#include "core/track/TrackEventType.h"

namespace Orvane::Track {

/// The application gained focus (also at the first focus after launch).
class EnterForegroundTrackEvent : public TrackEvent {
public:
    EnterForegroundTrackEvent() : TrackEvent(TrackEventType::EnterForeground) {}
};

/// The application lost focus.
class EnterBackgroundTrackEvent : public TrackEvent {
public:
    EnterBackgroundTrackEvent() : TrackEvent(TrackEventType::EnterBackground) {}
};

/// The application is quitting.
class ApplicationQuitTrackEvent : public TrackEvent {
public:
    ApplicationQuitTrackEvent() : TrackEvent(TrackEventType::ApplicationQuit) {}
};

/// The core library's screen record; the game sends its own ::ScreenTrackEvent instead.
class ScreenTrackEvent : public TrackEvent {
public:
    std::string Name;
    ScreenTrackEvent() : TrackEvent(TrackEventType::Screen) {}
    ORVANE_TRACK_PROPERTIES(ScreenTrackEvent, Name)
};

} // namespace Orvane::Track

/// The start sequence has finished.
class AppOpenTrackEvent : public Orvane::Track::TrackEvent {
public:
    AppOpenTrackEvent() : TrackEvent(TrackEventType::AppOpen) {}
};

/// A remote-configuration fetch completed without an error.
class RemoteConfigFetchDoneTrackEvent : public Orvane::Track::TrackEvent {
public:
    RemoteConfigFetchDoneTrackEvent() : TrackEvent(TrackEventType::RemoteConfigFetchDone) {}
};

/// A screen began to open.
class ScreenTrackEvent : public Orvane::Track::TrackEvent {
public:
    /// The screen's name.
    std::string Name;
    ScreenTrackEvent() : TrackEvent(TrackEventType::Screen) {}
    ORVANE_TRACK_PROPERTIES(ScreenTrackEvent, Name)
};

class RemoteConfigFetchTrackEvent : public Orvane::Track::TrackEvent {
public:
    bool IsSucc = false;
    float Timeout = 0;
    float ActualTime = 0;
    RemoteConfigFetchTrackEvent() : TrackEvent(TrackEventType::RemoteConfigFetch) {}
    ORVANE_TRACK_PROPERTIES(RemoteConfigFetchTrackEvent, IsSucc, Timeout, ActualTime)
};

/// The first-open defaults have been written into a new player record.
class PlayerInitTrackEvent : public Orvane::Track::TrackEvent {
public:
    int32_t RewardCash = 0;
    int32_t ShuffleNum = 0;
    int32_t HintNum = 0;
    int32_t FreezeNum = 0;
    int32_t AddTimeNum = 0;
    int32_t StormNum = 0;
    int32_t UndoNum = 0;
    PlayerInitTrackEvent() : TrackEvent(TrackEventType::PlayerInit) {}
    ORVANE_TRACK_PROPERTIES(PlayerInitTrackEvent, RewardCash, ShuffleNum, HintNum, FreezeNum, AddTimeNum, StormNum,
                            UndoNum)
};

/// The attribution source of conversion data.
enum class TrackConversionPlatform : int32_t { AF = 0, Kochava = 1 };

/// The attribution service delivered conversion data.
class ConversionDataTrackEvent : public Orvane::Track::TrackEvent {
public:
    ::TrackConversionPlatform TrackConversionPlatform = ::TrackConversionPlatform::AF;
    /// The conversion data exactly as delivered (JSON text).
    std::string Data;
    ConversionDataTrackEvent() : TrackEvent(TrackEventType::ConversionData) {}
    ORVANE_TRACK_PROPERTIES(ConversionDataTrackEvent, TrackConversionPlatform, Data)
};

/// One save to the cloud, successful or not.
class SyncSaveTrackEvent : public Orvane::Track::TrackEvent {
public:
    bool IsSucc = false;
    SocialType SyncAccountType = SocialType::None;
    SyncSaveTrackEvent() : TrackEvent(TrackEventType::SyncSave) {}
    ORVANE_TRACK_PROPERTIES(SyncSaveTrackEvent, IsSucc, SyncAccountType)
};

/// An accepted cloud copy is about to replace the records.
class SyncLoadTrackEvent : public Orvane::Track::TrackEvent {
public:
    bool IsSucc = false;
    SocialType SyncAccountType = SocialType::None;
    SyncLoadTrackEvent() : TrackEvent(TrackEventType::SyncLoad) {}
    ORVANE_TRACK_PROPERTIES(SyncLoadTrackEvent, IsSucc, SyncAccountType)
};

// The flag records carry a flag's new value; their setters send them only on a real change and
// not while the record loads from its file.

class SetBoughtTrackEvent : public Orvane::Track::TrackEvent {
public:
    bool IsBought = false;
    SetBoughtTrackEvent() : TrackEvent(TrackEventType::SetBought) {}
    ORVANE_TRACK_PROPERTIES(SetBoughtTrackEvent, IsBought)
};

class SetRemoveAdTrackEvent : public Orvane::Track::TrackEvent {
public:
    bool IsRemoveAd = false;
    SetRemoveAdTrackEvent() : TrackEvent(TrackEventType::SetRemoveAd) {}
    ORVANE_TRACK_PROPERTIES(SetRemoveAdTrackEvent, IsRemoveAd)
};

class SetRatedTrackEvent : public Orvane::Track::TrackEvent {
public:
    bool IsRated = false;
    SetRatedTrackEvent() : TrackEvent(TrackEventType::SetRated) {}
    ORVANE_TRACK_PROPERTIES(SetRatedTrackEvent, IsRated)
};

class SetNotificationTrackEvent : public Orvane::Track::TrackEvent {
public:
    bool IsNotification = false;
    SetNotificationTrackEvent() : TrackEvent(TrackEventType::SetNotification) {}
    ORVANE_TRACK_PROPERTIES(SetNotificationTrackEvent, IsNotification)
};
