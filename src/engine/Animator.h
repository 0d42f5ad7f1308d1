// Animator: named states with lengths on layer 0, played at a speed; animation events by time.
#pragma once
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    std::string fullPath;
    float length = 0;
    float normalizedTime = 0;
    bool loop = false;
    bool IsName(const std::string& n) const { return !name.empty() && (n == name || n == fullPath); }
};

class Animator : public Cloneable<Animator> {
public:
    struct StateDef {
        std::string name;
        float length = 0;
        bool loop = false;
    };

    /// Declares a state (the screen templates do this); the first one is the default state.
    void AddState(const std::string& name, float length, bool loop = false);
    bool HasState(const std::string& name) const;

    /// Plays `state`; with a normalized time (0 = from the start) a state already playing restarts,
    /// without one it keeps playing. The switch takes effect at the animator's next update.
    void Play(const std::string& state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The states asked for through Play, in order (for tests).
    const std::vector<std::string>& PlayHistory() const { return history_; }

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    /// Prefix of the full path of every state ("Base Layer.").
    std::string layerName = "Base Layer";

    /// Advances the current state by `seconds` of animation time (the frame loop uses the frame delta).
    void Advance(float seconds);

protected:
    void Update() override;

private:
    const StateDef* Find(const std::string& name) const;
    std::vector<StateDef> states_;
    int current_ = -1;
    float time_ = 0;
    int pending_ = -1;
    bool pendingRestart_ = false;
    float speed_ = 1;
    std::vector<std::string> history_;
};

} // namespace Engine
