// The server harness: the star league's routes of the game-server client, written to the debug log.
// Debug builds talk to the test server ("ServerUrl/Test") only.
#pragma once
#ifndef NDEBUG
#include "engine/Task.h"

class GameNetworkTest {
public:
    /// Starts TestActivity.
    void Test();
    Engine::Task<void> TestActivity();
    /// The current season's number; -1 after a failure (logged "Fail: " + message).
    Engine::Task<int> TestGetCurActivityInfo();
    /// Score 10 for the made-up player "xxx", group type 0, season `times`.
    Engine::Task<void> TestUpdateScore(int times);
    Engine::Task<void> TestGetGroupRankInfo(int times);
};
#endif
