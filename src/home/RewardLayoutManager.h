// The reward presentation's conductor (least form): the home screen's fly targets and the
// completion action of a presentation.
#pragma once
#include <functional>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class RewardLayoutManager : public Engine::Cloneable<RewardLayoutManager, Engine::Component> {
public:
    /// The manager of the scene; null once it is destroyed.
    static inline RewardLayoutManager* instance = nullptr;

    Engine::Ref<Engine::Transform> levelNode;
    Engine::Ref<Engine::Transform> lifeNode;
    Engine::Ref<Engine::Transform> coinNode;
    Engine::Ref<Engine::Transform> levelMultiEffect;
    Engine::Ref<Engine::Animator> levelHit;

    /// The home screen's targets: the play button, the life icon, the coin bar and an effect node.
    void initCollector(Engine::Transform* level, Engine::Transform* life, Engine::Transform* coin,
                       Engine::Transform* multiEffect);
    /// The play node's animator.
    void initCollectorAnim(Engine::Animator* levelAnim);
    /// Both collect targets are known (the collect step needs the level and the life target).
    bool HasCollectTargets() const { return levelNode && lifeNode; }

    /// Kept for the end of the running presentation; onComplete runs it once and clears it.
    void setCompleteAction(std::function<void()> action) { completeAction_ = std::move(action); }
    void onComplete();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    std::function<void()> completeAction_;
};
