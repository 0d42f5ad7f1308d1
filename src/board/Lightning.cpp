/*
 * Plays one lightning strike as a timed sequence and gives the bolt back when it has run out.
 * Struck places the effect, shows the flash with its sound, then swaps the flash for the cloud.
 * The cloud's particle system reports its stop to LightningCloud on the same object, which finds
 * the Lightning on the parent and calls pushLightning.
 */
#include "board/Lightning.h"

#include <string>

#include "core/util/AudioMng.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using namespace Engine;

Task<void> Lightning::Struck(Transform* target, Camera* camera) {
    // The bolt can be destroyed during the wait, so this handle is tested before any member is
    // touched again.
    Ref<Lightning> self(this);
    if (target && camera) {
        Vector3 screen = camera->WorldToScreenPoint(target->position());
        auto* parent = dynamic_cast<RectTransform*>(transform()->parent());
        // Raw screen coordinates serve as the position when the parent is no RectTransform.
        Vector2 local{screen.x, screen.y};
        if (parent) {
            // The effect layer's canvas says which camera sees it (none for an overlay).
            auto* canvas = parent->gameObject()->GetComponentInParent<Canvas>();
            Camera* eye = canvas && canvas->renderMode() != RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
            RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y}, eye, local);
        }
        transform()->setLocalPosition({local.x, local.y, 0});
    }
    if (cloud) cloud->gameObject()->SetActive(false);
    if (bolt) bolt->gameObject()->SetActive(true);
    PlaySound();
    co_await WaitForSeconds(FlashTime);
    if (!self) co_return;
    if (cloud) cloud->gameObject()->SetActive(true);
    if (bolt) bolt->gameObject()->SetActive(false);
}

void Lightning::PlaySound() {
    // The upper bound is exclusive, so the names end in 1, 2 or 3.
    AudioMng::Instance().PlaySound("LightningBoltFire" + std::to_string(Random::Range(1, 4)), 0.02f);
}

void LightningCloud::OnParticleSystemStopped() {
    Transform* parent = transform()->parent();
    Lightning* owner = parent ? parent->gameObject()->GetComponent<Lightning>() : nullptr;
    if (owner && owner->pushLightning) owner->pushLightning(owner);
}

Lightning* Lightning::Create(Engine::Transform* parent) {
    using namespace Engine;
    auto* go = GameObject::CreateWith<RectTransform>("Lightning", parent);
    auto* bolt = go->AddComponent<Lightning>();
    bolt->bolt = GameObject::Create("Bolt", go->transform())->AddComponent<ParticleSystem>();
    auto* cloud = GameObject::Create("Cloud", go->transform());
    // Switched off before the particle system is added, so the cloud cannot play until Struck
    // shows it.
    cloud->SetActive(false);
    auto* ps = cloud->AddComponent<ParticleSystem>();
    ps->main.duration = 0.2f;
    // A looping cloud would not stop by itself, and the stop callback is what returns the bolt.
    ps->main.loop = false;
    ps->main.startLifetime = 0.2f;
    ps->main.stopAction = ParticleSystem::StopAction::Callback;
    cloud->AddComponent<LightningCloud>();
    bolt->cloud = ps;
    return bolt;
}
