// The battle pass's progress bar: the points toward the next step or bank payment, its fills and
// the double-points countdown. Shown by the home icon and the progress screen.
#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class GoldenPassLogic;

class GoldenPassFillBar : public Engine::Component {
public:
    /// Its width shows the fill.
    Engine::Ref<Engine::RectTransform> fillMask;
    /// Frames of one fill animation.
    float fillFrame = 15;
    /// Mask width of a full bar.
    float fillmax = 338;
    /// The fill's shape over the time 0..1; linear when none.
    std::function<float(float)> fillCurve;
    Engine::Ref<Engine::Text> fillText;
    Engine::Ref<Engine::GameObject> stepNode;
    Engine::Ref<Engine::Text> stepText;
    Engine::Ref<Engine::GameObject> bonusBankNode;
    Engine::Ref<Engine::Text> bonusCash;
    /// The full-bar effect; may be absent.
    Engine::Ref<Engine::GameObject> anim;
    /// The season's pass toy; also where the home collect flight lands.
    Engine::Ref<Engine::Image> iconImg;
    Engine::Ref<Engine::Text> scoreDoubleTime;
    Engine::Ref<Engine::GameObject> doubleTimeNode;
    Engine::Ref<Engine::GameObject> doubleNode;
    /// Told the coins that entered the bank when a bank fill completes; may be none.
    std::function<void(int)> onFilledAction;

    /// The pass toy's portrait, then the double-points countdown.
    void Init();
    /// Init, then the shown progress towards the next step (or the bank) of `logic`.
    void InitShown(const GoldenPassLogic& logic);
    void SetWeeklyCountdownText();
    void setStepText(int step);
    void setBonusBank();
    /// "{score}/{max}" (each toward zero) and the mask at score / max of `fillmax`.
    void setProgressFill(float score, float max);
    void setProgressFillFinish();
    /// The animated fill from the level-start values to the record's.
    Engine::Task<void> doFillAnim();
    /// The fill without animation (the progress screen's).
    Engine::Task<void> DoFill();
    void FillWithOutAnim(bool isBonus, int stepMax, bool showAnim);
    /// One animated fill from f to t of max; ends at t once the curve's time reaches 1.
    Engine::Task<void> fillAnim(float f, float t, float max, bool isBonus, int stepMax);

    /// Builds the bar's tree under `parent` (`icon` becomes the pass toy's picture when given).
    static GoldenPassFillBar* AddTo(Engine::GameObject* parent, Engine::GameObject* icon = nullptr);

protected:
    void OnEnable() override;

private:
    /// The full bar: the label of what comes next, the effect, the bank's callback.
    void onFilled(bool isBonus, int stepMax);
};
