// CollectAnimation and its strategy; ActivityWidgetAnim and its event relay.
#include "pass/CollectAnimation.h"

#include "core/util/AudioMng.h"
#include "engine/Prefab.h"

// Spawns a reward icon, plays its disappear state and destroys it when that state ends; it also
// relays animation events to an activity widget's deform state and sounds. Create copies the
// prefab, Prepare sets the icon, and StartAnimation hands the instance to the shared strategy,
// which calls back into Disappear or DoRecycle. The end comes back through CollectAnimationEvents,
// which recycles its master.
void CollectStrategy::StartAnimation(CollectAnimation& master) {
    if (master.gameObject())
        Animation2(master);
    else
        master.DoRecycle();
}

void CollectStrategy::Animation2(CollectAnimation& master) { master.Disappear(); }

CollectAnimation* CollectAnimation::Create(Engine::GameObject* prefab, Engine::Transform* parent,
                                           Engine::Vector3 position, InventoryItemType type,
                                           std::shared_ptr<Engine::Sprite> sprite, int count) {
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(prefab, parent);
    auto* anim = copy ? copy->GetComponent<CollectAnimation>() : nullptr;
    if (!anim) return nullptr;
    copy->transform()->setPosition(position);
    // Prepare runs first, so icon and count are set before the copy is activated and starts to
    // play.
    anim->Prepare(type, std::move(sprite), count)->StartAnimation();
    return anim;
}

void CollectAnimation::RemapReferences(const Engine::CloneMap& map) {
    // Points the copy's references at the copied icon and animator rather than at those of the
    // source.
    item = map.Map(item.get());
    CollectAnimator = map.Map(CollectAnimator.get());
}

void CollectAnimation::Init() {
    reward = std::make_shared<CollectStrategy>();
    // Disappear plays the state by this hash, which is still 0 until Init has run from Awake.
    collectHash = Engine::Animator::StringToHash("Base Layer.CollectDisappear");
}

CollectAnimation* CollectAnimation::Prepare(InventoryItemType type, std::shared_ptr<Engine::Sprite> sprite, int count) {
    if (item) item->UpdateIcon(type, count, true, false, std::move(sprite));
    return this;
}

void CollectAnimation::StartAnimation() {
    // Activation precedes the strategy, so the animator is asked to play on an active object.
    gameObject()->SetActive(true);
    // Held for the call: a newer instance may replace the shared strategy meanwhile.
    std::shared_ptr<ICollectStrategy> strategy = reward;
    if (strategy) strategy->StartAnimation(*this);
}

void CollectAnimation::Disappear() {
    if (CollectAnimator) CollectAnimator->Play(collectHash, 0, 0);
}

void CollectAnimation::DoRecycle() { Engine::Destroy(gameObject()); }

void CollectAnimationEvents::OnAnimationCompleted() {
    if (Master) Master->DoRecycle();
}

void ActivityWidgetAnim::Deform() {
    // Starts at time 0 of layer 0, so a hit during a running deform restarts it from the
    // beginning.
    if (widgetAnimator) widgetAnimator->Play(deformAnimName, 0, 0);
}

void ActivityWidgetAnim::PlaySound() { AudioMng::Instance().PlaySound("collectmedal", 0.02f); }

void ActivityWidgetAnimationEvents::OnCollectAllCompleted() {
    if (!Master) return;
    Master->Deform();
    Master->PlaySound();
}

void ActivityWidgetAnimationEvents::OnCollectOneCompleted() {
    // A single arrival deforms the widget silently; the sound belongs to the event for all of
    // them.
    if (Master) Master->Deform();
}

void ActivityWidgetAnimationEvents::OnPlayX2AppearSound() { AudioMng::Instance().PlaySound("cup_appear", 0.02f); }

void ActivityWidgetAnimationEvents::OnPlayX2HitSound() {
    AudioMng::Instance().PlaySound("propeller_creation", 0.02f);
}

void ActivityWidgetAnimationEvents::OnAnimationEvent(const Engine::AnimationEvent& e) {
    // Dispatch compares the event's function name as text, and a name outside these four is
    // ignored. Renaming a handler therefore means keeping its string here equal to the name in the
    // animation's event.
    if (e.functionName == "OnCollectAllCompleted") OnCollectAllCompleted();
    else if (e.functionName == "OnCollectOneCompleted") OnCollectOneCompleted();
    else if (e.functionName == "OnPlayX2AppearSound") OnPlayX2AppearSound();
    else if (e.functionName == "OnPlayX2HitSound") OnPlayX2HitSound();
}
