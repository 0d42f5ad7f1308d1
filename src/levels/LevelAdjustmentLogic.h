// The difficulty manager: the only source of playable levels, scaled by the active grading scheme,
// which hears the level events through it.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "data/records/LevelData.h"
#include "levels/ILASchame.h"
#include "levels/LoopLevelLogic.h"

/// One per process, the logic owner's member; it keeps no copy of the records.
class LevelAdjustmentLogic {
public:
    LevelAdjustmentLogic() = default;
    ~LevelAdjustmentLogic();
    LevelAdjustmentLogic(const LevelAdjustmentLogic&) = delete;
    LevelAdjustmentLogic& operator=(const LevelAdjustmentLogic&) = delete;

    /// Level and booster signals heard (whatever their payload).
    int handled = 0;
    /// The active scheme, chosen once by InitData.
    std::unique_ptr<ILASchame> currentSchame;

    /// Registers the level events (before the win streak does), picks the scheme, logs the switches.
    void Init();
    void RegisterEvents();
    void InitData();
    void LogConfig();
    void LogMsg(const std::string& msg);

    std::optional<LevelData> LoadLevel(int lev);
    /// The player's next level, through LoadLevel.
    std::optional<LevelData> GetCurLevelData();
    int EaseNum();
    int GetAbilityGroup();
    /// The designed level whose table rows describe `lev`.
    static int GetRealLevelID(int lev);
    /// The current level's expected stars (minus one when the remote switch says so, not below 0).
    static int GetCurLevelPrePerformanceScore(int level);
    /// Clears the grading window's sums and grades the player through the scheme; saves.
    void UserAbilityInit();
    /// Scales a goal (`type` 0) or board (`type` 1) list's counts by `multiplier` in whole
    /// triples, never below `atLast` in all, never reducing special toys or goal entries of
    /// `atLast` or less. Growth goes to random entries; a reduction that can take nothing stops.
    static std::vector<LevelItem> ItemArrMultiple(std::vector<LevelItem>& arr, float multiplier, int atLast, int type);
    void LogTimeRecord();

    /// Reads a level file (LevelData.Load, then its random ids) unless a LevelSource is attached.
    static std::optional<LevelData> ReadLevel(int lev);
    /// The test-speed switch: scales the level's time, goals and board by the tuning multipliers.
    static void ApplyTestPlaySpeed(LevelData& level);

    void OnLevelCompleted(BaseEventParams* params);
    void OnLevelFailure(BaseEventParams* params);
    void OnLevelQuit(BaseEventParams* params);
    void OnUseItem(BaseEventParams* params);

private:
    void UnregisterEvents();
    bool registered_ = false;
};
