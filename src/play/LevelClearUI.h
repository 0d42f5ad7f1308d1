// The plain clear screen: the won level, its stars, the time left, the league button and the streak bar.
#pragma once
#include <functional>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "engine/Task.h"
#include "play/DifficultDynamicUI.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

/// Opened by name after a win; the opener then fills `continueAction` and `closeAction`.
class LevelClearUI : public DifficultDynamicUI {
public:
    std::vector<Engine::GameObject*> stars;
    std::vector<Engine::Text*> titleTexts;
    std::vector<Engine::Text*> leftTimeTexts;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* nextBtn = nullptr;
    /// On to the next level; called at most once per opening, then cleared.
    std::function<void()> continueAction;
    /// Home; called at most once per opening, then cleared.
    std::function<void()> closeAction;
    /// The league badge (may be absent).
    Engine::GameObject* rankWidget = nullptr;
    /// The league button and league status changes are honoured.
    bool checkOpenRank = false;
    Engine::Button* rankBtn = nullptr;
    /// The win-streak bar.
    Engine::GameObject* winContinuityGO = nullptr;
    /// Streak step of the replay key.
    int idx = 0;

    void Init(BaseEventParams* data) override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;
    virtual void addListeners();

    void initView();
    void OnStatusChange(BaseEventParams* params);
    void checkOpenRankPageUI();
    void onCloseBtnClick();
    Engine::Task<void> onContinueBtnClick();
    Engine::Task<void> onRankBtnClick();
    Engine::Task<void> closeUI();

    /// The won level is 15 or higher (the player's level is already the next one) and the league runs.
    static bool checkUnlockShowRank();
    /// The streak bar shows once the player's level has passed the streak's unlock level.
    static bool showWinContinuity();

    static void RegisterTemplate();
    /// The badge variants of a clear screen's panel: a background and a "Level {0}" title each.
    static void AddBadgeArt(DifficultDynamicUI& ui, std::vector<Engine::Text*>& titles, Engine::GameObject* panel,
                            float height, float titleY);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Debug builds only: key Q replays the streak bar with the next streak change.
    void Update() override;

private:
    Engine::Task<void> ReplayWinContinuity();
};
