// A particle effect that removes itself once its particles have ended: destroyed when placed in a
// template, reset and kept when it came from the object pool.
#pragma once
#include "engine/Component.h"
#include "engine/ParticleSystem.h"

class ParticlePlayer : public Engine::Cloneable<ParticlePlayer, Engine::Component> {
public:
    /// Playing and watched by the per-frame check.
    bool Acting = false;
    Engine::Ref<Engine::ParticleSystem> MainParticle;
    /// Set by a spawner that took this effect from the object pool.
    bool CreatedFromPool = false;

    virtual void DoRecycle();
    /// Recycles once the particles have ended.
    virtual void DoRecycleControl();
    /// Stops emitting; emitted particles play out.
    virtual void DoStop();
    virtual void Play();

    /// Detaches the particle system's object from its parent (world placement kept), then plays.
    void PlayWithoutParent();
    /// Stops emitting and recycles once the last particles are gone.
    void SoftStop();
    /// Stops and recycles at once.
    void HardStop();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;
};
