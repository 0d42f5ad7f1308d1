// One animated reward of the presentation: its icon, its grow-in on a slot and its collect.
#pragma once
#include <vector>

#include "data/tables/InventoryItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/PassRewardIconItem.h"
#include "home/RewardData.h"
#include "ui/ParticlePlayer.h"

class RewardLayoutItem : public Engine::Cloneable<RewardLayoutItem> {
public:
    /// Kinds whose icon sits at the item's bottom.
    std::vector<InventoryItemType> bottomStyleList;
    /// The icon in use: a pooled copy of `iCenter` or `iBottom`.
    Engine::Ref<PassRewardIconItem> item;
    Engine::Ref<PassRewardIconItem> iCenter;
    Engine::Ref<PassRewardIconItem> iBottom;
    RewardData rewardData;
    Engine::Ref<ParticlePlayer> appearParticle;

    /// Keeps the reward and fills a pooled icon of the right style, sized w by h.
    void initItem(const RewardData& reward, float w, float h, std::shared_ptr<Engine::Sprite> sprite);
    /// Activated, grows to scale one and moves to `tPos` (when elsewhere) with in-out back easing.
    Engine::Task<void> layoutAnim(float animTime, Engine::Vector2 tPos, bool aParticle);
    /// Coins fly to the coin bar; anything else vanishes at the next update. Icon and item go back
    /// to their pools.
    Engine::Task<void> collectAnimToRectTransform(float animTime, Engine::RectTransform* rectTransform, float delayTime,
                                                  float showScale);
    Engine::Task<void> collectCoins(int cash);
    /// A pooled copy of the appear particle at `pos`; never for the weekly double.
    void playAppearParticle(Engine::Vector3 pos);

private:
    void Recycle();
};
