// PKSelfSlotPanel: the booster rules of the duel (throttle, hint and undo checks, the pay order and
// the shop), the coin tip and the hint reminder's restart on touch.
#include "versus/PKSelfSlotPanel.h"

#include "board/HintLogic.h"
#include "core/flow/AsyncHelp.h"
#include "core/track/TrackHelper.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKHintItem.h"

using namespace Engine;

// Decides what a press on a booster button does. InitView wires the buttons to useItem, which
// checks the unlock and the touch state, then the rule of the booster's kind, then the payment,
// and only after that has the duel controller apply the effect. When the booster cannot be paid
// for, the shop opens instead and the buttons are refreshed once it is gone. Update restarts the
// hint button's reminder on touch.
void PKSelfSlotPanel::InitView() {
    Ref<PKSelfSlotPanel> self(this);
    for (PKHintItem* item : {hintItem, shuffleItem, undoItem}) {
        if (!item) continue;
        item->initData();
        // The panel is held by a checked Ref; the raw item pointer is enough because the closure
        // is stored in that item.
        item->useAction = [self, item] {
            if (self) self->useItem(item);
        };
        item->onCoinNotEnough = [self](PKHintItem* button) {
            if (self) self->OnCoinNotEnough(button);
        };
    }
    // A new setup forgets the last shuffle, so its window cannot block the first press.
    shuffleTime.reset();
}

void PKSelfSlotPanel::useItem(PKHintItem* item) {
    if (!item) return;
    auto& ctrl = PKGameCtrl::Instance();
    const ItemType t = item->type;
    const int type = static_cast<int>(t);
    if (!HintLogic::isUnLock(type) || !ctrl.isGamingTouch) return;
    if (t == ItemType::Shuffle) {
        const auto now = DeviceClock::Now();
        // The limit itself still blocks: a press 2.5 s after the last is ignored, one at 2.6 s
        // goes through.
        if (shuffleTime && now - *shuffleTime <= std::chrono::duration<double>(ShuffleWindowSeconds)) return;
        // Taken also when the press then lacks coins: a second press within the window does nothing.
        shuffleTime = now;
    } else if (t == ItemType::Hint) {
        // Checked before any payment, so a hint that cannot work now costs nothing.
        if (!ctrl.selfMatchLogic.CanHint() || ctrl.IsTargetViewMoving()) return;
    } else if (t == ItemType::Undo) {
        if (!ctrl.selfMatchLogic.CanUndo() || ctrl.IsTargetViewMoving()) return;
    }
    auto& hints = HintLogic::Instance();
    // Unlimited use goes first, so the paying branch below is not reached while it lasts.
    if (hints.ItemCanUseUnlimited(type)) {
        hints.UseUnlimitedItem(type);
    } else if (HintLogic::CanUseItem(type)) {
        if (!HintLogic::PKUseItem(type)) return;
    } else {
        // If the shop did not open there is no closing to wait for, so the buttons are refreshed
        // at once. The press is not repeated after shopping.
        if (!UIHelp::OpenShopUIFromWithListType(TrackHelper::GetFromTypeFromHintType(t), 0)) {
            backFromShop();
            return;
        }
        WatchShop().Forget();
        return;
    }
    ctrl.applyItemEffect(t);
    item->playUseAnim();
}

Task<void> PKSelfSlotPanel::WatchShop() {
    Ref<PKSelfSlotPanel> self(this);
    auto closed = [] {
        auto* m = Orvane::UI::UIManager::Instance.get();
        // A missing UI manager counts as a closed shop, so the wait cannot hang on it.
        return !m || !m->GetUIByName(UIName::ShopUI);
    };
    co_await AsyncHelp::WaitUntil(closed);
    // The panel may have been destroyed during the wait.
    if (PKSelfSlotPanel* panel = self.get()) panel->backFromShop();
}

void PKSelfSlotPanel::backFromShop() {
    for (PKHintItem* item : {hintItem, shuffleItem, undoItem})
        if (item) item->initStatus();
}

void PKSelfSlotPanel::OnCoinNotEnough(PKHintItem* item) {
    if (!item || !cantUseItemTip) return;
    GameObject* tip = Instantiate(cantUseItemTip, item->transform());
    tip->transform()->setLocalPosition({});
    tip->SetActive(true);
}

void PKSelfSlotPanel::Update() {
    if (hintItem && (Input::touchCount() > 0 || Input::GetMouseButtonDown(0))) hintItem->resetHintAnim();
}
