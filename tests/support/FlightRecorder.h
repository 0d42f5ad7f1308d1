// A coin-flight stand-in for screen tests: records each flight and completes it at once.
#pragma once
#include <utility>
#include <vector>

#include "engine/Task.h"
#include "ui/ICashFlight.h"

namespace TestSupport {

class FlightRecorder : public ICashFlight {
public:
    Engine::Task<void> StartFlight(FlyCashOpenEventParams request) override {
        flights.push_back({request.CashNum, request.FlyCount});
        co_return;
    }
    /// Coins and coin count of each flight, in order.
    std::vector<std::pair<int, int>> flights;
};

} // namespace TestSupport
