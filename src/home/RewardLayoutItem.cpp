// RewardLayoutItem: icon set-up, grow-in and collect.
#include "home/RewardLayoutItem.h"

#include <algorithm>
#include <string>

#include "core/pool/ObjectPoolExtensions.h"
#include "core/tween/Ease.h"
#include "core/tween/Sequence.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "data/records/RewardTypeConvert.h"
#include "engine/GameObject.h"
#include "home/RewardLayoutManager.h"
#include "ui/UIHelp.h"

// Shows one reward as a pooled icon, brings it onto its slot and later takes it away.
// RewardLayoutManager spawns the item, then calls initItem, layoutAnim and finally
// collectAnimToRectTransform, which returns icon and item to their pools. The reward kept by
// initItem decides how the item is collected and whether its particle may play, so initItem comes
// first. A null icon template leaves the reward kept but without a picture.
void RewardLayoutItem::initItem(const RewardData& reward, float w, float h, std::shared_ptr<Engine::Sprite> sprite) {
    rewardData = reward;
    InventoryItemType kind = RewardTypeConvert::RewardTypeToInventoryItemType(reward.type);
    bool bottom = std::find(bottomStyleList.begin(), bottomStyleList.end(), kind) != bottomStyleList.end();
    PassRewardIconItem* icon = bottom ? iBottom.get() : iCenter.get();
    if (!icon) return;
    ObjectPoolExtensions::CreatePool(icon);
    Engine::Vector3 localPos = icon->transform()->localPosition();
    PassRewardIconItem* copy = ObjectPoolExtensions::Spawn(icon, localPos);
    // The parent is set first because the position and scale that follow are local to it. Both
    // come from the template, so an icon of the bottom style keeps its lower place.
    copy->transform()->SetParent(transform(), false);
    copy->transform()->setLocalPosition(localPos);
    copy->transform()->setLocalScale(icon->transform()->localScale());
    copy->gameObject()->SetActive(true);
    item = copy;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(copy->transform())) rect->setSizeDelta({w, h});
    copy->UpdateIcon(kind, reward.count, true, true, std::move(sprite));
}

Engine::Task<void> RewardLayoutItem::layoutAnim(float animTime, Engine::Vector2 tPos, bool aParticle) {
    Engine::Transform* t = transform();
    auto seq = Tweening::Tweens::Sequence();
    Engine::Ref<RewardLayoutItem> self(this);
    auto activate = [self] {
        if (self) self->gameObject()->SetActive(true);
    };
    // The manager hands the item over inactive and at scale zero, so the sequence switches it on
    // as its first step.
    seq->AppendCallback(activate);
    seq->Append(Tweening::DOScale(t, 1.0f, animTime)->SetEase(Tweening::Ease::InOutBack));
    Engine::Vector3 p = t->position();
    float dx = tPos.x - p.x, dy = tPos.y - p.y;
    // Compares squared distance, so 1e-10 means 0.00001 units. An item already placed on its slot
    // gets no move and just grows.
    if (dx * dx + dy * dy >= 1e-10f)
        seq->Join(Tweening::DOMove(t, {tPos.x, tPos.y, 0}, animTime)->SetEase(Tweening::Ease::InOutBack));
    if (aParticle) {
        Engine::Vector3 at{tPos.x, tPos.y, 0};
        auto particle = [self, at] {
            if (self) self->playAppearParticle(at);
        };
        seq->OnComplete(particle);
    }
    co_await seq->AsyncWaitForCompletion();
}

Engine::Task<void> RewardLayoutItem::collectAnimToRectTransform(float, Engine::RectTransform*, float, float) {
    Engine::Ref<RewardLayoutItem> self(this);
    if (rewardData.type == RewardType::Cash) {
        co_await collectCoins(rewardData.count);
        co_return;
    }
    co_await Engine::NextFrame();
    // The item may have been destroyed during the frame's wait.
    if (!self) co_return;
    // Reported before Recycle, while rewardData still belongs to this reward.
    if (auto* manager = RewardLayoutManager::instance) manager->onItemCollectHit(rewardData);
    Recycle();
}

Engine::Task<void> RewardLayoutItem::collectCoins(int cash) {
    Engine::Ref<RewardLayoutItem> self(this);
    // The flight takes its start from this transform, so it is created before the item is
    // recycled. The item is then gone from view while the wait lasts until the coins land.
    auto flight = UIHelp::FlyCash(cash, false, CashBarType::WithPlusButton, transform(), 8);
    Recycle();
    co_await std::move(flight);
}

void RewardLayoutItem::Recycle() {
    if (item) ObjectPoolExtensions::Recycle(item->gameObject());
    // Cleared so that the pooled item does not hold on to an icon the pool may hand to another
    // one.
    item = nullptr;
    ObjectPoolExtensions::Recycle(this);
}

void RewardLayoutItem::playAppearParticle(Engine::Vector3 pos) {
    if (rewardData.type == RewardType::DoubleWeekly || !appearParticle) return;
    ObjectPoolExtensions::CreatePool(appearParticle.get());
    ParticlePlayer* copy = ObjectPoolExtensions::Spawn(appearParticle.get(), pos);
    copy->transform()->setPosition(pos);
    copy->CreatedFromPool = true;
    copy->gameObject()->SetActive(true);
    copy->Play();
}
