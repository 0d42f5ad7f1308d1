// The star league (least form: what start-up and the clear screens need of it).
#pragma once

/// The league season's status.
enum class RankActivityStatus : int { None = 0, Go = 2, Result = 3 };

class RankLogic {
public:
    /// The season's status; the league sends "StatusChange" when it changes.
    RankActivityStatus CurrentStatus = RankActivityStatus::None;

    /// Nothing to prepare yet.
    void Init();
    /// The player takes part in the season: level 16 or above while the season runs.
    bool CheckPlayedRank() const;
};
