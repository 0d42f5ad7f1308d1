// What the two chest bars of the home page share: the fill and the frame-by-frame fill animation.
#pragma once
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"

class ChestBarWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Image> progressBar;
    /// The chest picture: "boxidle" while not due, "mainbox" when due.
    Engine::Ref<Engine::Animator> anim;
    int fillFrame = 15;
    /// The fill ratio shown; 1 = full.
    float progress = 0;
    /// False from the moment the widget is enabled until a fill animation ends.
    bool fillDone = false;
    /// The fill last set, 0.07 + 0.86 x progress (the image itself stops at 1).
    float fillValue = 0;

    void init() { updateInfo(); }
    /// Recomputes `progress` from the records, sets the fill and plays the chest picture's state.
    void updateInfo();
    void SetFillAmount();
    /// Animates the bar from the ratio of `from` to the ratio of `to`, one step a frame; sets `fillDone`.
    Engine::Task<void> PlayAnim(int from, int to);

    /// The ratio the bar shows for a value of its count (levels cleared, stars).
    virtual float RatioOf(int value) const = 0;
    /// The ratio of the records as they stand.
    virtual float CurrentProgress() const = 0;

protected:
    void OnEnable() override { fillDone = false; }
    /// Played when a fill animation starts.
    virtual void OnFillStart() {}
};
