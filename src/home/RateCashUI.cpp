// RateCashUI and RateRewardUI: rating for coins, and the reward granted as its dialog opens.
#include "home/RateCashUI.h"

#include <string>

#include "core/flow/AsyncHelp.h"
#include "data/records/DataMng.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/CheckPopupLogic.h"
#include "home/RateLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// Pays the player for rating through two dialogs in sequence. RateCashUI offers the amount, and
// its rate button closes it, reports the rating to the logic and opens RateRewardUI a second
// later. RateRewardUI collects the reward during Init, so its button only plays the coin flight
// and closes. Both share the panel built by CoinPanel and the amount text made here, which is
// worked out anew on each call, so an amount of 100 reads "+100".
std::string RewardText() {
    return "+" + std::to_string(DataMng::Instance().PlayerData->GetMulitplierCoinsByTimeoutFirstCash(GameConfig::Rate::Cash));
}

/// The dialog's panel with a title, a coin and the amount text.
Engine::Text* CoinPanel(ScreenTemplate& t, const char* title, const char* info) {
    Engine::GameObject* panel = t.Panel("Panel", 860, 760);
    ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/dialog_Normal");
    ScreenTemplate::AddText(panel, "Title", title, {0, 290}, {760, 100});
    ScreenTemplate::AddText(panel, "Info", info, {0, 170}, {760, 120});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(panel, "Coin", {-90, 10}, {120, 120}), "ui/coin");
    // The amount starts empty and is written in each dialog's Init, so it reflects the moment of
    // opening rather than the moment the template was built.
    Engine::Text* amount = ScreenTemplate::AddText(panel, "RateCashTxt", "", {70, 10}, {240, 120});
    amount->setFontSize(60);
    return amount;
}

} // namespace

void RateCashUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    Engine::Ref<RateCashUI> self(this);
    UIHelp::SetOnClick(CloseBtn, [self] {
        if (self && !self->IsClosing()) self->Close().Forget();
    });
    UIHelp::SetOnClick(RateBtn, [self] {
        if (self) self->OnRate().Forget();
    });
    if (RateCashTxt) RateCashTxt->setText(RewardText());
}

Engine::Task<void> RateCashUI::OnRate() {
    // The latch is never released here because the dialog closes on this path; a second tap would
    // otherwise rate and open the reward twice.
    if (!canClick) co_return;
    canClick = false;
    // Announced before this dialog's close, so that the running series waits for the reward.
    if (auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic)) popups->WillPopUI(std::string(UIName::RateRewardUI));
    Close().Forget();
    if (auto logic = LogicMng::Live(&LogicMng::RateLogic)) logic->Rate(true);
    // The dialog may be gone once this delay ends. The line after it touches no member, which is
    // why no Ref is needed; code added below that uses the dialog would need one.
    co_await AsyncHelp::Delay(1);
    UIHelp::Open(UIName::RateRewardUI);
}

void RateRewardUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    auto logic = LogicMng::Live(&LogicMng::RateLogic);
    // Collecting here rather than on the button means that leaving through the close button does
    // not lose the reward. The amount is kept for the coin flight and is 0 when the logic is
    // absent.
    cashNum = logic ? logic->Collect() : 0;
    Engine::Ref<RateRewardUI> self(this);
    UIHelp::SetOnClick(CloseBtn, [self] {
        if (self && !self->IsClosing()) self->Close().Forget();
    });
    UIHelp::SetOnClick(CollectBtn, [self] {
        if (self) self->OnCollect().Forget();
    });
    if (RateCashTxt) RateCashTxt->setText(RewardText());
}

Engine::Task<void> RateRewardUI::OnCollect() {
    if (!canClick) co_return;
    canClick = false;
    // The close button ignores canClick, so the dialog can be closed while the coins are still
    // flying. The Ref tells afterwards whether there is still a dialog to close.
    Engine::Ref<RateRewardUI> self(this);
    co_await UIHelp::FlyCash(cashNum, true, CashBarType::WithPlusButton, RateCashTxt ? RateCashTxt->transform() : transform(), 8);
    if (self) co_await Close();
}

void RateCashUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::RateCashUI), [] {
        ScreenTemplate t(UIName::RateCashUI);
        auto* ui = t.root->AddComponent<RateCashUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        ui->RateCashTxt = CoinPanel(t, "Rate Us", "Rate the game and get a reward!");
        // CoinPanel returns only the amount text, so the panel is reached as its parent. Moving
        // that text under another node would move the buttons with it.
        Engine::GameObject* panel = ui->RateCashTxt->transform()->parent()->gameObject();
        ui->RateBtn = ScreenTemplate::AddButton(panel, "RateBtn", {0, -240}, {420, 140}, "ui/button_green", "Rate");
        ui->CloseBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {370, 320}, {90, 90}, "ui/button_close");
        return t.root;
    });
}

void RateRewardUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::RateRewardUI), [] {
        ScreenTemplate t(UIName::RateRewardUI);
        auto* ui = t.root->AddComponent<RateRewardUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        ui->RateCashTxt = CoinPanel(t, "Thank You", "Thank you for rating!");
        // The same parent lookup as in RateCashUI's builder, with the same dependence on the text
        // being a direct child of the panel.
        Engine::GameObject* panel = ui->RateCashTxt->transform()->parent()->gameObject();
        ui->CollectBtn = ScreenTemplate::AddButton(panel, "CollectBtn", {0, -240}, {420, 140}, "ui/button_green",
                                                   "Collect");
        ui->CloseBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {370, 320}, {90, 90}, "ui/button_close");
        return t.root;
    });
}
