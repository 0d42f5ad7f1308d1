// The star counter: its number, and the fly-in of queued star batches on "CollectStarItem".
#include "play/screen/StarCollectWidget.h"

#include <cmath>

#include "core/flow/AsyncHelp.h"
#include "core/tween/TweenShortcuts.h"
#include "core/event/YarvEventManager.h"
#include "core/tween/UITweenShortcuts.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/YarvEventName.h"

using namespace Engine;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

// Answers a CollectStarItem event by taking one queued batch, a start point and a count, and
// flying that many stars into the icon. onCollectItem readies the stars, from the pool or by
// cloning, and starts one Fly task for each; Fly puts the star back in the pool and settles the
// counts. The handler is registered while the widget is enabled, and unregistering it first keeps
// a repeated enable from adding it twice.
void StarCollectWidget::OnEnable() {
    auto& bus = YarvEventManager::Instance();
    YarvEventHandle h(this, &StarCollectWidget::onCollectItem);
    bus.UnRegisterEventMessage(YarvEventName::CollectStarItem, h);
    bus.RegisterEventMessage(YarvEventName::CollectStarItem, h);
}

void StarCollectWidget::OnDisable() {
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::CollectStarItem,
                                                        YarvEventHandle(this, &StarCollectWidget::onCollectItem));
}

// Takes the same path as an event, so one call launches one waiting batch at most.
void StarCollectWidget::ClearLeftAnim() { onCollectItem(nullptr); }

void StarCollectWidget::onCollectItem(BaseEventParams*) {
    // The fronts of the two lists describe one batch, so they are removed together, and nothing is
    // taken unless both have an entry.
    if (CollectWorldPosList.empty() || CollectCountList.empty() || !CollectItem || !CollectItemRoot) return;
    Vector3 from = CollectWorldPosList.front();
    int n = CollectCountList.front();
    CollectWorldPosList.erase(CollectWorldPosList.begin());
    CollectCountList.erase(CollectCountList.begin());
    Transform* root = CollectItemRoot->transform();
    // Fly moves stars in root's local space, so the target is converted to it. Without iconPoint
    // they head for root's origin.
    Vector3 to = iconPoint ? root->InverseTransformPoint(iconPoint->transform()->position()) : Vector3{};
    for (int i = 0; i < n; ++i) {
        GameObject* star = nullptr;
        if (!ItemsPool.empty()) {
            star = ItemsPool.front();
            ItemsPool.erase(ItemsPool.begin());
        } else {
            star = Engine::Instantiate(CollectItem, root);
        }
        star->transform()->SetAsLastSibling();
        // A pooled star still has the alpha and position of its last flight, so all three are
        // reset before it is switched on.
        star->transform()->setLocalScale({0, 0, 0});
        star->transform()->setLocalPosition(root->InverseTransformPoint(from));
        if (auto* group = star->GetComponent<CanvasGroup>()) group->setAlpha(0);
        star->SetActive(true);
        Fly(star, i, to).Forget();
    }
}

Task<void> StarCollectWidget::Fly(GameObject* star, int i, Vector3 to) {
    Ref<GameObject> ref(star);
    float k = static_cast<float>(speed);
    // A larger speed value means slower flight, since it multiplies every time. Star 0 starts at
    // once, star 3 after three scaled intervals.
    co_await AsyncHelp::Delay(intervalTime * static_cast<float>(i) * k);
    // The star may be destroyed during a wait, so ref is tested after each one before the raw
    // pointer is used.
    if (!ref) co_return;
    auto* group = star->GetComponent<CanvasGroup>();
    Tweening::DOScale(star->transform(), 1, fadeInTime * k);
    if (group) Tweening::DOFade(group, 1, fadeInTime * k);
    co_await AsyncHelp::Delay(fadeInTime * k);
    if (!ref) co_return;
    auto* trail = star->GetComponentInChildren<ParticleSystem>(true);
    if (trail) trail->Play();
    Tweening::DOLocalMove(star->transform(), to, moveTime * k)->SetEase(Tweening::Ease::InOutCubic);
    if (group) Tweening::DOFade(group, 0.8f, moveTime * k);
    co_await AsyncHelp::Delay(moveTime * k);
    if (!ref) co_return;
    if (trail) trail->Stop();
    star->transform()->setLocalScale({0, 0, 0});
    star->SetActive(false);
    ItemsPool.push_back(star);
    TotalCount += 1;
    RefreshCountText(-1);
    // Comes last, so whoever waits for 0 finds the total and its text already updated.
    --CollectCount;
}
