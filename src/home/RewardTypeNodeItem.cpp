// The reward node's choice between a reward icon and a chest picture.
#include "home/RewardTypeNodeItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void RewardTypeNodeItem::updateReward(InventoryItemType type, int c, bool hideCount) {
    rType = type;
    count = c;
    if (rewardNode) rewardNode->gameObject()->SetActive(true);
    if (chestNode) chestNode->gameObject()->SetActive(false);
    if (type == InventoryItemType::DoubleWeekly)
        for (auto* r : rewards)
            if (r) r->UpdateIcon(InventoryItemType::DoubleWeekly, nullptr);
    for (auto* r : rewards) {
        if (!r) continue;
        bool shown = r->type == type;
        r->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (hideCount)
            r->hideCount();
        else
            r->updateCount(c);
    }
}

void RewardTypeNodeItem::updateChestByType(ChestType type) {
    rType = InventoryItemType::None;
    cType = type;
    if (chestNode) chestNode->gameObject()->SetActive(true);
    if (rewardNode) rewardNode->gameObject()->SetActive(false);
    for (auto* c : chests)
        if (c) c->gameObject()->SetActive(c->type == type);
}

void RewardTypeNodeItem::RemapReferences(const Engine::CloneMap& map) {
    rewardNode = map.Map(rewardNode.get());
    chestNode = map.Map(chestNode.get());
    for (auto*& r : rewards) r = map.Map(r);
    for (auto*& c : chests) c = map.Map(c);
}
