// Test scores for the leaderboards: made-up players and the player's own score, sent to the debug
// build's game server (debug builds talk to "ServerUrl/Test" only).
#pragma once
#ifndef NDEBUG
#include "engine/Task.h"

class LeaderboardTestScores {
public:
    /// `num` made-up star-league players of group `type`, season `times`, one request at a time,
    /// each with a fresh id and a score in [1, 33333). The first failure ends the loop and is logged.
    static Engine::Task<void> AddAndOtherUpdateScore(int type, int times, int num);
    /// Replaces the saved star-league score with `score`, saves it, then sends it.
    static Engine::Task<void> AddAndUpdateMyScore(int score);
    /// `num` made-up versus players under the versus record's `RaceTimes` (0 before joining), one
    /// request at a time, each with a fresh id and a score in [1, 30). The first failure ends the loop.
    static Engine::Task<void> AddAndOtherUpdatePKScore(int num);
};
#endif
