// What both clear screens share: the won level and its stars, the league button, the streak bar, the
// continue and close paths, and the frame rate of 60 while shown.
#pragma once
#include "play/ctrl/LevelDialogs.h"
#include <functional>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "play/dialogs/DifficultDynamicUI.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine
class ScreenTemplate;

/// Opened by name after a win; the opener then fills `continueAction` and `closeAction`.
class LevelClearBaseUI : public DifficultDynamicUI, public ILevelClearDialog {
public:
    /// The plain screen has no video; `next` and `home` are its continue and close.
    void SetWays(std::function<void(int)> video, std::function<void()> next, std::function<void()> home) override {
        (void)video;
        continueAction = std::move(next);
        closeAction = std::move(home);
    }
    /// Star pictures; the first `GameCtrl::currentStar` are shown.
    std::vector<Engine::GameObject*> stars;
    /// "Level {0}" with the won level.
    std::vector<Engine::Text*> titleTexts;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* nextBtn = nullptr;
    /// On to the next level; called at most once per opening, then cleared.
    std::function<void()> continueAction;
    /// Home; called at most once per opening, then cleared.
    std::function<void()> closeAction;
    /// The league badge (may be absent).
    Engine::GameObject* rankWidget = nullptr;
    /// True from each showing until a button starts closing the screen: the league button and league
    /// status changes are honoured.
    bool checkOpenRank = false;
    Engine::Button* rankBtn = nullptr;
    /// The win-streak bar.
    Engine::GameObject* winContinuityGO = nullptr;

    void Init(BaseEventParams* data) override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;
    /// Binds the buttons, removing their earlier listeners first.
    virtual void addListeners();
    virtual void initView() = 0;

    void OnStatusChange(BaseEventParams* params);
    void checkOpenRankPageUI();
    void onCloseBtnClick();
    Engine::Task<void> onContinueBtnClick();
    Engine::Task<void> onRankBtnClick();
    /// The continue path: the star flight where there is one, 1 s more with the league button shown,
    /// then `continueAction`, frame rate 30 and close.
    Engine::Task<void> closeUI();

    /// The won level is 15 or higher (the player's level is already the next one) and the league runs.
    static bool checkUnlockShowRank();
    /// The streak bar shows once the player's level has passed the streak's unlock level.
    static bool showWinContinuity();

    /// Template parts of a clear screen. The dimmed panel with a background and a "Level {0}" title per
    /// badge, and the row of three stars.
    static Engine::GameObject* AddPanel(LevelClearBaseUI& ui, ScreenTemplate& t, float height, float titleY,
                                        float starsY);
    /// The league button with its badge beside the star row at `starsY`, and the streak strip.
    static void AddLeagueAndStreak(LevelClearBaseUI& ui, Engine::GameObject* panel, float starsY, float streakY);
    /// The continue button and the close button at the panel's top right.
    static void AddNextAndClose(LevelClearBaseUI& ui, Engine::GameObject* panel, Engine::Vector2 nextAt,
                                Engine::Vector2 nextSize, Engine::Vector2 closeAt);

protected:
    void Awake() override;
    void OnEnable() override;
    /// The won level's titles and stars.
    void ShowWonLevel();
    /// The league badge and button, and the streak bar.
    void ShowLeagueAndStreak();
    /// Run by the continue and close buttons as they start closing the screen.
    virtual void OnLeave() {}
    /// The part of the continue path before its league wait; done at once unless overridden.
    virtual Engine::Task<void> AwaitStarFlight();
    /// Binds `button` to `press`, dropping its earlier listeners; the screen may be gone by the tap.
    void Bind(Engine::Button* button, void (*press)(LevelClearBaseUI&));

private:
    /// Calls `action` once and clears it, sets the frame rate back to 30 and closes the screen.
    void EndWith(std::function<void()>& action);
};
