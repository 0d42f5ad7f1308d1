// The streak bar's fill: widths, the segment index and its text, and the frame-stepped fills.
#include "play/dialogs/SteakProgressBar.h"

#include <algorithm>
#include <cmath>

#include "core/util/AudioMng.h"
#include "core/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

// Sets the width of the streak bar's fill and derives the percentage and segment index from it.
// The fills, static or animated, end in setFillWidth, which resizes, recomputes and reports a
// changed index. In an animated fill a tween moves the width while the routine keeps time, plays
// the ticks and sets the exact end value.
float SteakProgressBar::BarWidth() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->rect().width : 0;
}

float SteakProgressBar::FillWidth() const { return fill ? fill->rect().width : 0; }

void SteakProgressBar::OnEnable() { isInited = false; }

void SteakProgressBar::OnDestroy() { StopFill(); }

void SteakProgressBar::fillPercent(float p) { fillWidth(BarWidth() * p); }

void SteakProgressBar::fillWidth(float w) { setFillWidth(std::clamp(w, 0.0f, BarWidth())); }

// Takes the width as given; fillWidth and fillWidthAnim clamp before it.
void SteakProgressBar::setFillWidth(float w) {
    if (fill) fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
    // Read before setFillBarValue, while fPercent still belongs to the previous fill; afterwards
    // old and new would be equal.
    int old = computeSeperatorIndex();
    setFillBarValue();
    if (fillSeperatorAction && (old != fIndex || !isInited)) fillSeperatorAction(fIndex);
    isInited = true;
}

// Index 0 is empty, 1 up to the number of marks is that mark's x, and anything above is the full
// bar: with two marks, 3 means full.
float SteakProgressBar::SeperatorWidth(int i) const {
    int marks = static_cast<int>(seperatorList.size());
    if (i <= 0) return 0;
    if (i > marks) return BarWidth();
    RectTransform* mark = seperatorList[static_cast<size_t>(i - 1)];
    return mark ? mark->anchoredPosition().x : 0;
}

void SteakProgressBar::fillSeperatorIndex(int i) {
    int marks = static_cast<int>(seperatorList.size());
    if (i <= 0)
        fillPercent(0);
    else if (i > marks)
        fillPercent(1);
    else
        fillWidth(SeperatorWidth(i));
}

int SteakProgressBar::computeSeperatorIndex() const {
    // The index is the nearest segment, not the last one passed: with two marks, 0.4 gives 1.2 and
    // so 1, while 0.6 gives 1.8 and so 2.
    if (seperatorList.empty()) return 0;
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint(fPercent * static_cast<float>(seperatorList.size() + 1)));
}

void SteakProgressBar::setFillBarValue() {
    float bar = BarWidth();
    fPercent = bar > 0 ? FillWidth() / bar : 0;
    fIndex = computeSeperatorIndex();
}

// The twins hand back the one routine that does the fill, so stopping it stops the whole fill.
Routine SteakProgressBar::fillSeperatorIndexAnim(int i) { return fillWidthAnim(SeperatorWidth(i)); }

Routine SteakProgressBar::fillPercentAnim(float p) { return fillWidthAnim(BarWidth() * p); }

Routine SteakProgressBar::fillWidthAnim(float w) { return animFillWidth(std::clamp(w, 0.0f, BarWidth())); }

Routine SteakProgressBar::animFillWidth(float w) {
    float start = FillWidth();
    // The width stays the same, but a first fill after enabling reports its index here, before the
    // tween moves.
    setFillWidth(start);
    StopFill();
    Ref<SteakProgressBar> self(this);
    fillTween_ = Tweening::Tweens::To(std::function<float()>([start] { return start; }),
                                      std::function<void(float)>([self](float v) {
                                          if (self) self->setFillWidth(v);
                                      }),
                                      w, fillTime);
    // Lets the tween end when the bar is gone, even if the routine never reaches StopFill.
    fillTween_->SetLifeCheck([self] { return static_cast<bool>(self); });
    if (canPlaySound) {
        float remaining = fillTime;
        // Ticks every 0.05 s and then waits for the rest, so sound does not lengthen the fill:
        // 0.12 s ticks at 0 and 0.05, then at 0.10 waits the last 0.02.
        while (0.05f < remaining) {
            AudioMng::Instance().PlaySound("progress_bar_fill", 0.02f);
            remaining -= 0.05f;
            co_yield WaitForSeconds(0.05);
        }
        co_yield WaitForSeconds(remaining);
    } else {
        co_yield WaitForSeconds(fillTime);
    }
    // Routine and tween need not finish in the same frame, so the target is written here once
    // more.
    setFillWidth(w);
    co_yield nullptr;
}

void SteakProgressBar::StopFill() {
    if (fillTween_) fillTween_->Kill();
    fillTween_.reset();
}
