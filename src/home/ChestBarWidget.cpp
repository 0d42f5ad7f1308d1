// ChestBarWidget: the chest bars' fill.
#include "home/ChestBarWidget.h"

void ChestBarWidget::updateInfo() {
    progress = CurrentProgress();
    SetFillAmount();
    if (anim) anim->Play(progress >= 1 ? "mainbox" : "boxidle", -1, 0);
}

void ChestBarWidget::SetFillAmount() {
    fillValue = 0.07f + 0.86f * progress;
    if (progressBar) progressBar->setFillAmount(fillValue);
}

Engine::Task<void> ChestBarWidget::PlayAnim(int from, int to) {
    const float start = RatioOf(from);
    const float target = RatioOf(to);
    progress = start;
    const float step = (target - start) / static_cast<float>(fillFrame);
    SetFillAmount();
    OnFillStart();
    // At most fillFrame + 1 steps: the bar ends one step past the target unless it fills first.
    for (int counter = 0; counter <= fillFrame && progress < 1; ++counter) {
        co_await Engine::NextFrame();
        progress += step;
        SetFillAmount();
    }
    fillDone = true;
}
