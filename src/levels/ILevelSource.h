// Where the difficulty manager reads its levels; tests attach levels of their own.
#pragma once
#include <optional>

#include "core/util/SeamLink.h"
#include "data/records/LevelData.h"

class ILevelSource {
public:
    virtual ~ILevelSource() = default;
    /// The level with its random ids resolved; none when it cannot be read.
    virtual std::optional<LevelData> Read(int lev) = 0;
};

/// With none attached the level files are read (LevelData::Load, then the random ids).
using LevelSource = SeamLink<ILevelSource>;
