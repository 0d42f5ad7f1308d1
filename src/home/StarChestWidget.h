// The star-chest bar of the home page: stars held of the current star chest's price, and the "+n" pop.
#pragma once
#include "engine/ui/Text.h"
#include "home/ChestBarWidget.h"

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
};
