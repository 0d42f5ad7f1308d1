// Where the tutorial finds the controls it lifts on screens it does not build itself.
#pragma once
#include <string>

#include "core/util/SeamLink.h"

namespace Engine {
class GameObject;
}

/// The home screen's league tab (the third page tab), which the league guide lifts.
class IGuideHomeTab {
public:
    virtual ~IGuideHomeTab() = default;
    virtual Engine::GameObject* GuideRankTab() = 0;
};

/// Without a home screen the league guide lifts nothing.
using GuideHomeTab = SeamLink<IGuideHomeTab>;

/// Another booster bar than the open in-level screen's.
class IGuideBoosterBar {
public:
    virtual ~IGuideBoosterBar() = default;
    /// The "Shuffle", "Hint", "Freeze" or "Undo" button, or null.
    virtual Engine::GameObject* GuideBoosterButton(const std::string& name) = 0;
};

/// Without one the open in-level screen's bar is asked.
using GuideBoosterBar = SeamLink<IGuideBoosterBar>;
