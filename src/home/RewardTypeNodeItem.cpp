// The reward icon node's update.
#include "home/RewardTypeNodeItem.h"

#include <string>

#include "engine/GameObject.h"
#include "core/util/QuietRestrict.h"

void RewardTypeNodeItem::updateReward(InventoryItemType type, int count, bool hideCount) {
    shownType_ = type;
    if (chestNode) chestNode->SetActive(false);
    if (icon) icon->gameObject()->SetActive(true);
    if (countText) {
        countText->gameObject()->SetActive(!hideCount);
        // gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
        QUIET_RESTRICT_BEGIN
        countText->setText("x" + std::to_string(count));
        QUIET_RESTRICT_END
    }
}
