// The versus event (least form: what start-up, the activity scheduler and the duel need of it).
#pragma once
#include <string>

#include "pass/IVersusActivityInfo.h"
#include "versus/IPKDuelSides.h"

class PKActivityLogic : public IVersusActivityInfo, public IPKVersusEvent {
public:
    /// Nothing to prepare yet.
    void Init();
    /// No versus windows yet: always false.
    Engine::Task<bool> GetActivityInfo() override;

    // The duel's hand-over and entry, least forms.
    void UpdateGameScore(bool win, PKRankUIOpenParams& params) override;
    bool CanUseFreeEntryChance() override { return false; }
    void UseFreeEntryChance() override {}
    bool isActive(int /*index*/) override { return false; }
    bool isGo() { return false; }
    bool HasJoinedRank() override { return false; }
    int WinningStreakLevel() override { return 0; }
    void LogMsg(const std::string& text) override;
    void ApplicationInterrupt() {}
    void ApplicationResume() {}
    bool CheckHasQuit() { return false; }
    int GetVictoryScore() const { return 0; }
    void ShowActivityUI() {}
    void ShowRankUI() {}
};
