// The star league (least form: what start-up, the clear screens and the level's win need of it).
#pragma once
#include "engine/Task.h"
#include "play/ctrl/LevelServices.h"

/// The league season's status.
enum class RankActivityStatus : int { None = 0, Go = 2, Result = 3 };

/// The level controller's league (ILevelLeague) once the logic owner attaches it.
class RankLogic : public ILevelLeague {
public:
    void AddLevelScore(int score) override { RankAddGameScoreLocal(score); }
    /// Not awaited.
    void UploadLevelScore() override { C2SActivityUpdateScore().Forget(); }
    /// The season's status; the league sends "StatusChange" when it changes.
    RankActivityStatus CurrentStatus = RankActivityStatus::None;

    /// Nothing to prepare yet.
    void Init();
    /// The player takes part in the season: level 16 or above while the season runs.
    bool CheckPlayedRank() const;
    /// Adds `score` to the saved league score while the player takes part in a season; no season
    /// runs in this build, so nothing is added.
    void RankAddGameScoreLocal(int score);
    /// Uploads the league score; with no season there is nothing to send.
    Engine::Task<void> C2SActivityUpdateScore();
};
