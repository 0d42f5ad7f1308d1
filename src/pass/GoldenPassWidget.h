// The home screen's battle-pass icon: countdown, claimable-rewards badge, progress bar and the
// after-level collect sequence.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/IconWidget.h"
#include "pass/GActivity.h"
#include "pass/GoldenPassFillBar.h"

class GoldenPassWidget : public IconWidget {
public:
    Engine::Ref<Engine::Text> time;
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<GoldenPassFillBar> fillBar;
    /// The collect sequence is not running; taps are ignored while false.
    bool isAnimFinished = true;
    Engine::Ref<Engine::GameObject> redDot;
    Engine::Ref<Engine::Text> redDotText;
    /// Judge visibility for the level just cleared.
    bool isLevelClear = false;

    /// Unlocked for the level and the season in Go or Result.
    bool checkActive() override;
    void setView() override;
    void initFillBar();
    void setCountdownText();
    void setRedPoint();
    void setFill();
    void setBonusProgressFill(int bonus);
    /// The progress screen has closed.
    void afterProgressUI();
    void onBtnClick();
    /// The after-level collect sequence; `collectAnimAction` flies the level's points to the bar.
    /// Sets `isAnimFinished` when done.
    Engine::Task<void> collectAnim(std::function<Engine::Task<void>(int)> collectAnimAction);

    /// The countdown text: days and hours from a day on, else hours (when any), minutes and
    /// seconds; a leading space below an hour and above a day.
    static std::string CountdownText(int seconds);
    /// Builds the icon's tree in `slot` (its child "FillIcon", when present, becomes the bar's icon).
    static GoldenPassWidget* AddTo(Engine::GameObject* slot);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void stopTimer() { ++timerRun_; }
    /// The per-second countdown, in game time; a new run ends the one before.
    Engine::Task<void> tick(int run);
    int timerRun_ = 0;
    /// The activity subscribed to (the logic re-creates its activity on a restart).
    GActivity* watched_ = nullptr;
    GActivityListeners::Token token_ = 0;
};
