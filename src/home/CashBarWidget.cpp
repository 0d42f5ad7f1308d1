// The coin bar's display, count-up and sale badge.
#include "home/CashBarWidget.h"

#include <memory>
#include <string>

#include "core/event/YarvEventManager.h"
#include "core/tween/Tweens.h"
#include "core/track/ShopTrackEvents.h"
#include "engine/ui/Image.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "core/flow/AsyncHelp.h"
#include "home/FlyCashUI.h"
#include "home/IOfferSale.h"
#include "play/dialogs/UpdateCashInViewEventParams.h"
#include "shell/GameStart.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

void CashBarWidget::OnEnable() {
    if (ShopBtn) {
        // The button's callback holds a Ref, not a bare this, and does nothing once the bar is
        // gone. addAction is looked up at the tap, so a screen may set it after the bar is
        // enabled.
        Engine::Ref<CashBarWidget> self(this);
        UIHelp::SetOnClick(ShopBtn.get(), [self] {
            if (self && self->addAction) self->addAction();
        });
    }
    Register(true);
    // Events sent while the bar was disabled did not reach it, so the text is read afresh here.
    if (!IsInFlyCashUI) UpdateInfo();
}

void CashBarWidget::OnDisable() { Register(false); }

void CashBarWidget::Register(bool on) {
    auto& bus = YarvEventManager::Instance();
    YarvEventHandle bar(this, [this](BaseEventParams* p) { UpdateInfo(p); });
    YarvEventHandle view(this, [this](BaseEventParams* p) { UpdateInfoWithAnim(p); });
    // Removing first lets Register(true) be called again without a Register(false) in between.
    bus.UnRegisterEventMessage(YarvEventName::UpdateCashBar, bar);
    bus.UnRegisterEventMessage(YarvEventName::UpdateCashInView, view);
    if (!on) return;
    bus.RegisterEventMessage(YarvEventName::UpdateCashBar, bar);
    bus.RegisterEventMessage(YarvEventName::UpdateCashInView, view);
}

void CashBarWidget::Update() { UpdateSale(); }

void CashBarWidget::UpdateInfo() {
    if (CashTxt) CashTxt->setText(std::to_string(FlyCashUI::CurDisplayCash));
}

void CashBarWidget::UpdateInfo(BaseEventParams*) {
    if (!IsInFlyCashUI) UpdateInfo();
}

void CashBarWidget::UpdateInfoWithAnim(BaseEventParams* params) {
    if (IsInFlyCashUI) return;
    // A null payload, or one of another type, gives null here and is ignored.
    auto* change = dynamic_cast<UpdateCashInViewEventParams*>(params);
    if (!change) return;
    Engine::RunOwned(*this, [&] { return AddCash(change->from, change->to); }).Forget();
}

Engine::Task<void> CashBarWidget::AddCash(int from, int to) {
    // Only a decrease is written at once, and it leaves the count-up fields alone; equal amounts
    // still go through the tween.
    if (to < from) {
        if (CashTxt) CashTxt->setText(std::to_string(to));
        co_return;
    }
    // The field from is the running value: the tween reads its start there and writes each step
    // back. Counting 100 to 150 with the default duration brings it to 150 after half a second.
    this->from = from;
    this->to = to;
    isStart = true;
    Engine::Ref<CashBarWidget> self(this);
    Tweening::Tweens::To([self] { return self ? self->from : 0; },
                         [self](int v) {
                             if (!self) return;
                             self->from = v;
                             if (self->CashTxt) self->CashTxt->setText(std::to_string(v));
                         },
                         to, duration)
        ->OnComplete([self] {
            if (self) self->isStart = false;
        });
    // isStart falls when the tween completes. Testing self as well ends the wait if the bar is
    // destroyed during the count, when OnComplete can no longer clear the flag.
    auto done = [self] { return !self || !self->isStart; };
    co_await AsyncHelp::WaitUntil(done);
}

void CashBarWidget::HideAddIcon() {
    if (addIcon) addIcon->SetActive(false);
}

void CashBarWidget::ShowAddIcon() {
    if (addIcon) addIcon->SetActive(true);
}

void CashBarWidget::UpdateSale() {
    if (!SaleObj || !GameStart::IsStarted) return;
    IOfferSale* offers = OfferSale::Get();
    bool sale = offers && offers->isInOffer();
    // This runs every frame, so SetActive is called only on a change. Having no offer service
    // counts as no sale.
    if (SaleObj->activeSelf() != sale) SaleObj->SetActive(sale);
}

void CashBarWidget::OnOpenShop() { UIHelp::OpenShopUIFromWithListType(OpenShopUIFrom::MainButton, 0); }

CashBarWidget* CashBarWidget::Create(Engine::GameObject* parent, const char* name, bool withPlus) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, name, {0, 0}, {360, 100});
    // Held inactive while the parts are made. OnEnable skips a null ShopBtn or CashTxt and does
    // not retry, so enabling the bar earlier would leave its button without a callback.
    root->SetActive(false);
    auto* bar = root->AddComponent<CashBarWidget>();
    bar->ShopBtn = ScreenTemplate::AddButton(root, "Button", {0, 0}, {360, 100});
    ScreenTemplate::SetSprite(bar->ShopBtn->gameObject()->GetComponent<Engine::Image>(), "ui/panel_dark");
    Engine::Image* icon = ScreenTemplate::AddImage(root, "Icon", {-140, 0}, {80, 80});
    ScreenTemplate::SetSprite(icon, "common3d/icon_coin320");
    // The pictures over the bar leave its taps to the bar's button.
    icon->setRaycastTarget(false);
    bar->CoinObj = icon->gameObject();
    bar->CashTxt = ScreenTemplate::AddText(root, "Count", "0", {20, 0}, {220, 90});
    // Without the plus, addIcon stays null, which HideAddIcon and ShowAddIcon accept.
    if (withPlus) {
        Engine::Image* plus = ScreenTemplate::AddImage(root, "Plus", {150, 0}, {70, 70});
        ScreenTemplate::SetSprite(plus, "ui/button_plus");
        plus->setRaycastTarget(false);
        bar->addIcon = plus->gameObject();
    }
    Engine::Image* saleBadge = ScreenTemplate::AddImage(root, "Sale", {150, 40}, {90, 44});
    ScreenTemplate::SetSprite(saleBadge, "ui/badge");
    saleBadge->setRaycastTarget(false);
    // The badge's word, as the offer badge's.
    ScreenTemplate::AddText(saleBadge->gameObject(), "Label", "SALE", {0, 0}, {90, 44})->setFontSize(24);
    Engine::GameObject* sale = saleBadge->gameObject();
    // Starts hidden; UpdateSale shows it once the game has started and an offer runs.
    sale->SetActive(false);
    bar->SaleObj = sale;
    root->SetActive(true);
    return bar;
}
