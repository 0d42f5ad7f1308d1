// Developer harnesses: each runs one service of the game on its own and reports in the debug log.
// Nothing in the game calls them; the debug panel's "Harness" page does.
#pragma once
#ifndef NDEBUG
#include "engine/Task.h"

class AsyncAwaitTest {
public:
    void Test();
    /// Waits for the first of a delay of 8 s and one of 3 s and logs the time it took.
    Engine::Task<void> TestWhenAny();
    Engine::Task<void> TestWhenAll();
};

class AudioTest {
public:
    void Test();
    /// Mutes the music, pauses it 3 s later and resumes it 3 s after that (it stays muted).
    Engine::Task<void> TestNew();
    Engine::Task<void> TestOld();
};

class CoreExtensionTest {
public:
    void Test();
    void Test1();
    void Test2();
};

class ListTest {
public:
    void Test();
};

class ParamTest {
public:
    void Test();
    void TestParam(int a, int b, int c, int d);
};

class StackTest {
public:
    void Test() {}
};

class TimerTest {
public:
    void Test();
    Engine::Task<void> Test1();
};

class UserTypeLogicTest {
public:
    Engine::Task<void> Test();
    Engine::Task<void> Before();
    void Test1() {}
    /// Draws the daily ratio 1000 times as a buyer, then 1000 times as not one; the flag ends false.
    void Test2();
    /// The same with the chapter ratio, 100 times each.
    void Test3();
};

class UtilTest {
public:
    void Test();
};
#endif
