// The duration text of the unlimited-booster timers.
#pragma once
#include <string>

class UnlimitedItemShowWidget {
public:
    /// "mm:ss" below an hour, "{h}h" or "{h}h {m}m" below a day, else "{d}d" or "{d}d {h}h"; partial
    /// units are dropped.
    static std::string GetSecondsToSting(int seconds);
};
