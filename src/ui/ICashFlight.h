// What the screen facade's coin flight asks of the flying-coins screen, which lives in a later folder.
#pragma once
#include "core/util/SeamLink.h"
#include "engine/Task.h"
#include "ui/FlyCashOpenEventParams.h"

class ICashFlight {
public:
    virtual ~ICashFlight() = default;
    /// One flight on the open screen; completes once no flight runs.
    virtual Engine::Task<void> StartFlight(FlyCashOpenEventParams request) = 0;
};

/// The facade's link to the flying-coins screen, attached while that screen is enabled. With none,
/// a flight shows nothing and completes at once.
using CashFlight = SeamLink<ICashFlight>;
