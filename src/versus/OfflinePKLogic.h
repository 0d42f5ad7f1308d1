// Recorded opponents: the player's win-time samples, the expected play time and the choice of
// the opponent's recording for a duel.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/net/PKOperateQueue.h"
#include "versus/PKGameInfo.h"

class OfflinePKData;
class PKLevelDiffTable;

/// The draws selection makes; the engine's shared generator unless a test sets its own.
class IPKRandom {
public:
    virtual ~IPKRandom() = default;
    /// A whole number from `minInclusive` to `maxExclusive` - 1.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    /// A number from `minInclusive` to `maxInclusive`, both included.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

class OfflinePKLogic {
public:
    OfflinePKLogic();

    std::shared_ptr<OfflinePKData> data;
    std::shared_ptr<PKLevelDiffTable> diffTable;
    /// The sample of the duel in progress, until it is won.
    std::optional<PKOperateQueue> nRecord;
    std::shared_ptr<IPKRandom> random;

    /// Binds the saved record and the design table and loads the recordings' name map.
    void Init();

    /// The opponent and the expected times for a duel; always with a recording (maybe empty).
    PKGameInfo getOfflinePkGame(const GameRecordRequest& request);
    /// The duel clock started on level text `levelId`: opens (or reuses) the sample.
    void recordGameStart(const std::string& levelId);
    /// The player cleared level text `levelId`: stores the open sample of that level.
    void recordGameWin(const std::string& levelId);
    /// Appends a sample, keeping the newest RecordMaxCount, and saves.
    void pushRecord(std::optional<PKOperateQueue> record);

    PKOperateQueue getTimeOutRecord(const std::string& levelId, float duration = 0);
    PKOperateQueue getSpaceOutRecord(const std::string& levelId, float duration = 0);
    PKOperateQueue getPaidRecord(const std::string& levelId, float duration = 0);
    PKOperateQueue getNoPaidRecord(const std::string& levelId, float duration = 0);

    /// The table time of level text `levelText` (first or further play); 0 when there is none.
    int64_t getConfigTimeCost(const std::string& levelText, bool first) const;
    /// A sample's time over its level's table time; none when that table time is 0.
    std::optional<float> getTimeCostRate(const PKOperateQueue& sample, bool first) const;
    /// The player's expected time T in seconds for level text `levelText`.
    float getTimeCost(const std::string& levelText, const GameRecordRequest& request) const;

    /// The percent chance P of a weaker opponent for `request`.
    static float WeakChance(const GameRecordRequest& request);
    /// `levelId` padded with zeros to four digits.
    static std::string LevelText(int levelId);

private:
    /// The level's duration × DefaultRatio, truncated; the duel length stands in for a bad duration.
    static float DefaultTime(float levelDataDuration);
};
