// RewardLayoutManager: fly targets and the completion action.
#include "home/RewardLayoutManager.h"

void RewardLayoutManager::initCollector(Engine::Transform* level, Engine::Transform* life, Engine::Transform* coin,
                                        Engine::Transform* multiEffect) {
    levelNode = level;
    lifeNode = life;
    coinNode = coin;
    levelMultiEffect = multiEffect;
}

void RewardLayoutManager::initCollectorAnim(Engine::Animator* levelAnim) { levelHit = levelAnim; }

void RewardLayoutManager::onComplete() {
    // Cleared before it runs: the action may start the next presentation and set a new one.
    auto action = std::move(completeAction_);
    completeAction_ = nullptr;
    if (action) action();
}
