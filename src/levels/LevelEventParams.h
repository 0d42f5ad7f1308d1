// Payloads of the level controller's "LevelCompleted", "LevelFailure" and "LevelQuit" events.
#pragma once
#include <optional>

#include "core/event/BaseEventParams.h"
#include "data/records/LevelData.h"

class LevelCompletedEventParams : public BaseEventParams {
public:
    /// The level just won.
    int completedLevel = 0;
    /// Whole seconds of real play time of the won level.
    int ConsumingTime = 0;
    float FreezeTime = 0;
    std::optional<LevelData> CurLevelData;
};

/// Also the payload of "LevelQuit".
class LevelFailureEventParams : public BaseEventParams {
public:
    int ResidualGoalCount = 0;
    int ResidualBoardCount = 0;
};
