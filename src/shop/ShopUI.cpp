// ShopUI: opening, the close button and the free-coins offer on leaving.
#include "shop/ShopUI.h"

#include "ads/RewardedVideoUI.h"
#include "engine/Prefab.h"
#include "engine/ui/Selectable.h"
#include "shell/LogicMng.h"
#include "shop/OfferLogic.h"
#include "shop/ShopPage.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

void ShopUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    Engine::Ref<ShopUI> self(this);
    // The click handler may outlive the screen, so it holds a Ref and does nothing once the screen
    // is gone.
    UIHelp::SetOnClick(closeBtn.get(), [self] {
        if (self) self->onCloseBtnClick();
    });
    // Comes before initView, so an offer started here is already running when the page asks
    // ShopLogic for its head rows.
    if (auto offer = LogicMng::Live(&LogicMng::OfferLogic)) offer->OnOpenShop();
    if (shopPage) shopPage->initView();
}

void ShopUI::onCloseBtnClick() {
    if (!canClick) return;
    closeUI();
}

void ShopUI::closeUI() {
    Close().Forget();
    // Moved out and then set to null, because a moved-from std::function has no specified content.
    // A second closeUI therefore passes on an empty action.
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    RewardedVideoUI::OpenAfterShop(std::move(action));
}

void ShopUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::ShopUI), [] {
        ScreenTemplate t(UIName::ShopUI);
        auto* ui = t.root->AddComponent<ShopUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 1080, 1920);
        ui->shopPage = ShopPage::Build(panel);
        // Centred at (460, 880), the 100-unit button sits inside the upper right corner of the
        // 1080 by 1920 panel.
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {460, 880}, {100, 100});
        ScreenTemplate::AddText(ui->closeBtn->gameObject(), "Label", "X", {0, 0}, {100, 100});
        return t.root;
    });
}
