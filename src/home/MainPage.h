// The home page's play decision (least form: what the level-start dialog needs of it).
#pragma once
#include <functional>

#include "engine/Component.h"

class MainPage : public Engine::Component {
public:
    /// Runs first when the level starts (the home screen closes); filled by the home screen.
    std::function<void()> startGame;

    /// Starts at once while the add-time booster is locked on a normal level; else opens the
    /// level-start dialog, which starts the level from its play button.
    void checkLevelStartUI();
    /// The page's own start, then the level controller's.
    void onStartGameAction();
};
