// The in-level top bar: level number, countdown, combo gauge, freeze markers, goal cards and stars.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
class Text;
} // namespace Engine
class GameGoalView;
class StarCollectWidget;

/// Shows only what the in-level screen hands it.
class GroundTopView : public Engine::Component {
public:
    Engine::Image* bg = nullptr;
    std::vector<std::shared_ptr<Engine::Sprite>> bgSpriteList;
    Engine::Text* levelText = nullptr;
    Engine::Text* timeText = nullptr;
    /// A second countdown and its button; hidden at initView and never shown.
    Engine::Text* realTimeText = nullptr;
    Engine::Button* realTimeBtn = nullptr;
    Engine::Text* starText = nullptr;
    /// Countdown text colour and its shadows' colour: index 0 normal, 1 warning.
    std::vector<Engine::Color> textColor;
    std::vector<Engine::Color> effectColor;
    Engine::GameObject* timeFreezeNode = nullptr;
    Engine::GameObject* comboFreezeNode = nullptr;
    /// The combo gauge (fill 0 to 1).
    Engine::Image* progressBar = nullptr;
    Engine::Text* comboText = nullptr;
    StarCollectWidget* collectWidget = nullptr;
    GameGoalView* goalView = nullptr;
    Engine::ParticleSystem* timeParticle = nullptr;
    Engine::GameObject* timeIcon = nullptr;
    /// While set the countdown keeps its text (the clock-bonus animation writes it meanwhile).
    bool pauseTimeCount = false;

    void initView();
    void updateTime(const std::string& countdown, bool isWarning);
    void SetTimeCount(const std::string& countdown);
    /// The real-time countdown is never shown.
    void updateRealTime(const std::string& countdown);
    void updateLevel(int level);
    void updateCombo(int count);
    void updateComboCountdown(float fill);
    void PauseTimeCount() { pauseTimeCount = true; }
    void ResumeTimeCount() { pauseTimeCount = false; }
    void setFreezeNode(bool isFreeze);
    /// The star text and the star counter.
    void updateStar(int count);
    void clearView();

    /// The bar's nodes under `parent` (the in-level screen's template).
    static GroundTopView* Build(Engine::GameObject* parent);
};
