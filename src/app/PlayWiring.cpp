// PlayWiring: the board's hooks.
#include "app/PlayWiring.h"

#include "board/BoardHooks.h"
#include "play/ctrl/GameCtrl.h"

namespace App {
namespace {

void InstallBoardHooks() {
    BoardHooks::isGaming = [] { return GameCtrl::Instance().isGaming; };
    BoardHooks::isGamingTouch = [] { return GameCtrl::Instance().isGamingTouch; };
    BoardHooks::setGamingTouch = [](bool on) { GameCtrl::Instance().isGamingTouch = on; };
}

} // namespace

void PlayWiring::Install() {
    InstallBoardHooks();
}

} // namespace App
