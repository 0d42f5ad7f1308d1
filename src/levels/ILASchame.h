// The grading-scheme interface of the difficulty manager, and its value bands.
#pragma once
#include <optional>
#include <string>

#include "core/event/BaseEventParams.h"
#include "data/records/LevelData.h"
#include "levels/LevelEventParams.h"

/// One scheme is active for the life of the process; it reads and writes the saved
/// `LevelAdjustData` afresh on every call.
class ILASchame {
public:
    virtual ~ILASchame() = default;

    virtual void Init() = 0;
    /// Grades the player from the record's summed play time.
    virtual void UserAbilityInit() = 0;
    virtual void UserDefaultAbilityInit() = 0;
    virtual void OnLevelStart(BaseEventParams* eventParams) = 0;
    virtual void OnLevelCompleted(const LevelCompletedEventParams& eventParams) = 0;
    virtual void OnLevelRevive(BaseEventParams* eventParams) = 0;
    virtual void OnLevelFailure(const LevelFailureEventParams& eventParams) = 0;
    virtual void OnLevelQuit(const LevelFailureEventParams& eventParams) = 0;
    /// One booster use; the payload may be absent.
    virtual void OnUseItem(BaseEventParams* eventParams) = 0;
    virtual void OnMatch(BaseEventParams* eventParams) = 0;
    /// The level scaled to the player; the same level again gives the cached one. None when the
    /// level file cannot be read.
    virtual std::optional<LevelData> LoadLevel(int lev) = 0;
    /// Easing steps the current level has received.
    virtual int GetEaseNum() = 0;
    virtual int GetAbilityGroup() = 0;
    virtual void LogMsg(const std::string& msg) = 0;
};
