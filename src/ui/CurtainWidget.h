// A curtain that plays its skeletal intro "start" once, then loops "idle".
#pragma once
#include "engine/SkeletalAnimation.h"
#include "engine/Task.h"

class CurtainWidget : public Engine::Cloneable<CurtainWidget, Engine::Component> {
public:
    Engine::Ref<Engine::SkeletalAnimation> spine;
    bool isAutoPlay = true;

    void playAnim();
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    Engine::Task<void> PlayAtEndOfFrame();
    void onSkeletalAnimComplete(const Engine::TrackEntry& entry);
    void Listen();
    void StopListening();
    /// Where the listener was added (it lives on that graphic's state).
    Engine::SkeletalAnimationState* listenedState_ = nullptr;
    Engine::Ref<Engine::SkeletalAnimation> listenedSpine_;
    Engine::ListenerId listener_ = 0;
};
