// Tracking records of the player's level.
#pragma once

#include "core/TrackEvent.h"
#include "core/TrackEventType.h"

/// The player's level went up; sent after the new level was saved.
class LevelUpTrackEvent : public Orvane::Track::TrackEvent {
public:
    LevelUpTrackEvent() : TrackEvent(TrackEventType::LevelUp) {}
};
