/*
 * Runs the playback of a particle system as flags and timers, without simulating single particles.
 * Update scales the frame time and hands it to Advance, which moves time_ while emitting and
 * afterwards counts tail_ down as the last particles live out. Play, Stop, Pause and Clear reach
 * the systems through ForEach and set the state that Advance reads. Stopped ends the playback and
 * then carries out the stop action.
 */
#include "engine/ParticleSystem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        // Restarts the clock for a system that had ended or was only living out its tail; one that
        // is still emitting keeps its time.
        if (!p.alive_ || !p.emitting_) p.time_ = 0;
        p.alive_ = true;
        p.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& p) {
        if (!p.alive_) return;
        p.paused_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            p.Stopped();
            return;
        }
        // A system already in its tail keeps the tail it has, so repeated stops don't prolong it.
        if (p.emitting_) {
            p.emitting_ = false;
            p.tail_ = p.main.startLifetime;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.alive_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.alive_ && !p.emitting_) p.Stopped();
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (alive_) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p->alive_) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(dt * main.simulationSpeed);
}

void ParticleSystem::Advance(float dt) {
    if (!alive_ || paused_ || dt <= 0) return;
    if (emitting_) {
        time_ += dt;
        if (time_ < main.duration) return;
        // The duration check keeps fmod from dividing by zero; a looping system with duration 0
        // ends like a non-looping one.
        if (main.loop && main.duration > 0) {
            time_ = std::fmod(time_, main.duration);
            return;
        }
        // The overshoot is taken off the tail: with duration 5 and lifetime 5, a step from 4.9 to
        // 5.2 leaves a tail of 4.8.
        float over = time_ - main.duration;
        time_ = main.duration;
        emitting_ = false;
        tail_ = main.startLifetime - over;
    } else {
        tail_ -= dt;
    }
    if (tail_ <= 0) Stopped();
}

void ParticleSystem::Stopped() {
    // The state is reset before the stop action, so a receiver that calls Play starts a new run.
    alive_ = false;
    emitting_ = false;
    paused_ = false;
    tail_ = 0;
    GameObject* go = gameObject();
    if (!go) return;
    switch (main.stopAction) {
    case StopAction::None:
        break;
    case StopAction::Disable:
        go->SetActive(false);
        break;
    case StopAction::Destroy:
        Destroy(go);
        break;
    case StopAction::Callback: {
        // Receivers are collected as Refs first, because a callback may change the component list
        // or destroy a later receiver.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : go->components())
            if (dynamic_cast<ParticleSystemStoppedReceiver*>(c.get())) receivers.emplace_back(c.get());
        for (auto& r : receivers)
            if (Component* c = r.get(); c && c->isActiveAndEnabled())
                dynamic_cast<ParticleSystemStoppedReceiver*>(c)->OnParticleSystemStopped();
        break;
    }
    }
}

} // namespace Engine
