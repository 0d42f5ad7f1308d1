// The home page (least form: its level, its play button and the play decision).
#pragma once
#include <functional>

#include "engine/Component.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

class MainPage : public Engine::Component {
public:
    /// Runs first when the level starts (the home screen closes); filled by the home screen.
    std::function<void()> startGame;
    Engine::Text* levelText = nullptr;
    Engine::Button* playBtn = nullptr;
    bool canClick = true;

    /// Shows the player's level and takes taps again each time the page shows.
    void OnEnable() override;
    /// With a life (or unlimited lives) the play decision; without one the lives dialog.
    void onPlayBtnClick();

    /// Starts at once while the add-time booster is locked on a normal level; else opens the
    /// level-start dialog, which starts the level from its play button.
    void checkLevelStartUI();
    /// The page's own start, then the level controller's.
    void onStartGameAction();
};
