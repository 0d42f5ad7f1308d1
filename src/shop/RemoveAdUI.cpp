// RemoveAdUI: the price from the store or the row, buying, and closing.
#include "shop/RemoveAdUI.h"

#include <exception>
#include <string>
#include <utility>

#include "core/track/ShopTrackEvents.h"
#include "data/records/IShopCatalogue.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shop/IAPLogic.h"
#include "shop/ShopLogic.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Shows the price of the ad-removal product, runs its purchase and hands control back to the
// opener through closeAction. OpenWith stores the action once the dialog is open; the close
// button, a successful purchase, OnDisable and OnDestroy all lead to RunCloseAction, which empties
// the field before calling, so the opener goes on once. Init looks the product row up again and
// rebinds both buttons, and OnBuyProduct closes the dialog when the shop reports a purchase.
void RemoveAdUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    IShopCatalogue* catalogue = ShopCatalogue::Get();
    removeadsdata = catalogue ? catalogue->ShopElementByProductId(std::string(GameConfig::NoAdName)) : nullptr;
    if (RemoveAdsPrice) {
        const std::string local = IAPLogic::GetLocalPrice(std::string(GameConfig::NoAdName));
        // The store's local price wins; without one, a row whose ShowPrice is "$2.99" shows that,
        // and with no row either the label is blank.
        RemoveAdsPrice->setText(!local.empty() ? local : (removeadsdata ? removeadsdata->ShowPrice : std::string()));
    }
    Engine::Ref<RemoveAdUI> self(this);
    UIHelp::SetOnClick(CloseBtn.get(), [self] {
        if (!self) return;
        CloseRemoveAdUITrackEvent record;
        record.Trigger();
        self->onCloseUI();
    });
    UIHelp::SetOnClick(BuyRemoveAdsBtn.get(), [self] {
        if (!self) return;
        std::shared_ptr<const IapShopElement> row = self->removeadsdata;
        Engine::RunOwned(*self, [&] { return self->OnBuyProduct(row); }).Forget();
    });
}

// The row is taken by value, so the coroutine keeps it alive across the wait even if a new Init
// replaces removeadsdata.
Engine::Task<void> RemoveAdUI::OnBuyProduct(std::shared_ptr<const IapShopElement> row) {
    if (!row) {
        Engine::Debug::LogWarning("RemoveAdUI: the shop has no row for the product " + std::string(GameConfig::NoAdName));
        co_return;
    }
    ClickRemoveAdItemTrackEvent record;
    record.Name = row->Name;
    record.Trigger();
    auto shop = LogicMng::Live(&LogicMng::ShopLogic);
    if (!shop) co_return;
    Engine::Ref<RemoveAdUI> self(this);
    bool bought = false;
    try {
        bought = co_await shop->Buy(row->Name);
    } catch (const Engine::TaskCanceled&) {
        // Cancellation passes on to the caller instead of being logged as a failed purchase.
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("RemoveAdUI: the purchase failed: ") + e.what());
    }
    // The dialog may be gone after the wait, so self is tested before any member is touched; a
    // failed purchase leaves the dialog open for another try.
    if (self && bought) onCloseUI();
}

void RemoveAdUI::onCloseUI() {
    Close().Forget();
    RunCloseAction();
}

// The field is emptied before the call because the action may open this dialog again and store a
// new one, which a later reset would wipe.
void RemoveAdUI::RunCloseAction() {
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    if (action) action();
}

// Parked or destroyed by anyone else (the stack cleared, the scene gone), the held flow still goes on.
void RemoveAdUI::OnDisable() {
    RunCloseAction();
    BaseUI::OnDisable();
}

// After an earlier close or disable the field is already empty, and this call does nothing.
void RemoveAdUI::OnDestroy() {
    RunCloseAction();
    BaseUI::OnDestroy();
}

RemoveAdUI* RemoveAdUI::OpenWith(std::function<void()> onClose) {
    auto* ui = dynamic_cast<RemoveAdUI*>(UIHelp::Open(UIName::RemoveAdUI));
    if (!ui) return nullptr;
    // A dialog opened again lets the earlier opener go on first.
    ui->RunCloseAction();
    // Stored after the earlier action has run; the other order would run the new one at once.
    ui->closeAction = std::move(onClose);
    return ui;
}

void RemoveAdUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::RemoveAdUI), [] {
        ScreenTemplate t(UIName::RemoveAdUI);
        auto* ui = t.root->AddComponent<RemoveAdUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.3f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 900);
        // White labels: the dark panel keeps them readable.
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ScreenTemplate::AddText(panel, "Title", "REMOVE ADS", {0, 340}, {760, 100});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(panel, "Icon", {0, 120}, {240, 240}), "shopui/no_ads");
        ScreenTemplate::AddText(panel, "Describe", "Play without ads between levels!", {0, -80}, {760, 100});
        ui->BuyRemoveAdsBtn = ScreenTemplate::AddButton(panel, "BuyRemoveAdsBtn", {0, -280}, {440, 130});
        ScreenTemplate::SetSprite(ui->BuyRemoveAdsBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_green");
        // Empty until Init writes the price.
        ui->RemoveAdsPrice =
            ScreenTemplate::AddText(ui->BuyRemoveAdsBtn->gameObject(), "RemoveAdsPrice", "", {0, 0}, {440, 130});
        ui->CloseBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 400}, {100, 100});
        ScreenTemplate::SetSprite(ui->CloseBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_close");
        return t.root;
    });
}
