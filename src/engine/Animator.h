// Animator: named states with lengths on layer 0, played at a speed; animation events by time.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    std::string fullPath;
    int shortNameHash = 0;
    int fullPathHash = 0;
    float length = 0;
    float normalizedTime = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& n) const { return !name.empty() && (n == name || n == fullPath); }
};

/// An event placed in a state's animation: fired when the state's time passes `time`.
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float t, std::string function, int i = 0, float f = 0, std::string s = {})
        : time(t), functionName(std::move(function)), intParameter(i), floatParameter(f), stringParameter(std::move(s)) {}

    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    /// The state that fired it (set when fired).
    std::string stateName;
};

/// Components on an animator's object that receive its animation events.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

class Animator : public Cloneable<Animator> {
public:
    struct StateDef {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<AnimationEvent> events;
    };

    /// Declares a state (the screen templates do this); the first one is the default state.
    void AddState(const std::string& name, float length, bool loop = false);
    /// Adds an event to a declared state; false when there is no such state.
    bool AddEvent(const std::string& state, AnimationEvent event);
    bool HasState(const std::string& name) const;
    const std::vector<StateDef>& states() const { return states_; }

    /// Plays `state`; with a normalized time (0 = from the start) a state already playing restarts,
    /// without one it keeps playing. The switch takes effect at the animator's next update.
    void Play(const std::string& state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    /// The same by the hash of the state's name or full path.
    void Play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The states asked for through Play, in order (for tests).
    const std::vector<std::string>& PlayHistory() const { return history_; }
    /// A stable hash of a state name or full path ("Base Layer.Open").
    static int StringToHash(const std::string& name);

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    /// Prefix of the full path of every state ("Base Layer.").
    std::string layerName = "Base Layer";

    /// Advances the current state by `seconds` of animation time (the frame loop uses the frame delta),
    /// firing the events passed on the way.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    const StateDef* Find(const std::string& name) const;
    const StateDef* FindByHash(int hash) const;
    void Request(const StateDef* def, const std::string& asked, float normalizedTime);
    void Fire(const StateDef& s, float from, float to);
    std::vector<StateDef> states_;
    int current_ = -1;
    float time_ = 0;
    int pending_ = -1;
    bool pendingRestart_ = false;
    float pendingTime_ = 0;
    bool fresh_ = true;
    float speed_ = 1;
    std::vector<std::string> history_;
};

} // namespace Engine
