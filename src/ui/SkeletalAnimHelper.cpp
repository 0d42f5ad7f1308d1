// SkeletalAnimHelper: track calls.
#include "ui/SkeletalAnimHelper.h"

void SkeletalAnimHelper::PlayAnim(Engine::SkeletalAnimation* skeleton, int trackIndex, const std::string& animName,
                                  bool loop) {
    if (!skeleton) return;
    if (Engine::SkeletalAnimationState* state = skeleton->AnimationState())
        state->SetAnimation(trackIndex, animName, loop);
}

void SkeletalAnimHelper::StopAnim(Engine::SkeletalAnimation* skeleton, int trackIndex, float mixDuration) {
    if (!skeleton) return;
    if (Engine::SkeletalAnimationState* state = skeleton->AnimationState())
        state->SetEmptyAnimation(trackIndex, mixDuration);
}
