// The game's tunables: built-in constants and the getters of the remotely tuned values.
#pragma once
#include "shell/RemoteConfigParam.h"

class GameConfig {
public:
    /// Group of design tables and level maps loaded.
    static int TableGroup() { return RemoteConfigParam::GetInt("TableGroup", 0); }
};
