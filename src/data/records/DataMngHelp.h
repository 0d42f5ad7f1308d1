// The first-open defaults: starting coins and boosters, the first access time and the new-player report.
#pragma once

class DataMngHelp {
public:
    DataMngHelp() = delete;

    /// True when this start is the first open (the defaults were applied now).
    static bool SetDefault();
    /// Applies the defaults once per installation: only while the player record was never opened.
    /// Needs the design tables (the starting coins pass through the payer multiplier).
    static bool SetFirstOpenDefault();
    static void SetPlayerDataDefault();
    static void SetOtherDataDefault();
};
