#include "engine/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Engine {

int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::AddState(const std::string& name, float length, bool loop) {
    states_.push_back({name, length, loop, {}});
    if (current_ < 0) current_ = 0;
}

bool Animator::AddEvent(const std::string& state, AnimationEvent event) {
    for (auto& s : states_)
        if (s.name == state || layerName + "." + s.name == state) {
            event.stateName = s.name;
            s.events.push_back(std::move(event));
            return true;
        }
    return false;
}

bool Animator::HasState(const std::string& name) const { return Find(name) != nullptr; }

const Animator::StateDef* Animator::Find(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name || layerName + "." + s.name == name) return &s;
    return nullptr;
}

const Animator::StateDef* Animator::FindByHash(int hash) const {
    for (const auto& s : states_)
        if (StringToHash(s.name) == hash || StringToHash(layerName + "." + s.name) == hash) return &s;
    return nullptr;
}

void Animator::Request(const StateDef* def, const std::string& asked, float normalizedTime) {
    history_.push_back(asked);
    if (!def) return;
    int index = static_cast<int>(def - states_.data());
    bool restart = std::isfinite(normalizedTime);
    if (!restart && index == current_ && pending_ < 0) return;
    pending_ = index;
    pendingRestart_ = restart;
    pendingTime_ = restart ? normalizedTime : 0;
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
    Request(Find(state), state, normalizedTime);
}

void Animator::Play(int stateHash, int /*layer*/, float normalizedTime) {
    const StateDef* def = FindByHash(stateHash);
    Request(def, def ? def->name : std::to_string(stateHash), normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (current_ < 0) return info;
    const StateDef& s = states_[static_cast<size_t>(current_)];
    info.name = s.name;
    info.fullPath = layerName + "." + s.name;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash(info.fullPath);
    info.length = s.length;
    info.loop = s.loop;
    info.speed = speed_;
    info.normalizedTime = s.length > 0 ? time_ / s.length : 1.0f;
    return info;
}

void Animator::Fire(const StateDef& s, float from, float to) {
    if (s.events.empty() || to <= from) return;
    std::vector<AnimationEvent> due;
    if (s.loop && s.length > 0) {
        long first = static_cast<long>(std::floor(from / s.length));
        long last = static_cast<long>(std::floor(to / s.length));
        // A huge step fires each event at most a few times rather than spinning.
        if (last - first > 8) first = last - 8;
        for (long k = first; k <= last; ++k)
            for (const auto& e : s.events) {
                float at = static_cast<float>(k) * s.length + e.time;
                if (at > from && at <= to) due.push_back(e);
            }
    } else {
        for (const auto& e : s.events)
            if (e.time > from && e.time <= to) due.push_back(e);
    }
    if (due.empty() || !gameObject()) return;
    std::vector<Ref<Component>> receivers;
    for (const auto& c : gameObject()->components())
        if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    for (const auto& e : due)
        for (auto& r : receivers)
            if (Component* c = r.get(); c && c->isActiveAndEnabled())
                dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(e);
}

void Animator::Advance(float seconds) {
    bool entered = false;
    if (pending_ >= 0) {
        if (pending_ != current_ || pendingRestart_) {
            const StateDef& next = states_[static_cast<size_t>(pending_)];
            time_ = next.length > 0 ? pendingTime_ * next.length : 0;
            entered = true;
        }
        current_ = pending_;
        pending_ = -1;
    } else if (fresh_ && current_ >= 0) {
        entered = true;
    }
    fresh_ = false;
    if (current_ < 0) return;
    const StateDef& s = states_[static_cast<size_t>(current_)];
    // An event at the very start of a state fires when the state is entered.
    float from = entered ? time_ - 1e-6f : time_;
    float step = seconds * speed_;
    if (step < 0) step = 0;
    float to = time_ + step;
    if (!s.loop) to = std::min(to, s.length);
    if (s.loop && s.length > 0) time_ = std::fmod(to, s.length);
    else time_ = std::min(to, s.length);
    if (s.events.empty()) return;
    // Receivers may play another state or add states; fire from a copy.
    StateDef copy = s;
    Fire(copy, from, to);
}

void Animator::Update() { Advance(Time::deltaTime()); }

} // namespace Engine
