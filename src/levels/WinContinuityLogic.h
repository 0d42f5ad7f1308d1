// The win streak: level 0 to 3 from level 25 on, its level-start reward toys and its pending change.
#pragma once
#include <optional>

#include "core/event/BaseEventParams.h"

class WinContinuityChangedEventParams : public BaseEventParams {
public:
    int from = 0;
    int to = 0;
};

/// The streak level is saved in the player record; the pending change for the streak bar lives in
/// memory only.
class WinContinuityLogic {
public:
    WinContinuityLogic() = default;
    ~WinContinuityLogic();
    WinContinuityLogic(const WinContinuityLogic&) = delete;
    WinContinuityLogic& operator=(const WinContinuityLogic&) = delete;

    std::optional<WinContinuityChangedEventParams> changedEventParams;
    /// Level signals heard (whatever their payload).
    int handled = 0;

    /// Listens to the level events; registered after the difficulty manager, so that it handles a
    /// win with the streak level of the level just played.
    void Init();
    void RegisterEvents();

    bool IsUnlock() const;
    int GetCurWinContinuityLevel() const { return CurWinContinuityLevel(); }
    /// The saved streak level, for readers without the logic object.
    static int CurWinContinuityLevel();
    int GetCurWCLevel_LightningRewardCount() const;
    int GetCurWCLevel_ClockRewardCount() const;
    /// The information screen is due: the player has just reached the unlock level.
    bool IsNeedPopUp() const;
    void SetPoped();

    const WinContinuityChangedEventParams* GetChangedEventParams() const;
    void EatChangedEvent();
    void SetChangedEventParams(const WinContinuityChangedEventParams& e);

    void OnGameWin(BaseEventParams* params);
    void OnGameLose(BaseEventParams* params);

private:
    void UnregisterEvents();
    bool registered_ = false;
};
