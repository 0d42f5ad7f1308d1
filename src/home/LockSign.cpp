// The lock marker's states and its own drawing layer.
#include "home/LockSign.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "ui/AnimationEventsTrigger.h"

// Switches a lock marker between its locked, unlocked and unlocking animator states, using hashes
// that Awake must fill before the first switch. Each switch also sets the canvas's sorting
// override, and the particle starts from the animation's event, not from playUnlockAnim.
void LockSign::Awake() {
    lockHash = Engine::Animator::StringToHash("Base Layer.Lock");
    unlockHash = Engine::Animator::StringToHash("Base Layer.Unlock");
    unlockAnimHash = Engine::Animator::StringToHash("Base Layer.UnlockAnim");
    if (animationEventsTrigger)
        animationEventsTrigger->listAction.push_back([this] {
            if (particle) particle->Play();
        });
}

void LockSign::play(int hash, bool overrideSorting) {
    if (canvas) canvas->setOverrideSorting(overrideSorting);
    // Time 0 restarts the state even when it is already playing.
    if (anim) anim->Play(hash, -1, 0);
}

void LockSign::stayLock() { play(lockHash, false); }

void LockSign::stayUnlock() { play(unlockHash, false); }

void LockSign::playUnlockAnim() { play(unlockAnimHash, true); }

void LockSign::setSorting(const std::string& layer, int order) {
    if (!canvas) {
        canvas = gameObject()->AddComponent<Engine::Canvas>();
        canvas->setOverrideSorting(false);
    }
    canvas->setSortingLayerName(layer);
    canvas->setSortingOrder(order);
}

// Points a clone at its own parts instead of the source's. A new Ref field to such a part needs a
// line here, or the clone would drive the original's.
void LockSign::RemapReferences(const Engine::CloneMap& map) {
    canvas = map.Map(canvas.get());
    anim = map.Map(anim.get());
    animationEventsTrigger = map.Map(animationEventsTrigger.get());
    particle = map.Map(particle.get());
}
