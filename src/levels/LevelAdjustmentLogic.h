// The difficulty manager (least form: the level source and the level signals).
#pragma once
#include <functional>
#include <optional>

#include "core/BaseEventParams.h"
#include "core/YarvEventManager.h"
#include "data/LevelData.h"

class LevelAdjustmentLogic {
public:
    /// Reads a level file with its random ids resolved; tests put their own levels here.
    static inline std::function<std::optional<LevelData>(int lev)> LevelSource;

    /// Level and booster signals heard.
    int handled = 0;
    /// Listens for the level and booster signals.
    void Init();
    void OnEvent(BaseEventParams*) { ++handled; }

    /// Level `lev` as it is to be played; it becomes the current level of the record (its real
    /// duration is the file's until grading exists). None when no valid file gives it.
    std::optional<LevelData> LoadLevel(int lev);
    /// The player's next level, through LoadLevel.
    std::optional<LevelData> GetCurLevelData();

    /// Reads a level file (LevelData.Load, then its random ids) unless LevelSource is set.
    static std::optional<LevelData> ReadLevel(int lev);
};
