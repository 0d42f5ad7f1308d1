// CurtainWidget: intro then idle.
#include "ui/CurtainWidget.h"

#include "ui/SkeletalAnimHelper.h"

// On enable, waits for the end of the frame and then plays either "start" once, with a completion
// listener, or the looping "idle" straight away. When "start" completes, the handler removes the
// listener and starts "idle". The three listener fields are set and cleared together.
void CurtainWidget::RemapReferences(const Engine::CloneMap& map) { spine = map.Map(spine.get()); }

void CurtainWidget::OnEnable() { PlayAtEndOfFrame().Forget(); }

Engine::Task<void> CurtainWidget::PlayAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame();
    playAnim();
}

void CurtainWidget::playAnim() {
    if (isAutoPlay) {
        SkeletalAnimHelper::PlayAnim(spine.get(), 0, "start", false);
        Listen();
    } else {
        StopListening();
        SkeletalAnimHelper::PlayAnim(spine.get(), 0, "idle", true);
    }
}

void CurtainWidget::onSkeletalAnimComplete(const Engine::TrackEntry& entry) {
    // Completions of other animations on the same state arrive here too; only the intro's end may
    // switch to the loop.
    if (entry.animationName != "start") return;
    StopListening();
    SkeletalAnimHelper::PlayAnim(spine.get(), 0, "idle", true);
}

void CurtainWidget::Listen() {
    // Removed first, so replaying the intro never leaves two listeners.
    StopListening();
    Engine::SkeletalAnimation* s = spine.get();
    Engine::SkeletalAnimationState* state = s ? s->AnimationState() : nullptr;
    // Without a state no listener is added, so "idle" does not follow.
    if (!state) return;
    listener_ = state->onComplete.AddListener([this](const Engine::TrackEntry& e) { onSkeletalAnimComplete(e); }, this);
    listenedState_ = state;
    listenedSpine_ = s;
}

void CurtainWidget::StopListening() {
    // The graphic may have been destroyed or given new data (a new state) since.
    if (Engine::SkeletalAnimation* s = listenedSpine_.get(); s && s->AnimationState() == listenedState_ && listener_)
        listenedState_->onComplete.RemoveListener(listener_);
    listener_ = 0;
    listenedState_ = nullptr;
    listenedSpine_ = {};
}
