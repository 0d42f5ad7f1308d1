// AnimationEventsTrigger: actions by index.
#include "ui/AnimationEventsTrigger.h"

// With three actions, indices 0 to 2 run theirs, while -1 and 3 do nothing. An empty slot is
// skipped too, since calling an empty std::function throws.
void AnimationEventsTrigger::OnAnimationEventByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(listAction.size())) return;
    if (auto& action = listAction[static_cast<size_t>(index)]) action();
}

void AnimationEventsTrigger::OnAnimationCompleted() {
    if (completeAction) completeAction();
}

void AnimationEventsTrigger::OnAnimationEvent(const Engine::AnimationEvent& e) {
    // Events with other names are ignored.
    if (e.functionName == "OnAnimationEventByIndex")
        OnAnimationEventByIndex(e.intParameter);
    else if (e.functionName == "OnAnimationCompleted")
        OnAnimationCompleted();
}
