// The clear screen with the star multiplier: a sweeping needle over multiplier zones and a rewarded video.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "engine/Task.h"
#include "play/DifficultDynamicUI.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
} // namespace Engine
namespace Tweening {
class Tweener;
}
class StarPopWidget;

/// Opened by name after a win; the opener then fills `rvAction`, `continueAction` and `closeAction`.
class LevelClearStarMultiUI : public DifficultDynamicUI {
public:
    std::vector<Engine::GameObject*> stars;
    std::vector<Engine::Text*> titleTexts;
    /// The star count, later the multiplied count.
    std::vector<Engine::Text*> starTexts;
    Engine::Text* multipleText = nullptr;
    /// The needle, value 0..1.
    Engine::Slider* slider = nullptr;
    /// The needle's track: its width maps the value to a position.
    Engine::RectTransform* sliderArea = nullptr;
    Engine::Button* rvBtn = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* nextBtn = nullptr;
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
    /// On to the next level; called at most once per opening, then cleared.
    std::function<void()> continueAction;
    /// Home; called at most once per opening, then cleared.
    std::function<void()> closeAction;
    /// Stars flying to the league badge (may be absent).
    StarPopWidget* starPop = nullptr;
    /// Stars per flown icon (kept for the template; nothing reads it).
    float starPerPopBox = 1;
    /// Flown stars still on their way.
    int starRankCountLeft = 0;
    /// The league badge (may be absent).
    Engine::GameObject* rankWidget = nullptr;
    bool checkOpenRank = false;
    Engine::Button* rankBtn = nullptr;
    Engine::GameObject* winContinuityGO = nullptr;

    void Init(BaseEventParams* data) override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;

    void initView();
    void OnStatusChange(BaseEventParams* params);
    void checkOpenRankPageUI();
    void sliderMoveAnim();
    void sliderMoveAnimToZero();
    void sliderMoveAnimToOne();
    void updateMultipleSelect();
    void stopAndSelectMultiple();
    void onSliderValueChange(float value);
    Engine::Task<void> onRVBtnClick();
    Engine::Task<void> onContinueBtnClick();
    void onCloseBtnClick();
    Engine::Task<void> onRankBtnClick();
    Engine::Task<void> closeUI();
    void popStarAnim();
    void popRankStarIndex(int index);

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PauseSlider();
    void SetStarTexts(int count);
};
