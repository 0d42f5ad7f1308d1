// The win-streak bar's segmented fill with its "{0}/3" text, set at once or filled over time.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine
namespace Tweening {
class Tweener;
}

/// Sits on the bar's rectangle; the bar's width is the width of that rectangle.
class SteakProgressBar : public Engine::Component {
public:
    /// The fill; its horizontal size is the filled width.
    Engine::RectTransform* fill = nullptr;
    /// "{0}/3" (may be absent).
    Engine::Text* text = nullptr;
    /// Segment marks left to right; a mark's anchored x is the fill width at that mark.
    std::vector<Engine::RectTransform*> seperatorList;
    /// Seconds of an animated fill.
    float fillTime = 0.5f;
    /// Filled width / bar width after the last fill.
    float fPercent = 0;
    /// Segment index of `fPercent`.
    int fIndex = 0;
    /// Called with `fIndex` when it changes, and on the first fill after the bar became active.
    std::function<void(int)> fillSeperatorAction;
    bool isInited = false;
    /// Ticks "progress_bar_fill" during animated fills.
    bool canPlaySound = false;

    void fillPercent(float p);
    void fillWidth(float w);
    void setFillWidth(float w);
    void fillSeperatorIndex(int i);
    int computeSeperatorIndex() const;
    void setFillBarValue();

    /// The animated twins: frame-stepped routines for the caller to start.
    Engine::Routine fillSeperatorIndexAnim(int i);
    Engine::Routine fillPercentAnim(float p);
    Engine::Routine fillWidthAnim(float w);
    Engine::Routine animFillWidth(float w);
    /// Stops the fill tween of a routine that was stopped.
    void StopFill();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    float BarWidth() const;
    float FillWidth() const;
    /// The fill width of segment index `i` (empty, a mark, or full).
    float SeperatorWidth(int i) const;
    std::shared_ptr<Tweening::Tweener> fillTween_;
};
