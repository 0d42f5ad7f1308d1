// The reward icon node's update.
#include "home/RewardTypeNodeItem.h"

#include <string>

#include "engine/GameObject.h"

void RewardTypeNodeItem::updateReward(InventoryItemType type, int count, bool hideCount) {
    shownType_ = type;
    if (chestNode) chestNode->SetActive(false);
    if (icon) icon->gameObject()->SetActive(true);
    if (countText) {
        countText->gameObject()->SetActive(!hideCount);
        countText->setText("x" + std::to_string(count));
    }
}
