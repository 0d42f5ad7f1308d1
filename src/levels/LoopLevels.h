// "loopLevel.txt": the pools of level files replayed beyond the last designed level.
#pragma once
#include <map>
#include <vector>

#include "core/storage/JsonField.h"

struct LoopLevels {
    std::map<int, std::vector<int>> loopLevelsMap;

    /// A pool that large is refused: the file can be downloaded.
    static constexpr size_t MaxPoolSize = 10000;
    /// Periods counted by inclusion and exclusion: 2^keys subsets.
    static constexpr size_t MaxPools = 16;

    ORVANE_JSON_FIELDS(LoopLevels, loopLevelsMap)
};
