// Levels of a test's own for the difficulty manager.
#pragma once
#include <functional>
#include <optional>

#include "levels/ILevelSource.h"

namespace TestSupport {

struct LevelSourceFake : ILevelSource {
    std::function<std::optional<LevelData>(int)> read;
    std::optional<LevelData> Read(int lev) override { return read(lev); }

    /// Reads levels from `source` from now on; null goes back to the level files.
    static void Use(std::function<std::optional<LevelData>(int)> source) {
        static LevelSourceFake fake;
        fake.read = std::move(source);
        if (fake.read)
            LevelSource::Attach(&fake);
        else
            LevelSource::Detach(&fake);
    }
};

} // namespace TestSupport
