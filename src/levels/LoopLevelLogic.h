// The loop levels: which designed level file a level number beyond the last one replays.
#pragma once
#include <memory>

class LoopLevelData;

class LoopLevelLogic {
public:
    LoopLevelLogic() = default;

    std::shared_ptr<LoopLevelData> data;

    /// Binds `data` to the player's loop record.
    void Init();
    /// True when the player's level lies beyond the last designed level and there are pools.
    bool checkLoopLevelUnlock() const;
    /// The level file for `curLevel`; -1 when there are no pools.
    int getLevelIdInLoopLevel(int curLevel);
    /// One more pass past the last designed level (the record's loop index, saved).
    void addLoopIndex();

private:
    void InitData();
};
