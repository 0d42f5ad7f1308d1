// What the cloud save asks of later folders: the store page of its update prompt, the restart.
#pragma once
#include "core/util/SeamLink.h"

class ICloudSaveHost {
public:
    virtual ~ICloudSaveHost() = default;
    /// Opens the store page (the update prompt's button).
    virtual void UpdateApp() = 0;
    /// Restarts the game on the loaded records.
    virtual void Restart() = 0;
};

/// Without a host the update button does nothing and the restart is the running start-up's
/// in-process restart.
using CloudSaveHost = SeamLink<ICloudSaveHost>;
