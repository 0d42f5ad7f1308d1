// LevelSelectItem: the toggle's state from lock, unlimited time, stock and the remembered choice; a
// pick paid by coins only previews the price on the displayed coins.
#include "play/dialogs/LevelSelectItem.h"

#include "board/HintLogic.h"
#include "core/event/YarvEventManager.h"
#include "core/track/TrackHelper.h"
#include "core/util/DisplayUtil.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "play/dialogs/BuyItemUI.h"
#include "play/guide/GuideLogic.h"
#include "play/dialogs/ILevelFlow.h"
#include "play/dialogs/UpdateCashInViewEventParams.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

using namespace Engine;
using Orvane::EventManager::YarvEventManager;

namespace {
// Tolerates null, so a toggle built without some of its nodes still refreshes the rest.
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
int T(ItemType t) { return static_cast<int>(t); }
} // namespace

// False while the guide logic is not live, and for an empty list.
bool LevelSelectItem::GuideRuns(std::initializer_list<GuideType> types) {
    auto guide = LogicMng::Live(&LogicMng::GuideLogic);
    if (!guide) return false;
    for (GuideType t : types)
        if (guide->curType == t) return true;
    return false;
}

void LevelSelectItem::Awake() {
    if (btn) {
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([this] { OnBtnClick(); });
    }
}

// Enabling only cancels as well: a countdown stopped by hiding the toggle does not resume by
// itself. It starts again when refreshStatusView next runs in UNLIMITED, for instance through
// initData.
void LevelSelectItem::OnEnable() { StopCountdown(); }
void LevelSelectItem::OnDisable() { StopCountdown(); }
void LevelSelectItem::OnDestroy() { StopCountdown(); }

void LevelSelectItem::StopCountdown() {
    if (unlimitedTimer) unlimitedTimer->Cancel();
    unlimitedTimer.reset();
}

void LevelSelectItem::initData() {
    // A missing icon leaves the toggle blank but working.
    try {
        if (icon) icon->setSprite(HintLogic::GetElementIconSprite(T(type)));
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("LevelSelectItem: no icon: ") + e.what());
    }
    initStatus();
}

// The first match wins: a locked booster stays LOCK even with unlimited time, and unlimited time
// hides an empty stock. An empty stock also erases the remembered choice through setStatus, so a
// booster that was chosen, ran out and was restocked comes back as UNSELECT.
void LevelSelectItem::initStatus() {
    const PlayerData& player = *DataMng::Instance().PlayerData;
    const SettingData& setting = *DataMng::Instance().SettingData;
    if (!HintLogic::isUnLock(T(type)))
        setStatus(SELECT_STATUS::LOCK);
    else if (player.GetUnlimitedItemLeftSeconds(type) > 0)
        setStatus(SELECT_STATUS::UNLIMITED);
    else if (player.getItemNum(type) < 1)
        setStatus(SELECT_STATUS::NOT_ENOUGH);
    else if ((type == ItemType::Storm && setting.ItemStorm) || (type == ItemType::AddTime && setting.ItemAddTime))
        setStatus(SELECT_STATUS::SELECT);
    else
        setStatus(SELECT_STATUS::UNSELECT);
}

// The choice is remembered only from the three stock-based states. LOCK, UNLIMITED and
// NOT_ENOUGH_SELECT leave the saved value alone, so a coin preview or a spell of unlimited time
// does not overwrite it.
void LevelSelectItem::setStatus(SELECT_STATUS s) {
    status = s;
    if (s == SELECT_STATUS::NOT_ENOUGH || s == SELECT_STATUS::UNSELECT || s == SELECT_STATUS::SELECT) {
        SettingData& setting = *DataMng::Instance().SettingData;
        bool chosen = s == SELECT_STATUS::SELECT;
        if (type == ItemType::Storm) setting.ItemStorm = chosen;
        if (type == ItemType::AddTime) setting.ItemAddTime = chosen;
        setting.Save();
    }
    refreshStatusView();
}

void LevelSelectItem::refreshStatusView() {
    const PlayerData& player = *DataMng::Instance().PlayerData;
    int unlockLevel = HintLogic::getUnlockLevel(T(type));
    if (status == SELECT_STATUS::UNSELECT) {
        // With an unlock level of 8, a player on level 8 who has never used the booster sees
        // "Free"; on level 9, or after one use, the stock count shows instead.
        bool free = unlockLevel == player.Level && HintLogic::getItemUsedCount(T(type)) == 0;
        Show(freeNode, free);
        Show(itemNumNode, !free);
        if (!free && numText) numText->setText(std::to_string(player.getItemNum(type)));
    }
    if (status == SELECT_STATUS::LOCK && lockText) lockText->setText("Lv " + std::to_string(unlockLevel));
    // Decides how an empty stock looks, matching what addItem will do: "+" when a buy dialog
    // opens, the price when coins are previewed.
    bool popBuy = GameConfig::IsPopWhenBuyHintBeforeGame();
    Show(lockNode, status == SELECT_STATUS::LOCK);
    Show(itemNode, status != SELECT_STATUS::LOCK);
    Show(addNode, status == SELECT_STATUS::NOT_ENOUGH && popBuy);
    Show(coinNode, status == SELECT_STATUS::NOT_ENOUGH && !popBuy);
    if (status == SELECT_STATUS::NOT_ENOUGH && !popBuy && coinText) coinText->setText(std::to_string(GetPrice()));
    Show(numNode, status == SELECT_STATUS::UNSELECT);
    Show(selectedNode, status == SELECT_STATUS::SELECT);
    Show(selectedCoinNode, status == SELECT_STATUS::NOT_ENOUGH_SELECT);
    Show(unlimitedNode, status == SELECT_STATUS::UNLIMITED);
    // Must come before a new timer is registered, since a refresh in UNLIMITED, such as a click,
    // would otherwise leave the previous countdown running beside it.
    StopCountdown();
    if (status == SELECT_STATUS::UNLIMITED) {
        // Writes the first reading immediately and gives the timer its length.
        int seconds = UpdateTimeCount(unlimitedTime, type);
        Ref<LevelSelectItem> self(this);
        unlimitedTimer = YarvTimer::RegisterIntervalTimer(
            static_cast<float>(seconds), 1.0f,
            [self](float) {
                if (self) self->UpdateTimeCount(self->unlimitedTime, self->type);
            },
            [self] {
                // The status is derived afresh, so the toggle lands on whatever stock and
                // remembered choice now say, or stays UNLIMITED if more time was added meanwhile.
                if (self) self->initStatus();
            });
    }
}

int LevelSelectItem::UpdateTimeCount(Text* text, ItemType itemType) const {
    int seconds = std::max(0, DataMng::Instance().PlayerData->GetUnlimitedItemLeftSeconds(itemType));
    if (text) text->setText(DisplayUtil::GetSecondsToSting(seconds));
    return seconds;
}

// Ignores unlimited time and the old choice: any stock of 1 or more selects the booster, and
// setStatus saves that as the new choice.
void LevelSelectItem::checkSelectStatus() {
    if (!HintLogic::isUnLock(T(type)))
        setStatus(SELECT_STATUS::LOCK);
    else if (DataMng::Instance().PlayerData->getItemNum(type) < 1)
        setStatus(SELECT_STATUS::NOT_ENOUGH);
    else
        setStatus(SELECT_STATUS::SELECT);
}

int LevelSelectItem::GetPrice() const { return HintLogic::GetHintPrice(T(type), 0); }

void LevelSelectItem::OnBtnClick() {
    // Starts false, so the toggle ignores clicks until its owner enables it.
    if (!canClick) return;
    // Sent before the status is looked at, so the tutorial hears of the click even on a locked
    // booster.
    if (GuideRuns({GuideType::UnlockTime, GuideType::UnlockStorm, GuideType::Addtime, GuideType::Storm}))
        YarvEventManager::Instance().SendEventMessage(YarvEventName::GuideLevelStartUIClickItem);
    switch (status) {
    case SELECT_STATUS::LOCK: break;
    case SELECT_STATUS::NOT_ENOUGH: addItem(); break;
    case SELECT_STATUS::UNSELECT: setStatus(SELECT_STATUS::SELECT); break;
    case SELECT_STATUS::SELECT:
    case SELECT_STATUS::NOT_ENOUGH_SELECT: {
        // Stock decides where a deselect lands: 0 goes back to NOT_ENOUGH, 3 to UNSELECT.
        setStatus(DataMng::Instance().PlayerData->getItemNum(type) < 1 ? SELECT_STATUS::NOT_ENOUGH
                                                                         : SELECT_STATUS::UNSELECT);
        // Undoes the preview made by addItem: with 400 displayed and a price of 100, the bar
        // returns to 500. The flag is tested rather than the status, which setStatus has already
        // changed.
        if (selectedWithOutCount) {
            int from = LevelFlow::DisplayCash();
            int to = from + GetPrice();
            if (auto flow = LevelFlow::Get()) flow->SetDisplayCash(to);
            ChangeCashBar(from, to);
            selectedWithOutCount = false;
        }
        break;
    }
    // Unlimited boosters cannot be switched off; a click just refreshes the view and restarts the
    // countdown.
    case SELECT_STATUS::UNLIMITED: refreshStatusView(); break;
    }
}

void LevelSelectItem::addItem() {
    if (GameConfig::IsPopWhenBuyHintBeforeGame()) {
        OpenBuyItemUI();
        return;
    }
    int from = LevelFlow::DisplayCash();
    int price = GetPrice();
    // Compares against the displayed coins, so a preview on the other toggle counts as spent. With
    // 150 coins and two boosters at 100, the second pick sees 50 and opens the shop. An exact
    // match is enough and leaves 0.
    if (from < price) {
        UIHelp::OpenShopUIFromWithListType(TrackHelper::GetFromTypeFromHintType(type), 0);
        return;
    }
    int to = from - price;
    if (auto flow = LevelFlow::Get()) flow->SetDisplayCash(to);
    ChangeCashBar(from, to);
    setStatus(SELECT_STATUS::NOT_ENOUGH_SELECT);
    // Marks the price as owed back to the display; OnBtnClick and RestoreDisplayCash rely on it.
    // PlayerData's coins are not touched here.
    selectedWithOutCount = true;
}

void LevelSelectItem::OpenBuyItemUI() {
    auto* ui = dynamic_cast<BuyItemUI*>(UIHelp::Open(UIName::BuyItemUI));
    // Covers both a failed open and a screen of another type.
    if (!ui) return;
    ui->initBuyItem(type);
    Ref<LevelSelectItem> self(this);
    Ref<BuyItemUI> dialog(ui);
    // A booster just bought shows as chosen.
    ui->buyAction = [self, dialog] {
        if (self) self->checkSelectStatus();
        // Makes the callback one-shot. Keep this last: the assignment may destroy this lambda
        // together with its captures.
        if (dialog) dialog->buyAction = nullptr;
    };
}

void LevelSelectItem::ChangeCashBar(int from, int to) {
    // The payload lives on the stack, so listeners must not keep its pointer after the call.
    UpdateCashInViewEventParams payload(from, to);
    YarvEventManager::Instance().SendEventMessage(YarvEventName::UpdateCashInView, &payload);
}

// Jumps to the real balance instead of adding prices back, so one event undoes both picks: with
// 500 coins and picks of 100 and 150, the bar goes from 250 to 500. Statuses stay as they are, and
// either toggle may be null.
void LevelSelectItem::RestoreDisplayCash(LevelSelectItem* a, LevelSelectItem* b) {
    bool pending = (a && a->selectedWithOutCount) || (b && b->selectedWithOutCount);
    if (!pending) return;
    int cash = DataMng::Instance().PlayerData->Cash;
    // Must precede SetDisplayCash; afterwards the start value would already equal the target.
    ChangeCashBar(LevelFlow::DisplayCash(), cash);
    if (auto flow = LevelFlow::Get()) flow->SetDisplayCash(cash);
    if (a) a->selectedWithOutCount = false;
    if (b) b->selectedWithOutCount = false;
}

// Only creates and wires the objects. The caller still has to set type, call initData and turn
// canClick on.
LevelSelectItem* LevelSelectItem::Build(GameObject* parent, const char* name, Vector2 position) {
    Button* button = ScreenTemplate::AddButton(parent, name, position, {240, 240}, "ui/slot");
    GameObject* root = button->gameObject();
    auto* item = root->AddComponent<LevelSelectItem>();
    item->btn = button;
    item->itemNode = ScreenTemplate::AddObject(root, "ItemNode", {0, 0}, {240, 240});
    item->icon = ScreenTemplate::AddImage(item->itemNode, "Icon", {0, 10}, {160, 160});
    item->numNode = ScreenTemplate::AddObject(item->itemNode, "NumNode", {80, -80}, {90, 60});
    // Shares its place with the stock count below; refreshStatusView shows one or the other.
    item->freeNode = ScreenTemplate::AddText(item->numNode, "Free", "Free", {0, 0}, {90, 60})->gameObject();
    item->itemNumNode = ScreenTemplate::AddObject(item->numNode, "ItemNum", {0, 0}, {90, 60});
    item->numText = ScreenTemplate::AddText(item->itemNumNode, "Num", "0", {0, 0}, {90, 60});
    item->addNode = ScreenTemplate::AddText(item->itemNode, "Add", "+", {80, -80}, {60, 60})->gameObject();
    Image* selected = ScreenTemplate::AddImage(item->itemNode, "Selected", {80, -80}, {60, 60});
    ScreenTemplate::SetSprite(selected, "ui/goal_done");
    item->selectedNode = selected->gameObject();
    item->coinNode = ScreenTemplate::AddObject(item->itemNode, "Coin", {0, -100}, {160, 50});
    item->coinText = ScreenTemplate::AddText(item->coinNode, "Price", "", {20, 0}, {120, 50});
    Image* selectedCoin = ScreenTemplate::AddImage(item->itemNode, "SelectedCoin", {80, -80}, {60, 60});
    ScreenTemplate::SetSprite(selectedCoin, "ui/coin");
    item->selectedCoinNode = selectedCoin->gameObject();
    item->unlimitedNode = ScreenTemplate::AddObject(item->itemNode, "Unlimited", {0, -100}, {200, 50});
    item->unlimitedTime = ScreenTemplate::AddText(item->unlimitedNode, "Time", "", {0, 0}, {200, 50});
    // A locked booster looks as on the booster bar: the padlock, with its unlock level over it.
    Image* lock = ScreenTemplate::AddImage(root, "Lock", {0, 10}, {200, 200});
    ScreenTemplate::SetSprite(lock, "ui/booster_locked");
    lock->setRaycastTarget(false);
    // Hangs under the root, not itemNode, because itemNode is hidden in LOCK and would take the
    // padlock with it.
    item->lockNode = lock->gameObject();
    item->lockText = ScreenTemplate::AddText(item->lockNode, "LockText", "", {0, -66}, {190, 56});
    return item;
}
