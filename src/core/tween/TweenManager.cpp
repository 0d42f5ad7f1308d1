// TweenManager: advancing the tweens with the scaled frame time, in the order they were made.
#include "core/tween/TweenManager.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Tweening {

TweenManager& TweenManager::Instance() {
    if (!instance_) {
        auto* go = Engine::GameObject::Create(RootObjectName);
        Engine::DontDestroyOnLoad(go);
        instance_ = go->AddComponent<TweenManager>();
    }
    return *instance_;
}

void TweenManager::Add(TweenPtr tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

std::vector<TweenPtr> TweenManager::Active() const {
    std::vector<TweenPtr> out;
    for (const auto& t : tweens_)
        if (t->IsActive() && !t->inSequence()) out.push_back(t);
    return out;
}

void TweenManager::Update() {
    float dt = Engine::Time::deltaTime();
    int frame = static_cast<int>(Engine::Time::frameCount());
    // By index over the tweens present at the start: callbacks may add tweens (advanced from the
    // next frame) and kill any tween.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenPtr t = tweens_[i];
        if (t->inSequence() || !t->IsActive() || t->creationFrame() >= frame) continue;
        t->Update(dt * t->timeScale);
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->inSequence() || !t->IsActive(); });
}

void TweenManager::OnDestroy() {
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& t : tweens) t->Kill();
    if (instance_.get() == this) instance_ = Engine::Ref<TweenManager>();
}

} // namespace Tweening
