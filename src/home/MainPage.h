// The home page (least form: its level, its play button and the play decision).
#pragma once
#include <functional>

#include "engine/Component.h"

#include "core/track/TrackEvent.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

class MainPage : public Engine::Component {
public:
    /// Runs first when the level starts (the home screen closes); filled by the home screen.
    std::function<void()> startGame;
    Engine::Text* levelText = nullptr;
    Engine::Button* playBtn = nullptr;
    bool canClick = true;
    /// The cross-promotion slot, hidden until a promotion fills it.
    Engine::GameObject* BlockAdWidget = nullptr;
    bool isRegisterCrossPromotionUpdateServerInfoFinished = false;

    /// Shows the player's level, takes taps again and asks for a promotion each time the page shows.
    void OnEnable() override;
    /// Stops waiting for the promotion service.
    void OnDisable() override;
    /// From the promotion start level on, fills the slot, or waits for the service to be ready.
    void ShowBlockAd();
    void OnCrossPromotionUpdateServerInfoFinished(const Orvane::Track::TrackEvent& e);
    /// With a life (or unlimited lives) the play decision; without one the lives dialog.
    void onPlayBtnClick();

    /// Starts at once while the add-time booster is locked on a normal level; else opens the
    /// level-start dialog, which starts the level from its play button.
    void checkLevelStartUI();
    /// The page's own start, then the level controller's.
    void onStartGameAction();
};
