// PKHintItem: a press is refused after the result or while the row moves; a coin shortage shows a tip.
#include "versus/PKHintItem.h"

#include "board/HintLogic.h"
#include "versus/IDuelBoosterHost.h"

void PKHintItem::onItemClick() {
    if (!canClick) return;
    auto* duel = DuelBoosterHost::Get();
    if (duel && duel->IsPressBlocked()) return;
    if (type == ItemType::Shuffle) initHintCountdown();
    if ((status == ITEM_STATUS::COST || status == ITEM_STATUS::BUY) && (!duel || duel->IsGamingTouch()) &&
        !HintLogic::CanUseItem(static_cast<int>(type))) {
        if (onCoinNotEnough) onCoinNotEnough(this);
        return;
    }
    if (useAction) useAction();
}
