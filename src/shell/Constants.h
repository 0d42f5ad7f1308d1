// Unit constants shared by the shell's readers.
#pragma once
#include <cstdint>

struct Constants {
    /// Date-time ticks in one second.
    static constexpr int64_t TicksToSeconds = 10000000;
};
