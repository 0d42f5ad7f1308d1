// Reads the opponents' recorded games from the level bundle ("PKRecords"), through the name map
// from recording keys to file names.
#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/net/PKOperateQueue.h"

class OfflinePKRecordReader {
public:
    static inline const std::string RecordsKey = "PKRecords";
    static inline const std::string LevelMapKey = "levelConfig.json";
    /// Recording key to file name; unset until `init`, and left unset without a map file.
    static inline std::optional<std::map<std::string, std::string>> levelsMap;

    // A recording travels in downloaded level data, so what it holds is bounded when read.
    static constexpr size_t MaxOperations = 1000;
    static constexpr size_t MaxMapEntries = 4 * 9999;
    /// Toys of one kind a hint or a revive moves, and kinds one revive takes.
    static constexpr int MaxPayloadCount = 3;
    static constexpr int MaxRevivePairs = 3;
    /// Times are capped at this many times the level's duration.
    static constexpr int MaxTimeFactor = 10;

    /// Loads the name map from the opened level bundle; a missing or bad map leaves it unset.
    static void init();
    /// The recording of level text `levelId` ("0012") and `type`; on any error, after one error
    /// line, an empty queue with that `levelId`. `durationSeconds` bounds its times.
    static PKOperateQueue ReadRecord(const std::string& levelId, GameRecordResult type, float durationSeconds = 0);
    /// The decoded text of the recording ("" when its file is missing); throws on other errors and
    /// for a level text other than 0001 to 9999.
    static std::string ReadRecordString(const std::string& levelId, GameRecordResult type);
    static nlohmann::json ReadRecordJObject(const std::string& levelId, GameRecordResult type);

    /// "PKRecord_{levelId}_{type}".
    static std::string RecordKey(const std::string& levelId, GameRecordResult type);
    /// The file name a key reads (no extension): the mapped name when it is a plain file name,
    /// else, after a warning, the key itself. Throws without a map.
    static std::string RecordFileName(const std::string& key);
    /// The recording of a parsed file: the queue's own fields must be sound (else it throws),
    /// operations that are not are dropped with a warning each.
    static PKOperateQueue ParseRecord(const nlohmann::json& json, float durationSeconds);
    /// Why an operation's payload does not suit its kind, or "".
    static std::string CheckPayload(EPKOprate operate, const std::string& toyId);

    static void Reset() { levelsMap.reset(); }
};
