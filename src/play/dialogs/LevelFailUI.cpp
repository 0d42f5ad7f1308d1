// LevelFailUI: retry with the chosen pre-level boosters (or the lives dialog without a life), or home.
#include "play/dialogs/LevelFailUI.h"

#include "core/event/YarvEventManager.h"
#include "core/flow/AsyncHelp.h"
#include "data/records/DataMng.h"
#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/ILevelFlow.h"
#include "play/dialogs/SteakBottomWidget.h"
#include "play/dialogs/UpdateCashInViewEventParams.h"
#include "shell/GameConfig.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

using namespace Engine;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

// Runs the fail dialog from its opening to a retry or the way home. Init starts InitFlow, which
// fills the texts and the two booster items and unlocks the controls, a second later when the
// guide is due. The ok button puts the chosen boosters into GameCtrl and calls retryGame, or turns
// to the lives dialog when no life is left; the close button calls quitGame. Both buttons need
// canClick and guideCanClick to be true. Two cash events keep the coin text current meanwhile.
void LevelFailUI::Awake() {
    BaseUI::Awake();
    UIHelp::SetOnClick(closeBtn, [this] { onCloseBtnClick(); });
    UIHelp::SetOnClick(okBtn, [this] { onOkBtnClick(); });
    UIHelp::SetOnClick(cashAddBtn, [] { UIHelp::OpenShopUIFromWithListType(OpenShopUIFrom::LevelFail, -1); });
}

void LevelFailUI::Init(BaseEventParams* data) {
    DifficultDynamicUI::Init(data);
    RunOwned(*this, [this] { InitFlow().Forget(); });
}

void LevelFailUI::RegisterEventMessage() {
    auto& bus = YarvEventManager::Instance();
    YarvEventHandle handle(this, &LevelFailUI::OnUpdateCashInView);
    // Each handle is removed before it is added, so a repeated call leaves one subscription per
    // event.
    bus.UnRegisterEventMessage(YarvEventName::UpdateCashInView, handle);
    bus.RegisterEventMessage(YarvEventName::UpdateCashInView, handle);
    YarvEventHandle redraw(this, &LevelFailUI::OnUpdateCashBar);
    bus.UnRegisterEventMessage(YarvEventName::UpdateCashBar, redraw);
    bus.RegisterEventMessage(YarvEventName::UpdateCashBar, redraw);
}

void LevelFailUI::UnRegisterEventMessage() {
    auto& bus = YarvEventManager::Instance();
    bus.UnRegisterEventMessage(YarvEventName::UpdateCashInView,
                               YarvEventHandle(this, &LevelFailUI::OnUpdateCashInView));
    bus.UnRegisterEventMessage(YarvEventName::UpdateCashBar, YarvEventHandle(this, &LevelFailUI::OnUpdateCashBar));
}

// A spend or a coin flight over the dialog (the buy dialog, the shop) redraws it as every coin bar.
void LevelFailUI::OnUpdateCashBar(BaseEventParams*) {
    if (cashText) cashText->setText(std::to_string(LevelFlow::DisplayCash()));
}

// Shows the amount carried by the event, not the one from DisplayCash. A payload of another type,
// or none, fails the cast and leaves the text alone.
void LevelFailUI::OnUpdateCashInView(BaseEventParams* payload) {
    if (auto* cash = dynamic_cast<UpdateCashInViewEventParams*>(payload); cash && cashText)
        cashText->setText(std::to_string(cash->to));
}

Task<void> LevelFailUI::InitFlow() {
    GameCtrl& ctrl = GameCtrl::Instance();
    // Each opening takes a new number. A run that wakes from the delay and finds another number
    // belongs to an earlier opening and stops, so it cannot unlock the controls or send the guide
    // event for the newer one.
    const int run = ++initRun_;
    UpdateDifficultElements(ctrl.PlayingLevel);
    // Locked while the items are being filled and, with the guide due, through its delay.
    setCanClick(false);
    if (cashText) cashText->setText(std::to_string(LevelFlow::DisplayCash()));
    if (levelText) levelText->setText("Level " + std::to_string(ctrl.PlayingLevel));
    if (timeItem) {
        // The type has to be in place before initData sets the item up.
        timeItem->type = ItemType::AddTime;
        timeItem->initData();
    }
    if (slotItem) {
        slotItem->type = ItemType::Storm;
        slotItem->initData();
    }
    // The two life rows share one place in the panel, so exactly one of them may show.
    if (noLifeNode) noLifeNode->SetActive(ctrl.isUnlimitedLife);
    if (lifeNode) lifeNode->SetActive(!ctrl.isUnlimitedLife);
    bool chosen = (timeItem && timeItem->IsSelected()) || (slotItem && slotItem->IsSelected());
    // Without a time item there is nothing to point the guide at, so that counts as locked.
    bool locked = !timeItem || timeItem->IsLocking();
    // Picks the first fail of each period: with a period of 5 that would be fails 1, 6 and 11. The
    // guide is left out when a booster is already chosen.
    if (!locked && !chosen && ctrl.failCount % GameConfig::guideStartItemPerFailCount == 1) {
        co_await AsyncHelp::Delay(1.0f);
        // Closed or opened again meanwhile: the guide would point at a dialog that is gone.
        if (run != initRun_ || !gameObject()->activeInHierarchy()) co_return;
        // Unlocked before the event goes out, so that the control the guide points at already
        // takes taps.
        setCanClick(true);
        YarvEventManager::Instance().SendEventMessage(YarvEventName::GuideLevelFailUI);
    } else {
        setCanClick(true);
    }
    // Reaching the unlock level is enough here, whereas the clear screen asks for a level above
    // it: a fail does not move the player's level on, a win does.
    if (winContinuityGO)
        winContinuityGO->SetActive(DataMng::Instance().PlayerData->Level >= GameConfig::WinContinuity::UnlockLevel);
}

// Sets the dialog's own guide lock and both items together, so a booster cannot be switched while
// the buttons are locked. The canClick of the dialog is a separate flag, cleared once a button is
// used.
void LevelFailUI::setCanClick(bool v) {
    guideCanClick = v;
    if (timeItem) timeItem->canClick = v;
    if (slotItem) slotItem->canClick = v;
}

void LevelFailUI::onOkBtnClick() {
    if (!canClick || !guideCanClick) return;
    canClick = false;
    Close().Forget();
    // Done before the life check, so it happens on both the retry and the no-life way.
    LevelSelectItem::RestoreDisplayCash(timeItem, slotItem);
    if (!DataMng::Instance().PlayerData->checkLife(1)) {
        // No provider or no lives dialog: the fail dialog comes straight back.
        auto flow = LevelFlow::Get();
        // The dialog is already closing, so it has to be opened anew: by the callback given to
        // BuyLife, or right here when BuyLife returns false.
        if (!flow || !flow->BuyLife([] { UIHelp::Open(UIName::LevelFailUI); })) UIHelp::Open(UIName::LevelFailUI);
        return;
    }
    GameCtrl& ctrl = GameCtrl::Instance();
    // Set only once the life check has passed, so a retry that ends in the lives dialog leaves no
    // booster waiting in GameCtrl. An unselected item does not reset its flag.
    if (timeItem && timeItem->IsSelected()) ctrl.extraTime = true;
    if (slotItem && slotItem->IsSelected()) ctrl.stormOnLevelStart = true;
    // Copied, not moved as on the clear screens, so retryGame stays set. The copy also keeps the
    // callable alive if the action replaces the member.
    if (auto action = retryGame) action();
}

void LevelFailUI::onCloseBtnClick() {
    if (!canClick || !guideCanClick) return;
    canClick = false;
    LevelSelectItem::RestoreDisplayCash(timeItem, slotItem);
    // Here the action runs before Close, while the ok button closes first and then retries.
    if (auto action = quitGame) action();
    Close().Forget();
}

// Finds the object for a guide step by name: "AddTime" is the time item and "Storm" the slot item.
// Another name, another kind of dialog, a null dialog or an item that was not built gives null, so
// callers must check the result.
GameObject* LevelFailUI::GuideControl(Orvane::UI::BaseUI* dialog, const std::string& name) {
    auto* ui = dynamic_cast<LevelFailUI*>(dialog);
    LevelSelectItem* item = !ui ? nullptr : name == "AddTime" ? ui->timeItem : name == "Storm" ? ui->slotItem : nullptr;
    return item ? item->gameObject() : nullptr;
}

void LevelFailUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::LevelFailUI), [] {
        ScreenTemplate t(UIName::LevelFailUI);
        auto* ui = t.root->AddComponent<LevelFailUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        GameObject* panel = t.Panel("Panel", 900, 1300);
        ScreenTemplate::SetSprite(panel->GetComponent<Image>(), "ui/dialog_Normal");
        ui->AddBadgeArt(panel, {900, 1300}, "LEVEL FAILED", {0, 560}, {700, 100});
        ui->levelText = ScreenTemplate::AddText(panel, "LevelText", "", {0, 460}, {600, 80});
        ui->lifeNode = ScreenTemplate::AddObject(panel, "LifeNode", {0, 300}, {600, 160});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->lifeNode, "Heart", {-100, 0}, {140, 140}), "ui/life");
        ScreenTemplate::AddText(ui->lifeNode, "Text", "-1", {80, 0}, {200, 100});
        // Placed exactly over LifeNode; InitFlow decides which of the two is seen.
        ui->noLifeNode = ScreenTemplate::AddObject(panel, "NoLifeNode", {0, 300}, {600, 160});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->noLifeNode, "Heart", {-100, 0}, {140, 140}), "ui/life");
        ScreenTemplate::AddText(ui->noLifeNode, "Text", "Unlimited", {80, 0}, {300, 100});
        ui->timeItem = LevelSelectItem::Build(panel, "TimeItem", {-150, 40});
        ui->slotItem = LevelSelectItem::Build(panel, "SlotItem", {150, 40});
        ui->winContinuityGO = SteakBottomWidget::Build(panel, "WinContinuity", 800)->gameObject();
        // Build takes no position, so the strip is placed below the booster items afterwards.
        static_cast<RectTransform*>(ui->winContinuityGO->transform())->setAnchoredPosition({0, -240});
        // Below the in-level top bar (whose texts stay readable behind the dim) and clear of the panel.
        Image* cashBar = ScreenTemplate::AddImage(t.root, "CashBar", {-260, 670}, {360, 100});
        ScreenTemplate::SetSprite(cashBar, "ui/price_tag");
        ui->cashBar = cashBar->gameObject();
        Image* coin = ScreenTemplate::AddImage(ui->cashBar, "Icon", {-140, 0}, {80, 80});
        ScreenTemplate::SetSprite(coin, "common3d/icon_coin320");
        // The icon is only decoration and must not catch taps meant for the controls around it.
        coin->setRaycastTarget(false);
        ui->cashText = ScreenTemplate::AddText(ui->cashBar, "Count", "", {0, 0}, {200, 90});
        ui->cashAddBtn = ScreenTemplate::AddButton(ui->cashBar, "AddBtn", {140, 0}, {80, 80}, "ui/button_plus");
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 610}, {90, 90}, "ui/button_close");
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -440}, {520, 140}, "ui/button_green");
        ScreenTemplate::AddText(ui->okBtn->gameObject(), "Text", "Retry", {0, 0}, {500, 130});
        return t.root;
    });
}
