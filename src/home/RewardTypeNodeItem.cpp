// The reward node's choice between a reward icon and a chest picture.
#include "home/RewardTypeNodeItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/ScreenTemplate.h"

// Builds a reward cell with one stacked icon per kind, then shows a single icon or chest picture
// by toggling which objects are active. Both update methods switch the reward node and the chest
// node in opposite directions, so the later call decides what is seen. A cell built here has no
// chest node or chest pictures, which is why those are null-checked or looped over.
RewardTypeNodeItem* RewardTypeNodeItem::BuildTipCell(Engine::GameObject* parent) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, "RewardIcon", {0, 0}, {110, 110});
    auto* node = root->AddComponent<RewardTypeNodeItem>();
    Engine::GameObject* kinds = ScreenTemplate::AddObject(root, "Rewards", {0, 0}, {110, 110});
    node->rewardNode = kinds->transform();
    using T = InventoryItemType;
    for (T type : {T::Cash, T::UnlimitedLife, T::DoubleWeekly, T::Hint, T::Undo, T::Shuffle, T::Freeze, T::Storm,
                   T::AddTime, T::UnlimitedHint, T::UnlimitedUndo, T::UnlimitedShuffle, T::UnlimitedFreeze,
                   T::UnlimitedStorm, T::UnlimitedAddtime}) {
        Engine::GameObject* frame =
            ScreenTemplate::AddObject(kinds, "Icon" + std::to_string(static_cast<int>(type)), {0, 0}, {110, 110});
        auto* icon = frame->AddComponent<PassRewardIconItem>();
        icon->icon = ScreenTemplate::AddImage(frame, "Icon", {0, 15}, {80, 80});
        icon->countText = ScreenTemplate::AddText(frame, "Count", "", {0, -45}, {130, 36});
        icon->countUnlimitedText = ScreenTemplate::AddText(frame, "Duration", "", {0, -45}, {130, 36});
        icon->updateIconByType(type);
        node->rewards.push_back(icon);
    }
    return node;
}

// A type that no icon carries leaves the reward node active with all its icons hidden. The chest
// kind from an earlier call stays in cType.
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
    // Cleared so that shownType() reports no reward while a chest is on display; count keeps its
    // earlier value.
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
    // The loop variable is a reference to the pointer, so the mapped icon replaces the entry in
    // the list itself.
    for (auto*& r : rewards) r = map.Map(r);
    for (auto*& c : chests) c = map.Map(c);
}
