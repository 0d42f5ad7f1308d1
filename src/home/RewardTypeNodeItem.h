// A reward icon node: the icon of a reward kind and its count (the tooltip's rows).
#pragma once
#include "data/tables/InventoryItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RewardTypeNodeItem : public Engine::Cloneable<RewardTypeNodeItem, Engine::Component> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::GameObject> chestNode;

    /// Shows the icon of `type` (the chest node hidden) and its count, or no count when `hideCount`.
    void updateReward(InventoryItemType type, int count, bool hideCount);
    InventoryItemType shownType() const { return shownType_; }

    void RemapReferences(const Engine::CloneMap& map) override {
        icon = map.Map(icon.get());
        countText = map.Map(countText.get());
        chestNode = map.Map(chestNode.get());
    }

private:
    InventoryItemType shownType_ = InventoryItemType::None;
};
