// Particle systems, headless: emission for a duration (or looping), then the last particles live out
// their lifetime; the system reports being stopped when nothing is left.
#pragma once
#include "engine/Component.h"

namespace Engine {

/// Components told when a particle system on their object has stopped (stop action Callback).
class ParticleSystemStoppedReceiver {
public:
    virtual ~ParticleSystemStoppedReceiver() = default;
    virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    enum class StopAction { None, Disable, Destroy, Callback };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct MainModule {
        float duration = 5;
        bool loop = true;
        /// Lifetime of each particle, in seconds.
        float startLifetime = 5;
        float simulationSpeed = 1;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        StopAction stopAction = StopAction::None;
    };
    MainModule main;

    ParticleSystem() = default;
    /// A copy takes the settings, not the playback.
    ParticleSystem(const ParticleSystem& o) : Cloneable(o), main(o.main) {}

    /// Starts (or resumes) emitting from the start of the duration; children too unless told otherwise.
    void Play(bool withChildren = true);
    /// Stops emitting; with StopEmittingAndClear the particles vanish at once.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    /// Emitting, or particles still alive, and not paused.
    bool isPlaying() const { return alive_ && !paused_; }
    bool isEmitting() const { return alive_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !alive_ && !paused_; }
    bool IsAlive(bool withChildren = true) const;
    /// Seconds into the current emission.
    float time() const { return time_; }
    void setTime(float t) { time_ = t < 0 ? 0 : t; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <class F> void ForEach(bool withChildren, F&& f);
    void Advance(float dt);
    void Stopped();
    bool alive_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0;
    float tail_ = 0;
};

} // namespace Engine
