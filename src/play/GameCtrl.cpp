// The level controller.
#include "play/GameCtrl.h"

#include "core/SecurityUtil.h"
#include "core/TrackHelper.h"
#include "engine/Debug.h"

GameCtrl::GameCtrl() {
    // Reached through Instance at each read: the controller is replaced when the world is reset.
    TrackHelper::SetRunningLevelSource({
        .PlayingLevel = [] { return GameCtrl::Instance().PlayingLevel; },
        .Fingerprint = [] { return GameCtrl::Instance().calcMd5(); },
    });
}

std::string GameCtrl::calcMd5() const { return SecurityUtil::CalcMD5(std::to_string(PlayingLevel)); }

void GameCtrl::Init() { PlayingLevel = 0; }

void GameCtrl::startPuzzle() {
    ++startPuzzleCalls;
    Engine::Debug::Log("GameCtrl startPuzzle");
}
