// Thin calls on a skeletal-animation graphic's tracks that tolerate a missing graphic.
#pragma once
#include <string>

#include "engine/SkeletalAnimation.h"

class SkeletalAnimHelper {
public:
    /// Replaces what plays on the track with `animName`, looping or once; nothing without a skeleton.
    static void PlayAnim(Engine::SkeletalAnimation* skeleton, int trackIndex, const std::string& animName, bool loop);
    /// Empties the track, mixing out over `mixDuration` seconds.
    static void StopAnim(Engine::SkeletalAnimation* skeleton, int trackIndex, float mixDuration);
};
