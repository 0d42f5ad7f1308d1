// The recorded versus game and the request for one: the form recordings, the player's win-time
// samples and the game server's upload route share.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/storage/JsonField.h"

/// The kind of one recorded operation; the numbers are stored in recordings.
enum class EPKOprate : int { Simple = 0, Hint = 1, Shuffle = 2, Undo = 3, Revive = 4 };

/// How a recorded game ended; the numbers are stored in recordings and in recording keys.
enum class GameRecordResult : int { Default = 0, Win = 1, WinWithItem = 2, Timeout = 3, OutOfSpace = 4, End = 5 };

/// One recorded operation.
struct PKOperate {
    /// 1 for the first operation of a recording, then 2, 3, ...
    int id = 0;
    /// Milliseconds since the previous operation (for the first, since the recording started).
    int64_t timeTicks = 0;
    EPKOprate operate = EPKOprate::Simple;
    /// The payload: a toy id, "id,count" for a hint, "id,n|id,n" for a revive, else empty.
    std::string toyId;

    bool operator==(const PKOperate&) const = default;
    ORVANE_JSON_FIELDS(PKOperate, id, timeTicks, operate, toyId)
};

/// One recorded game, or one of the player's win-time samples (then `timeCost` is in seconds).
class PKOperateQueue {
public:
    /// Four decimal digits ("0012"); unset in a new queue, "" after Clear.
    std::optional<std::string> levelId;
    GameRecordResult gameResult = GameRecordResult::Default;
    /// Milliseconds from the start to the last operation (seconds in a sample).
    int64_t timeCost = 0;
    int cashCost = 0;
    std::vector<PKOperate> operateQueues;
    /// 0 in a recording; in a sample the whole game-time second its duel's clock started.
    int64_t updateTimestamp = 0;

    void Enqueue(PKOperate operate) { operateQueues.push_back(std::move(operate)); }
    /// Takes the first operation out; false, with `operate` emptied, when there is none.
    bool TryDequeue(std::optional<PKOperate>& operate) {
        if (operateQueues.empty()) {
            operate.reset();
            return false;
        }
        operate = std::move(operateQueues.front());
        operateQueues.erase(operateQueues.begin());
        return true;
    }
    void Clear() {
        operateQueues.clear();
        levelId = std::string();
        gameResult = GameRecordResult::Default;
        timeCost = 0;
        cashCost = 0;
        updateTimestamp = 0;
    }

    bool operator==(const PKOperateQueue&) const = default;
    ORVANE_JSON_FIELDS(PKOperateQueue, levelId, gameResult, timeCost, cashCost, operateQueues, updateTimestamp)
};

/// What the versus event tells opponent selection about the player and the level.
struct GameRecordRequest {
    /// The versus level, 1-based.
    int levelId = 0;
    /// The current losing streak.
    int failCount = 0;
    /// The winning streak level, 1 to 5.
    int winStreak = 0;
    /// The player bought something other than the ad removal alone.
    bool pERAD = false;
    /// The level was never played.
    bool first = false;
    /// The level's duration in seconds from its file.
    float levelDataDuration = 0;
    ORVANE_JSON_FIELDS(GameRecordRequest, levelId, failCount, winStreak, pERAD, first, levelDataDuration)
};
