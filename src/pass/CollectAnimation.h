// The reward-icon collect animation the progress screen spawns for claimed rewards, its strategy
// and the relay of its animation events.
#pragma once
#include <memory>
#include <string>

#include "data/tables/InventoryItemType.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "home/PassRewardIconItem.h"

class CollectAnimation;

class ICollectStrategy {
public:
    virtual ~ICollectStrategy() = default;
    virtual void StartAnimation(CollectAnimation& master) = 0;
};

/// Plays the disappear state while the master lives, else recycles it.
class CollectStrategy : public ICollectStrategy {
public:
    void StartAnimation(CollectAnimation& master) override;
    void Animation2(CollectAnimation& master);
};

class CollectAnimation : public Engine::Cloneable<CollectAnimation> {
public:
    Engine::Ref<PassRewardIconItem> item;
    Engine::Ref<Engine::Animator> CollectAnimator;
    /// Shared by every instance; each new one replaces it.
    static inline std::shared_ptr<ICollectStrategy> reward;
    int collectHash = 0;

    /// A copy of `prefab` under `parent` at the world `position`, prepared and started.
    static CollectAnimation* Create(Engine::GameObject* prefab, Engine::Transform* parent, Engine::Vector3 position,
                                    InventoryItemType type, std::shared_ptr<Engine::Sprite> sprite, int count);
    void Init();
    CollectAnimation* Prepare(InventoryItemType type, std::shared_ptr<Engine::Sprite> sprite, int count);
    void StartAnimation();
    void Disappear();
    void DoRecycle();
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override { Init(); }
};

/// On the animated child: the end event of the disappear state.
class CollectAnimationEvents : public Engine::Cloneable<CollectAnimationEvents> {
public:
    Engine::Ref<CollectAnimation> Master;
    void OnAnimationCompleted();
    void RemapReferences(const Engine::CloneMap& map) override { Master = map.Map(Master.get()); }
};

/// An activity widget's hit animation and sounds, driven by animation events.
class ActivityWidgetAnim : public Engine::Cloneable<ActivityWidgetAnim> {
public:
    Engine::Ref<Engine::Animator> widgetAnimator;
    /// The state played on each hit.
    std::string deformAnimName;
    void Deform();
    void PlaySound();
    void RemapReferences(const Engine::CloneMap& map) override { widgetAnimator = map.Map(widgetAnimator.get()); }
};

/// Beside the animator whose events name the handlers below.
class ActivityWidgetAnimationEvents : public Engine::Cloneable<ActivityWidgetAnimationEvents>,
                                      public Engine::AnimationEventReceiver {
public:
    Engine::Ref<ActivityWidgetAnim> Master;
    void OnCollectAllCompleted();
    void OnCollectOneCompleted();
    void OnPlayX2AppearSound();
    void OnPlayX2HitSound();
    void OnAnimationEvent(const Engine::AnimationEvent& e) override;
    void RemapReferences(const Engine::CloneMap& map) override { Master = map.Map(Master.get()); }
};
