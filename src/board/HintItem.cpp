// HintItem: state from the booster rules and the player record, taps, cooldown and reminder timers.
#include "board/HintItem.h"

#include <string>

#include "board/HintLogic.h"
#include "board/IBoardHost.h"
#include "core/event/YarvEventManager.h"
#include "core/flow/YarvTimer.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/SkeletalAnimation.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/GameConfig.h"
#include "shell/YarvEventName.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {
// Drives one booster button through a single status value. initStatus derives the status from the
// player record and the booster rules, and RefreshView then shows the nodes that belong to it. A
// tap passes the cooldown and row checks, then either opens the buy dialog or runs useAction. One
// timer field serves two purposes by booster type: the repeating reminder on the hint button and
// the click cooldown on the shuffle button.
void Show(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Write(Engine::Text* text, int value) {
    if (text) text->setText(std::to_string(value));
}
} // namespace

void HintItem::Awake() { AddListeners(); }

// Paired with OnDisable, so a disabled button hears of no purchases; initStatus must run again to
// pick up one made meanwhile.
void HintItem::OnEnable() {
    YarvEventManager::Instance().RegisterEventMessage(YarvEventName::IapBuySuccess,
                                                      YarvEventHandle(this, &HintItem::onBuySuccess));
}

void HintItem::OnDisable() {
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::IapBuySuccess,
                                                        YarvEventHandle(this, &HintItem::onBuySuccess));
}

void HintItem::OnDestroy() {
    // The timer's callback holds only a weak reference, but a cancelled timer also leaves the list.
    if (timer) timer->Cancel();
}

void HintItem::AddListeners() {
    if (!itemBtn) return;
    // Clearing first keeps a repeated call from running onItemClick twice per tap; it also drops
    // listeners added elsewhere.
    itemBtn->onClick.RemoveAllListeners();
    itemBtn->onClick.AddListener([this] { onItemClick(); }, this);
}

void HintItem::onBuySuccess(BaseEventParams*) { initStatus(); }

void HintItem::initData() {
    initStatus();
    canClick = true;
    if (spine && type == ItemType::Freeze) PlaySpine("idle", true);
    if (type == ItemType::Hint) initHintAnim();
}

// The order of the tests decides: locked, then free, then stock. With unlock level 5, a level 5
// player who never used the booster sees FREE even with 3 in stock; at level 6 with no stock and
// no pass the button shows BUY or COST, as the config says.
void HintItem::initStatus() {
    const int t = static_cast<int>(type);
    const auto& player = *DataMng::Instance().PlayerData;
    const int unlock = HintLogic::getUnlockLevel(t);
    if (!HintLogic::isUnLock(t)) {
        status = ITEM_STATUS::LOCK;
    } else if ((player.Level == unlock && HintLogic::getItemUsedCount(t) == 0) ||
               HintLogic::Instance().ItemCanUseUnlimited(t)) {
        status = ITEM_STATUS::FREE;
    } else if (player.getItemNum(type) < 1) {
        status = GameConfig::IsPopWhenBuyHintInGame() ? ITEM_STATUS::BUY : ITEM_STATUS::COST;
    } else {
        status = ITEM_STATUS::HAS;
    }
    RefreshView();
}

void HintItem::setStatus(ITEM_STATUS s) {
    status = s;
    RefreshView();
}

void HintItem::RefreshView() {
    const int t = static_cast<int>(type);
    switch (status) {
        case ITEM_STATUS::HAS: Write(countText, DataMng::Instance().PlayerData->getItemNum(type)); break;
        case ITEM_STATUS::COST: Write(priceText, HintLogic::GetHintPrice(t, 0)); break;
        case ITEM_STATUS::LOCK:
            if (lockText) lockText->setText("Level " + std::to_string(HintLogic::getUnlockLevel(t)));
            break;
        default: break;
    }
    Show(lockNode, status == ITEM_STATUS::LOCK);
    Show(unlockNode, status != ITEM_STATUS::LOCK);
    Show(countNode, status == ITEM_STATUS::HAS);
    Show(priceNode, status == ITEM_STATUS::COST);
    Show(freeNode, status == ITEM_STATUS::FREE);
    Show(addNode, status == ITEM_STATUS::BUY);
}

void HintItem::onItemClick() {
    if (!canClick) return;
    if (host && host->IsRowMoving()) return;
    // Starts before the status is looked at, so a shuffle tap that only opens the buy dialog
    // begins the cooldown too.
    if (type == ItemType::Shuffle) initHintCountdown();
    // With board taps off, a BUY button skips the dialog and falls through to useAction.
    if (status == ITEM_STATUS::BUY && BoardHost::IsGamingTouch()) {
        if (!host) return;
        IBoosterHost* screen = host;
        screen->PauseForBuy();
        // The button may be gone before the dialog answers, so it is held by a reference that is
        // tested. The screen is a raw pointer and must outlive both callbacks; each of them
        // resumes the level paused above.
        Engine::Ref<HintItem> self(this);
        screen->OpenBuyItem(
            type,
            [self, screen] {
                screen->ResumeAfterBuy();
                // Sets HAS without recomputing; RefreshView reads the count from the player
                // record, so the purchase must be booked there before this runs.
                if (self) self->setStatus(ITEM_STATUS::HAS);
            },
            [screen] { screen->ResumeAfterBuy(); });
        return;
    }
    if (useAction) useAction();
}

void HintItem::playUseAnim() { initStatus(); }

void HintItem::playOverAnim() { initStatus(); }

void HintItem::PlaySpine(const char* name, bool loop) {
    if (!spine || !spine->skeleton() || !spine->AnimationState()) return;
    spine->AnimationState()->SetAnimation(0, name, loop);
}

void HintItem::initHintAnim() {
    if (!spine) return;
    PlaySpine("idle", true);
    // A later level start reuses the timer, so there are never two reminders running.
    if (timer) {
        timer->Restart();
        return;
    }
    Engine::Ref<HintItem> self(this);
    timer = YarvTimer::RegisterOnceTime(static_cast<float>(GameConfig::itemHintAnimInterval), [self] {
        if (!self) return;
        self->PlaySpine("start", false);
        // The timer fires once per run; restarting it here is what makes the reminder repeat.
        if (self->timer) self->timer->Restart();
    });
}

void HintItem::resetHintAnim() {
    if (!spine) return;
    PlaySpine("idle", true);
    // A cancelled reminder (after a win) stays off until the next level start.
    if (timer && !timer->IsDone()) timer->Restart();
}

void HintItem::cancelHintAnim() {
    if (!spine) return;
    PlaySpine("idle", true);
    if (timer) timer->Cancel();
}

// Taps stay blocked until the timer's callback sets canClick again. A restarted timer keeps its
// first callback, so this must not share a button with the reminder.
void HintItem::initHintCountdown() {
    canClick = false;
    if (timer) {
        timer->Restart();
        return;
    }
    Engine::Ref<HintItem> self(this);
    timer = YarvTimer::RegisterOnceTime(GameConfig::itemShuffleCooldown, [self] {
        if (self) self->canClick = true;
    });
}
