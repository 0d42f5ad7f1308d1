// The clear screen with the star multiplier: a sweeping needle over multiplier zones and a rewarded video.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Task.h"
#include "play/dialogs/LevelClearBaseUI.h"

namespace Engine {
class Button;
class RectTransform;
class Slider;
class Text;
} // namespace Engine
namespace Tweening {
class Tweener;
}
class StarPopWidget;

/// Opened by name after a win; the opener then fills `rvAction`, `continueAction` and `closeAction`.
class LevelClearStarMultiUI : public LevelClearBaseUI {
public:
    void SetWays(std::function<void(int)> video, std::function<void()> next, std::function<void()> home) override {
        rvAction = std::move(video);
        LevelClearBaseUI::SetWays(nullptr, std::move(next), std::move(home));
    }
    /// The star count, later the multiplied count.
    std::vector<Engine::Text*> starTexts;
    Engine::Text* multipleText = nullptr;
    /// The needle, value 0..1.
    Engine::Slider* slider = nullptr;
    /// The needle's track: its width maps the value to a position.
    Engine::RectTransform* sliderArea = nullptr;
    Engine::Button* rvBtn = nullptr;
    /// One child rectangle per multiplier zone, left to right.
    Engine::GameObject* rectRoot = nullptr;
    /// Right edge of each zone, rebuilt at each opening.
    std::vector<float> boundsList;
    /// Multiplier of each zone.
    std::vector<int> multipleList;
    std::shared_ptr<Tweening::Tweener> sliderTween;
    /// Multiplier under the needle; 0 until first picked.
    int extraMultiple = 0;
    /// Seconds of one needle sweep.
    float tweenTime = 1;
    /// Seconds of the star count-up after a video.
    float addTweenTime = 1;
    /// Extra wait after the count-up.
    float delayTime = 0.6f;
    /// Gets the multiplier after a watched video; filled by the opener.
    std::function<void(int)> rvAction;
    /// Stars flying to the league badge (may be absent).
    StarPopWidget* starPop = nullptr;
    /// Stars per flown icon (kept for the template; nothing reads it).
    float starPerPopBox = 1;
    /// Flown stars still on their way.
    int starRankCountLeft = 0;

    void addListeners() override;
    void initView() override;
    void sliderMoveAnim();
    void sliderMoveAnimToZero();
    void sliderMoveAnimToOne();
    void updateMultipleSelect();
    void stopAndSelectMultiple();
    void onSliderValueChange(float value);
    Engine::Task<void> onRVBtnClick();
    void popStarAnim();
    void popRankStarIndex(int index);

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Leaving by a button stops the needle.
    void OnLeave() override;
    /// The star flight to the league badge, waiting for its last star.
    Engine::Task<void> AwaitStarFlight() override;

private:
    void PauseSlider();
    /// Tweens the needle to `end` over `duration`, then runs `next`.
    void Sweep(float end, float duration, void (LevelClearStarMultiUI::*next)());
    void SetStarTexts(int count);
};
