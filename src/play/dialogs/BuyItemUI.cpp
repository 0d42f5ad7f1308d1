// BuyItemUI: the offer's texts, the purchase through the booster rules, and its template.
#include "play/dialogs/BuyItemUI.h"

#include <string>

#include "board/HintLogic.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

// Sells a pack of one booster for coins. The opener first opens the dialog, which drops old
// callbacks in Init, and then calls OfferItem, which fills the texts and stores what to run on
// purchase and on close. The buy button goes through HintLogic for the check and the exchange, or
// opens the shop when the exchange is not affordable. A purchase runs only the buy callback, and
// the close button only the close callback.
void BuyItemUI::Awake() {
    BaseUI::Awake();
    addListeners();
}

void BuyItemUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    // A dialog parked after a purchase still holds the last opener's close callback; the next
    // opener may set none, and closing must not resume a level that is not paused by this dialog.
    buyAction = nullptr;
    closeAction = nullptr;
}

void BuyItemUI::addListeners() {
    auto bind = [this](Engine::Button* btn, void (BuyItemUI::*fn)()) {
        if (!btn) return;
        // Clearing first means a repeated addListeners call does not make one tap run the handler
        // twice.
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([this, fn] { (this->*fn)(); }, this);
    };
    bind(closeBtn, &BuyItemUI::onCloseBtnClick);
    bind(okBtn, &BuyItemUI::onOkBtnClick);
}

void BuyItemUI::initBuyItem(ItemType t) {
    // Kept because onOkBtnClick buys whatever type was offered last.
    type = t;
    const int kind = static_cast<int>(t);
    if (auto row = HintLogic::GetTableElement(kind)) {
        if (nameText) nameText->setText(row->Name);
        if (desText) desText->setText(row->Description);
    }
    if (icon) icon->setSprite(HintLogic::GetElementIconSprite(kind));
    if (numText) numText->setText("x3");
    if (priceText) priceText->setText(std::to_string(HintLogic::GetHintBuyPopPrice(kind)));
}

void BuyItemUI::onOkBtnClick() {
    // canClick is cleared once a purchase or a close goes through, so further taps while the
    // dialog closes can neither buy again nor run a second callback.
    if (!canClick) return;
    const int kind = static_cast<int>(type);
    if (!HintLogic::CheckCanExchangeItem(kind)) {
        // The dialog stays underneath with the same offer.
        UIHelp::OpenShopUIFromWithListType(TrackHelper::GetFromTypeFromHintType(type), 0);
        return;
    }
    // A refused exchange returns before canClick is cleared, so the dialog stays open and usable.
    if (!HintLogic::ExchangeItem(kind)) return;
    canClick = false;
    // Called through a copy because the wrapper from OfferItem sets buyAction to null while it
    // runs; calling the member directly would destroy the function during its own call.
    if (auto action = buyAction) action();
    Close().Forget();
}

void BuyItemUI::onCloseBtnClick() {
    if (!canClick) return;
    canClick = false;
    if (auto action = closeAction) action();
    Close().Forget();
}

// Both callbacks must be set: the wrappers call them unchecked, and an empty std::function throws
// when called.
void BuyItemUI::OfferItem(ItemType type, std::function<void()> onBuy, std::function<void()> onClose) {
    initBuyItem(type);
    Engine::Ref<BuyItemUI> self(this);
    buyAction = [self, onBuy] {
        onBuy();
        // The reference is tested after the callback, which may have destroyed the dialog.
        if (self) self->buyAction = nullptr;
    };
    closeAction = [self, onClose] {
        onClose();
        if (self) self->closeAction = nullptr;
    };
}

void BuyItemUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::BuyItemUI), [] {
        ScreenTemplate t(UIName::BuyItemUI);
        auto* ui = t.root->AddComponent<BuyItemUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 900);
        // The texts are white: the panel and the buy button are dark enough to read them on.
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ui->nameText = ScreenTemplate::AddText(panel, "Name", "", {0, 360}, {700, 90});
        ui->icon = ScreenTemplate::AddImage(panel, "Icon", {0, 130}, {260, 260});
        ui->numText = ScreenTemplate::AddText(panel, "Num", "x3", {150, 30}, {140, 70});
        ui->desText = ScreenTemplate::AddText(panel, "Des", "", {0, -100}, {720, 140});
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -320}, {420, 130}, "ui/button_green");
        // The coin and the price are children of the buy button, so their positions are relative
        // to it and they move with it.
        ui->priceIcon = ScreenTemplate::AddImage(ui->okBtn->gameObject(), "CoinIcon", {-120, 0}, {80, 80});
        ScreenTemplate::SetSprite(ui->priceIcon, "ui/coin");
        ui->priceText = ScreenTemplate::AddText(ui->okBtn->gameObject(), "Price", "", {40, 0}, {240, 100});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 400}, {90, 90}, "ui/button_close");
        return t.root;
    });
}
