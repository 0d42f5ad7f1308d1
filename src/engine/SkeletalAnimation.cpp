/*
 * Steps named animations on numbered tracks and reports what each step passed. SetData builds a
 * new skeleton and state from shared, constant data; the component's Update then feeds scaled
 * frame time to the state, which moves each track and calls the listeners. Listeners may change
 * the tracks while they are called, so the code works from copies of keys and entries and looks a
 * track up again before it goes on.
 */
#include "engine/SkeletalAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace Engine {

const SkeletalAnimationClip* SkeletonData::FindAnimation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

bool SkeletonData::HasSkin(const std::string& name) const {
    return std::find(skins.begin(), skins.end(), name) != skins.end();
}

bool Skeleton::SetSkin(const std::string& name) {
    if (!data_ || !data_->HasSkin(name)) return false;
    skin_ = name;
    return true;
}

// The entry is copied and erased before onEnd is called, so a listener finds the track free and
// its argument outlives the erased entry.
void SkeletalAnimationState::EndTrack(int trackIndex) {
    auto it = tracks_.find(trackIndex);
    if (it == tracks_.end()) return;
    TrackEntry ended = it->second;
    tracks_.erase(it);
    onEnd.Invoke(ended);
}

const TrackEntry* SkeletalAnimationState::SetAnimation(int trackIndex, const std::string& name, bool loop) {
    // Looked up before EndTrack, so that an unknown name leaves the running entry alone.
    const SkeletalAnimationClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
    if (!clip) return nullptr;
    EndTrack(trackIndex);
    TrackEntry entry{trackIndex, clip->name, loop, 0, clip->duration, 0};
    tracks_[trackIndex] = entry;
    onStart.Invoke(entry);
    // Reads the track again because an onStart listener may have replaced or cleared the entry;
    // the result can then be another entry or null.
    return GetCurrent(trackIndex);
}

// Mixing out is an entry whose end is the mix time. It raises no onStart, and Update removes it
// without onEnd once that time has passed.
const TrackEntry* SkeletalAnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
    EndTrack(trackIndex);
    TrackEntry entry{trackIndex, "<empty>", false, 0, mixDuration, mixDuration};
    tracks_[trackIndex] = entry;
    return GetCurrent(trackIndex);
}

const TrackEntry* SkeletalAnimationState::GetCurrent(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? nullptr : &it->second;
}

void SkeletalAnimationState::ClearTrack(int trackIndex) { EndTrack(trackIndex); }

void SkeletalAnimationState::ClearTracks() {
    std::vector<int> keys;
    for (const auto& [k, _] : tracks_) keys.push_back(k);
    for (int k : keys) EndTrack(k);
}

void SkeletalAnimationState::Update(float deltaSeconds) {
    float dt = deltaSeconds * timeScale;
    if (dt <= 0) return;
    std::vector<int> keys;
    for (const auto& [k, _] : tracks_) keys.push_back(k);
    for (int k : keys) {
        auto it = tracks_.find(k);
        if (it == tracks_.end()) continue;
        if (it->second.isEmpty()) {
            it->second.trackTime += dt;
            if (it->second.trackTime >= it->second.animationEnd) tracks_.erase(it);
            continue;
        }
        TrackEntry before = it->second;
        // Not null here: a non-empty entry is made only from a clip found in this same constant
        // data.
        const SkeletalAnimationClip* clip = data_->FindAnimation(before.animationName);
        float from = before.trackTime, to = from + dt;
        float end = before.animationEnd;
        it->second.trackTime = to;
        // Listeners may replace the entry; collect what happened first.
        std::vector<std::string> events;
        int completions = 0;
        // A clip without length would divide by zero below, so it completes once, on the first
        // step from time 0.
        if (end <= 0) {
            completions = from == 0 ? 1 : 0;
        } else if (before.loop) {
            // Counts the loop ends crossed. With end 2, a step from 1.5 to 4.5 gives first 0 and
            // last 2, so two completions, and an event at 0.5 fires at 2.5 and 4.5. A very long
            // step is cut to its last 8 completions.
            long first = static_cast<long>(std::floor(from / end)), last = static_cast<long>(std::floor(to / end));
            if (last - first > 8) first = last - 8;
            for (long c = first; c <= last; ++c)
                for (const auto& [t, name] : clip->events) {
                    float at = static_cast<float>(c) * end + t;
                    if (at > from && at <= to) events.push_back(name);
                }
            completions = static_cast<int>(std::min(last - first, 8L));
        } else {
            // The start is excluded and the end included, so an event exactly on the border of two
            // steps fires in only one of them.
            for (const auto& [t, name] : clip->events)
                if (t > from && t <= to) events.push_back(name);
            completions = from < end && to >= end ? 1 : 0;
        }
        for (const auto& name : events) {
            auto cur = tracks_.find(k);
            // Stops when a listener has cleared the track or put another animation on it; the rest
            // belongs to the old one.
            if (cur == tracks_.end() || cur->second.animationName != before.animationName) break;
            onEvent.Invoke(cur->second, name);
        }
        for (int i = 0; i < completions; ++i) {
            auto cur = tracks_.find(k);
            if (cur == tracks_.end() || cur->second.animationName != before.animationName) break;
            TrackEntry snapshot = cur->second;
            onComplete.Invoke(snapshot);
        }
    }
}

SkeletalAnimation::SkeletalAnimation(const SkeletalAnimation& o)
    : Cloneable(o), initialSkinName(o.initialSkinName), timeScale(o.timeScale) {
    SetData(o.data_);
}

void SkeletalAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    if (!data_) {
        skeleton_.reset();
        state_.reset();
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(data_);
    // An unknown initial skin is ignored, and the skeleton keeps "default".
    skeleton_->SetSkin(initialSkinName);
    state_ = std::make_unique<SkeletalAnimationState>(data_);
}

void SkeletalAnimation::Update() {
    // This scale multiplies with the state's own timeScale: 2 here and 0.5 there play at normal
    // speed.
    if (state_) state_->Update(Time::deltaTime() * timeScale);
}

} // namespace Engine
