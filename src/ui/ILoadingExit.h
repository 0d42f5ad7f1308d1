// What the loading screen asks of the later subsystems as it hands over to the game.
#pragma once
#include "core/util/SeamLink.h"

class ILoadingExit {
public:
    virtual ~ILoadingExit() = default;
    /// Opens the update prompt when one is due; true when it did.
    virtual bool ShowUpdatePromptIfNeeded() = 0;
    /// The first start of an install: the gift of unlimited lives and the first level.
    virtual void EnterFirstLevel() = 0;
};

/// Without a provider no update prompt is due and a first start enters no level.
using LoadingExit = SeamLink<ILoadingExit>;
