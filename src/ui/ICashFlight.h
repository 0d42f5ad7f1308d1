// What the screen facade's coin flight asks of the flying-coins screen, which lives in a later folder.
#pragma once
#include "engine/Task.h"
#include "ui/FlyCashOpenEventParams.h"

class ICashFlight {
public:
    virtual ~ICashFlight() = default;
    /// One flight on the open screen; completes once no flight runs.
    virtual Engine::Task<void> StartFlight(FlyCashOpenEventParams request) = 0;
};

/// The facade's link to the flying-coins screen: non-owning, set while that screen is enabled.
/// With none, a flight shows nothing and completes at once.
class CashFlight {
public:
    static void Attach(ICashFlight* screen) { screen_ = screen; }
    /// Clears the link when it is `screen` (any screen when null).
    static void Detach(const ICashFlight* screen = nullptr) {
        if (!screen || screen_ == screen) screen_ = nullptr;
    }
    static ICashFlight* Get() { return screen_; }

private:
    static inline ICashFlight* screen_ = nullptr;
};
