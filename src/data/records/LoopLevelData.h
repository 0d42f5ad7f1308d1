// The loop levels' saved record: which pass over the loop pools the player is on.
#pragma once
#include <string>

#include "core/storage/Storage.h"

class LoopLevelData : public Orvane::Data::Storage {
public:
    int Version = 1;
    int loopIndex = 0;
    int times = 0;

    /// One more pass past the last designed level; saves.
    void addLoopIndex();

    std::string GetName() const override { return "LoopLevelData"; }
    ORVANE_STORAGE(LoopLevelData, Version, loopIndex, times)
};
