// Skeletal animation, headless: a skeleton with skins and named animations of known duration, each
// with a timeline of named events; tracks play animations once or looping and report start,
// completion, end and events.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {

struct SkeletalAnimationClip {
    std::string name;
    float duration = 0;
    /// (time, event name), fired when the track's time passes them.
    std::vector<std::pair<float, std::string>> events;
};

struct SkeletonData {
    std::vector<std::string> skins{"default"};
    std::vector<SkeletalAnimationClip> animations;
    const SkeletalAnimationClip* FindAnimation(const std::string& name) const;
    bool HasSkin(const std::string& name) const;
};

struct TrackEntry {
    int trackIndex = 0;
    /// "<empty>" for an empty animation.
    std::string animationName;
    bool loop = false;
    float trackTime = 0;
    float animationEnd = 0;
    float mixDuration = 0;
    bool isEmpty() const { return animationName == "<empty>"; }
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    /// Switches the skin; false (and no change) when the skeleton has no such skin.
    bool SetSkin(const std::string& name);
    const std::string& skinName() const { return skin_; }
    void SetSlotsToSetupPose() {}
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_ = "default";
};

class SkeletalAnimationState {
public:
    explicit SkeletalAnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    /// Replaces what plays on the track; null (and the track unchanged) when there is no such animation.
    const TrackEntry* SetAnimation(int trackIndex, const std::string& name, bool loop);
    /// Replaces what plays on the track with nothing, mixing out over `mixDuration` seconds.
    const TrackEntry* SetEmptyAnimation(int trackIndex, float mixDuration);
    const TrackEntry* GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    float timeScale = 1;

    Event<const TrackEntry&> onStart;
    /// Each time an animation reaches its end (every loop of a looping one).
    Event<const TrackEntry&> onComplete;
    /// When an entry is replaced or cleared.
    Event<const TrackEntry&> onEnd;
    Event<const TrackEntry&, const std::string&> onEvent;

    void Update(float deltaSeconds);

private:
    void EndTrack(int trackIndex);
    std::shared_ptr<const SkeletonData> data_;
    std::map<int, TrackEntry> tracks_;
};

/// A skeletal-animation graphic: its data, a skeleton and an animation state, stepped by game time.
class SkeletalAnimation : public Cloneable<SkeletalAnimation> {
public:
    SkeletalAnimation() = default;
    /// A copy shares the data and starts from the initial skin with empty tracks.
    SkeletalAnimation(const SkeletalAnimation& o);

    /// Sets the data; the skeleton and the state start anew.
    void SetData(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return data_ != nullptr; }
    std::string initialSkinName = "default";
    float timeScale = 1;
    /// Null until data is set.
    Skeleton* skeleton() { return skeleton_.get(); }
    SkeletalAnimationState* AnimationState() { return state_.get(); }

protected:
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<SkeletalAnimationState> state_;
};

} // namespace Engine
