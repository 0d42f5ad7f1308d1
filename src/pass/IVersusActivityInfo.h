// The versus event's season set-up, as the activity scheduler asks for it.
#pragma once
#include "engine/Task.h"

class IVersusActivityInfo {
public:
    virtual ~IVersusActivityInfo() = default;
    /// Sets up the versus windows; false when the event is locked or the windows could not be had.
    virtual Engine::Task<bool> GetActivityInfo() = 0;
};
