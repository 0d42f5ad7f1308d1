// Thin calls on a skeletal-animation graphic's tracks that tolerate a missing graphic.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/SkeletalAnimation.h"

class SkeletalAnimHelper {
public:
    /// Replaces what plays on the track with `animName`, looping or once; nothing without a skeleton.
    static void PlayAnim(Engine::SkeletalAnimation* skeleton, int trackIndex, const std::string& animName, bool loop);
    /// Empties the track, mixing out over `mixDuration` seconds.
    static void StopAnim(Engine::SkeletalAnimation* skeleton, int trackIndex, float mixDuration);
    /// The skeleton description at resource `path` (JSON: "skins", "animations" with "name",
    /// "duration" and "events" of "time" and "name"); null, with an error logged, when it is missing
    /// or damaged.
    static std::shared_ptr<const Engine::SkeletonData> LoadData(std::string_view path);
    /// The same from the description's text; throws std::invalid_argument saying what is wrong.
    static std::shared_ptr<const Engine::SkeletonData> ParseData(std::string_view text);
};
