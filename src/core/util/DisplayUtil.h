// Countdown texts.
#pragma once
#include <string>

class DisplayUtil {
public:
    /// "1d 0h", "2d 13h" from one day on; below it "HH:MM:SS" with the hours left out while zero
    /// ("01:02:05", "01:05"); "00:00" for zero and for every negative span.
    static std::string GetSecondsToSting(int seconds);
};
