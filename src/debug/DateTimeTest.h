// The clock harness: the date-time utility's clock and date operations, written to the debug log.
#pragma once
#ifndef NDEBUG
#include "engine/Task.h"

class DateTimeTest {
public:
    /// Starts Test17.
    void Test();
    /// Logs the uptime, switches the utility to the trusted clock, then logs its time every 10 s
    /// of game time until the process ends.
    Engine::Task<void> Test17();
    void Test16();
    Engine::Task<void> Test15();
    void Test14();
    Engine::Task<void> Test13();
    void Test12();
    void Test11();
    void Test10();
    void Test9();
    void Test8();
    void Test7();
    void Test1();

    /// Whether a Test17 is running (it never ends by itself).
    static bool ClockLogRunning();
};
#endif
