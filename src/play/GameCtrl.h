// The level controller: the level being played and its fingerprint.
#pragma once
#include <string>

#include "engine/Singleton.h"

/// Created on first use and kept for the process.
class GameCtrl : public Engine::Singleton<GameCtrl> {
public:
    /// Makes the playing level readable by the tracking helper.
    GameCtrl();

    /// The number of the level being played; set when a level starts, 0 before any level started.
    int PlayingLevel = 0;

    /// Resets the state of a level run.
    void Init();
    /// Starts the player's current level. Until level play exists it only counts the request.
    void startPuzzle();
    int startPuzzleCalls = 0;

    /// The lower-case hexadecimal MD5 of PlayingLevel's decimal text.
    std::string calcMd5() const;
};
