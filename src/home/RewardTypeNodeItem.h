// A reward node: either one reward (one authored icon per kind, the matching one shown) or one chest picture.
#pragma once
#include <vector>

#include "data/tables/InventoryItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "home/ChestIconItem.h"
#include "home/PassRewardIconItem.h"
#include "home/RewardData.h"

namespace Engine {
class GameObject;
class Transform;
}

class RewardTypeNodeItem : public Engine::Cloneable<RewardTypeNodeItem, Engine::Component> {
public:
    InventoryItemType rType = InventoryItemType::None;
    ChestType cType = ChestType::Common;
    int count = 0;
    Engine::Ref<Engine::Transform> rewardNode;
    Engine::Ref<Engine::Transform> chestNode;
    /// One icon per reward kind, each with its type set.
    std::vector<PassRewardIconItem*> rewards;
    /// One picture per chest kind.
    std::vector<ChestIconItem*> chests;

    /// Shows the reward node with only the icon of `type`, its count or (with `hideCount`) none.
    void updateReward(InventoryItemType type, int count, bool hideCount);
    /// Shows the chest node with only the picture of chest kind `type`.
    void updateChestByType(ChestType type);
    InventoryItemType shownType() const { return rType; }

    /// A tip's reward cell under `parent`: one icon per reward kind, its picture above its count.
    static RewardTypeNodeItem* BuildTipCell(Engine::GameObject* parent);

    void RemapReferences(const Engine::CloneMap& map) override;
};
