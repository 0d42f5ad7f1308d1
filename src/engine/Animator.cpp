#include "engine/Animator.h"

#include <cmath>

#include "engine/Time.h"

namespace Engine {

void Animator::AddState(const std::string& name, float length, bool loop) {
    states_.push_back({name, length, loop});
    if (current_ < 0) current_ = 0;
}

bool Animator::HasState(const std::string& name) const { return Find(name) != nullptr; }

const Animator::StateDef* Animator::Find(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name || layerName + "." + s.name == name) return &s;
    return nullptr;
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
    history_.push_back(state);
    const StateDef* def = Find(state);
    if (!def) return;
    int index = static_cast<int>(def - states_.data());
    bool restart = std::isfinite(normalizedTime);
    if (!restart && index == current_ && pending_ < 0) return;
    pending_ = index;
    pendingRestart_ = restart;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (current_ < 0) return info;
    const StateDef& s = states_[static_cast<size_t>(current_)];
    info.name = s.name;
    info.fullPath = layerName + "." + s.name;
    info.length = s.length;
    info.loop = s.loop;
    info.normalizedTime = s.length > 0 ? time_ / s.length : 1.0f;
    return info;
}

void Animator::Advance(float seconds) {
    if (pending_ >= 0) {
        if (pending_ != current_ || pendingRestart_) time_ = 0;
        current_ = pending_;
        pending_ = -1;
    }
    if (current_ < 0) return;
    time_ += seconds * speed_;
    const StateDef& s = states_[static_cast<size_t>(current_)];
    if (s.loop && s.length > 0) time_ = std::fmod(time_, s.length);
    else if (time_ > s.length) time_ = s.length;
}

void Animator::Update() { Advance(Time::deltaTime()); }

} // namespace Engine
