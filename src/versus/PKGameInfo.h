// The duel hand-over record and the duel's modes and side results.
#pragma once
#include <optional>

#include "core/net/PKOperateQueue.h"

/// How a duel is entered.
enum class PKGameEnterType : int { Simple = 0, EditorRecord = 1, EditorPlay = 2 };

/// A duel side's result.
enum class PKGameResult : int { None = 0, Win = 1, Fail = 2, OutOfSpace = 3, OutOfTime = 4 };

/// One duel's set-up: the level, the opponent's recording and the expected times.
struct PKGameInfo {
    int LevelID = 0;
    std::optional<PKOperateQueue> operateQueue;
    /// Seconds the player is expected to need.
    float expPlayerPlayTime = 0;
    /// Seconds the opponent's replay is stretched or shrunk to.
    float expRobotPlayTime = 0;
    /// The weaker kind of opponent was chosen.
    bool expPlayerWin = false;
};
