// The lock marker of reward cells: locked, unlocked, and the unlock animation drawn above its neighbours.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
class Canvas;
class ParticleSystem;
} // namespace Engine
class AnimationEventsTrigger;

class LockSign : public Engine::Cloneable<LockSign, Engine::Component> {
public:
    /// The sign's own drawing layer; absent until `setSorting` adds one.
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<AnimationEventsTrigger> animationEventsTrigger;
    /// Played by the unlock animation's event; may be absent.
    Engine::Ref<Engine::ParticleSystem> particle;
    int lockHash = 0;
    int unlockHash = 0;
    int unlockAnimHash = 0;

    /// Sorting override off, the locked state from its start.
    void stayLock();
    /// Sorting override off, the unlocked state from its start.
    void stayUnlock();
    /// Sorting override on while the unlock animation plays from its start.
    void playUnlockAnim();
    /// Adds the own layer (override off) when there is none, then sets its layer and order.
    void setSorting(const std::string& layer, int order);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void play(int hash, bool overrideSorting);
};
