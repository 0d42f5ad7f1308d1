// The gem counter: fly-in on "CollectGemItem" along a curve, and the throw-out path.
#include "play/screen/GemCollectWidget.h"

#include <algorithm>
#include <cmath>

#include "core/event/YarvEventManager.h"
#include "core/flow/AsyncHelp.h"
#include "core/tween/TweenShortcuts.h"
#include "core/util/AudioMng.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/YarvEventName.h"

using namespace Engine;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

// Flies gem icons from queued world points to the counter icon and throws them back out to
// PopToWorldPos. Both directions take an icon from TakeItem, run a detached coroutine per icon
// (Fly or Pop) and put the hidden icon back into ItemsPool when it lands. TotalCount changes on
// landing, not on launch, so the shown number follows what the player sees. A batch must be queued
// in CollectWorldPosList and CollectCountList before the collect event arrives.
void GemCollectWidget::Show() {
    if (anim) anim->Play("Show", 0, 0.0f);
}

void GemCollectWidget::Hide() {
    if (anim) anim->Play("Hide", 0, 0.0f);
}

void GemCollectWidget::OnEnable() {
    // Unregistering first keeps the handler on the bus once even if it was already registered; a
    // second registration would take two batches from the queue per event.
    auto& bus = YarvEventManager::Instance();
    YarvEventHandle h(this, &GemCollectWidget::onCollectItem);
    bus.UnRegisterEventMessage(YarvEventName::CollectGemItem, h);
    bus.RegisterEventMessage(YarvEventName::CollectGemItem, h);
}

void GemCollectWidget::OnDisable() {
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::CollectGemItem,
                                                        YarvEventHandle(this, &GemCollectWidget::onCollectItem));
}

// Starts the oldest queued batch as the event would, without waiting for one; with nothing queued
// it does nothing.
void GemCollectWidget::ClearLeftAnim() { onCollectItem(nullptr); }

// Reuses the longest-idle pooled icon or clones a new one. The icon comes back active but at zero
// scale, so it stays invisible until Fly or Pop scales it up.
GameObject* GemCollectWidget::TakeItem() {
    GameObject* gem = nullptr;
    if (!ItemsPool.empty()) {
        gem = ItemsPool.front();
        ItemsPool.erase(ItemsPool.begin());
    } else {
        gem = Engine::Instantiate(CollectItem, CollectItemRoot->transform());
    }
    gem->transform()->SetAsLastSibling();
    gem->transform()->setLocalScale({0, 0, 0});
    gem->SetActive(true);
    return gem;
}

void GemCollectWidget::onCollectItem(BaseEventParams*) {
    // The two lists are read in step: the front point belongs to the front count. Both must hold
    // an entry before either is taken, or later points and counts would no longer pair up.
    if (CollectWorldPosList.empty() || CollectCountList.empty() || !CollectItem || !CollectItemRoot) return;
    Vector3 from = CollectWorldPosList.front();
    int n = CollectCountList.front();
    CollectWorldPosList.erase(CollectWorldPosList.begin());
    CollectCountList.erase(CollectCountList.begin());
    Vector3 to = iconPoint ? iconPoint->transform()->position() : transform()->position();
    for (int i = 0; i < n; ++i) {
        GameObject* gem = TakeItem();
        gem->transform()->setPosition(from);
        Fly(gem, i, from, to).Forget();
    }
}

// Handles one gem of a batch. Every duration is multiplied by speed, so a larger value makes the
// flight longer; gem i starts i intervals after the first.
Task<void> GemCollectWidget::Fly(GameObject* gem, int i, Vector3 from, Vector3 to) {
    // The gem can be destroyed during any of the waits, so the reference is tested after each one
    // before the gem is touched again.
    Ref<GameObject> ref(gem);
    float k = static_cast<float>(speed);
    co_await AsyncHelp::Delay(intervalTime * static_cast<float>(i) * k);
    if (!ref) co_return;
    Tweening::DOScale(gem->transform(), 1, fadeInTime * k);
    co_await AsyncHelp::Delay(fadeInTime * k);
    if (!ref) co_return;
    // A bow sideways of the straight line, alternating sides within a batch.
    Vector3 mid = (from + to) * 0.5f;
    // Turning d by 90 degrees gives the sideways direction. From (0,0) to (4,0), an even gem bends
    // through (2,1) and an odd one through (2,-1).
    Vector3 d = to - from;
    float side = i % 2 == 0 ? 0.25f : -0.25f;
    mid = mid + Vector3{-d.y * side, d.x * side, 0};
    Tweening::DOPath(gem->transform(), {mid, to}, moveTime * k, Tweening::PathType::CatmullRom);
    co_await AsyncHelp::Delay(moveTime * k);
    if (!ref) co_return;
    gem->transform()->setLocalScale({0, 0, 0});
    gem->SetActive(false);
    ItemsPool.push_back(gem);
    AudioMng::Instance().PlaySound("collect_gem", 0.02f);
    TotalCount += 1;
    RefreshCountText(-1);
    --CollectCount;
}

// Splits count over a limited number of icons. With count 10 and CountPerPop 3, a MaxCount of 5
// gives four icons carrying 3, 3, 3 and 1; a MaxCount of 3 gives three carrying 3, 3 and 4.
void GemCollectWidget::PopItems(int count) {
    if (count <= 0 || !CollectItem || !CollectItemRoot) return;
    int per = std::max(1, CountPerPop);
    int icons = std::min(std::max(1, MaxCount), (count + per - 1) / per);
    Vector3 from = iconPoint ? iconPoint->transform()->position() : transform()->position();
    int left = count;
    for (int i = 0; i < icons; ++i) {
        // The last icon carries what the others did not.
        int gems = i == icons - 1 ? left : std::min(per, left);
        left -= gems;
        GameObject* gem = TakeItem();
        gem->transform()->setPosition(from);
        // Raised at launch and lowered in Pop on landing, so it holds the gems still on their way
        // out.
        PopCount += gems;
        Pop(gem, i, PopToWorldPos, gems).Forget();
    }
}

Task<void> GemCollectWidget::Pop(GameObject* gem, int i, Vector3 to, int gems) {
    Ref<GameObject> ref(gem);
    co_await AsyncHelp::Delay(intervalPopTime * static_cast<float>(i));
    if (!ref) co_return;
    Tweening::DOScale(gem->transform(), 1, scaleTime);
    // With a flight of 1 s and a fadeRate of 0.25, shrinking starts at 0.75 s and ends together
    // with the move, so the icon has vanished when it is pooled.
    float flight = moveTime * static_cast<float>(speed);
    Tweening::DOMove(gem->transform(), to, flight);
    // Shrinks over the last part of the flight.
    Tweening::DOScale(gem->transform(), 0, flight * fadeRate)->SetDelay(flight * (1 - fadeRate));
    co_await AsyncHelp::Delay(flight);
    if (!ref) co_return;
    gem->SetActive(false);
    ItemsPool.push_back(gem);
    TotalCount -= static_cast<float>(gems);
    RefreshCountText(-1);
    PopCount -= gems;
    // Sent once per icon, however many gems it carries, and after the totals are updated, so a
    // listener reads the new values.
    YarvEventManager::Instance().SendEventMessage(YarvEventName::PopCollectGemItem);
}
