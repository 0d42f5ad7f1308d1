// The home page's chest bars: the level chest (levels cleared of 10) and the star chest (stars of
// the current star chest's price), each with its fill, its fill animation and its chest picture.
#pragma once
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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
    /// The sound a fill animation starts with; none for the base.
    virtual const char* FillStartSound() const { return nullptr; }

    void OnEnable() override { fillDone = false; }
};

/// The level-chest bar.
class ChapterChestWidget : public Engine::Cloneable<ChapterChestWidget, ChestBarWidget> {
public:
    /// (v - ChapterGotLevel) / 10, or 1 from ChapterGotLevel + 10 on.
    float RatioOf(int levelsCleared) const override;
    /// (Level - 1 - ChapterGotLevel) / 10; 1 or more when the chest is due.
    float CurrentProgress() const override;
};

/// The star-chest bar, with the "+n" pop.
class StarChestWidget : public Engine::Cloneable<StarChestWidget, ChestBarWidget> {
public:
    /// The "+n" pop, with the state "collect".
    Engine::Ref<Engine::Animator> collectAnim;
    Engine::Ref<Engine::Text> collectCount;

    /// Shows "+{to - from}" and plays "collect"; completes when it has played out.
    Engine::Task<void> PlayCollect(int from, int to);

    /// stars / the current row's ProgressLimit, or 1 from that limit on.
    float RatioOf(int stars) const override;
    /// StarCount / the current row's ProgressLimit.
    float CurrentProgress() const override;

protected:
    const char* FillStartSound() const override { return "booster_appear"; }
};
