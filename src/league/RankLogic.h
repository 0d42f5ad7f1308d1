// The star league (least form: what start-up and the level's win need of it).
#pragma once
#include "engine/Task.h"

class RankLogic {
public:
    /// Nothing to prepare yet.
    void Init();
    /// Adds `score` to the saved league score while the player takes part in a season; no season
    /// runs in this build, so nothing is added.
    void RankAddGameScoreLocal(int score);
    /// Uploads the league score; with no season there is nothing to send.
    Engine::Task<void> C2SActivityUpdateScore();
    /// The player takes part in the current season.
    bool IsTakingPart() const { return false; }
};
