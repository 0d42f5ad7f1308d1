// What the tutorial asks of the battle pass, which lives in a later folder.
#pragma once
#include <string>

#include "core/util/SeamLink.h"

class IGuidePass {
public:
    virtual ~IGuidePass() = default;
    /// The pass runs for the player's level.
    virtual bool GuidePassRuns() = 0;
    /// The catalogue id of this week's pass toy.
    virtual std::string GuideWeeklyToyId() = 0;
};

/// Without a pass the tutorial reads it as not running.
using GuidePass = SeamLink<IGuidePass>;
