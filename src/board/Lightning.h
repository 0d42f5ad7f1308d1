// The storm bolt that strikes one board toy: a bolt flash over the toy on screen, then its cloud;
// LightningCloud hands the bolt back to its pool when the cloud's particles have stopped.
#pragma once
#include <functional>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Task.h"

class Lightning : public Engine::Component {
public:
    Engine::ParticleSystem* bolt = nullptr;
    Engine::ParticleSystem* cloud = nullptr;
    /// Set by the pool that owns the bolt: takes it back.
    std::function<void(Lightning*)> pushLightning;

    /// Stands the bolt over the target as `camera` shows it, flashes it for 0.1 s, then shows the cloud.
    Engine::Task<void> Struck(Engine::Transform* target, Engine::Camera* camera);
    void PlaySound();
    /// Seconds the bolt flashes before its cloud shows.
    static constexpr double FlashTime = 0.1;

    /// A new bolt under `parent`: a flash and a hidden cloud whose stop hands the bolt back.
    static Lightning* Create(Engine::Transform* parent = nullptr);
};

class LightningCloud : public Engine::Component, public Engine::ParticleSystemStoppedReceiver {
public:
    void OnParticleSystemStopped() override;
};
