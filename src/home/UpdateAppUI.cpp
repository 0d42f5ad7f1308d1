// UpdateAppUI and UpdateAppRewardUI: the store call, the forced prompt, and the update reward's collect.
#include "home/UpdateAppUI.h"

#include <string>

#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/UpdateAppLogic.h"
#include "home/UpdateAppRewardLogic.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Builds and drives the two update dialogs. RegisterTemplate stores a builder under the screen's
// name; when it runs, it creates the panel and hands the buttons and texts to the component, and
// Init later wires the clicks and fills in what depends on the player's data. The update prompt
// only passes its click on to UpdateAppLogic and hides its close button when the update is forced.
// The reward dialog shows the amount in Init, while OnCollect has UpdateAppRewardLogic grant it
// and animates the coins that call returned.
void UpdateAppUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    // The click handlers keep this Ref and test it when they run, instead of trusting a bare this
    // to outlive the screen.
    Engine::Ref<UpdateAppUI> self(this);
    UIHelp::SetOnClick(CloseBtn, [self] {
        if (self && !self->IsClosing()) self->Close().Forget();
    });
    UIHelp::SetOnClick(UpdateBtn, [] {
        if (auto logic = LogicMng::Live(&LogicMng::UpdateAppLogic)) logic->UpdateApp();
    });
    auto logic = LogicMng::Live(&LogicMng::UpdateAppLogic);
    const AppUpdateType type = logic ? logic->GetUpdateType() : AppUpdateType::None;
    Engine::Debug::Log("GetUpdateType: " + std::string(ToString(type)));
    // Only ForceUpdate takes the button away. None keeps it, which is also the answer when no
    // logic is live, so the player is not locked in by a failed look-up.
    if (CloseBtn) CloseBtn->gameObject()->SetActive(type != AppUpdateType::ForceUpdate);
}

void UpdateAppRewardUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    Engine::Ref<UpdateAppRewardUI> self(this);
    UIHelp::SetOnClick(CollectBtn, [self] {
        if (self) self->OnCollect();
    });
    if (ContentTxt) ContentTxt->setText(std::string(UpdateConfig::InfoPrefix) + UpdateConfig::Info);
    if (UpdateCashTxt)
        UpdateCashTxt->setText("+" + std::to_string(DataMng::Instance().PlayerData->GetMulitplierCoinsByTimeoutFirstCash(UpdateAppRewardLogic::RewardRate)));
}

// The first click clears canClick before anything is granted, so a quick second click returns at
// once and cannot reach Collect again. Without a live logic the dialog still closes, with 0 coins.
void UpdateAppRewardUI::OnCollect() {
    if (!canClick) return;
    canClick = false;
    auto logic = LogicMng::Live(&LogicMng::UpdateAppRewardLogic);
    const int coins = logic ? logic->Collect() : 0;
    Close().Forget();
    // The coins start from the amount's text, or from the screen itself if that text is absent.
    UIHelp::FlyCash(coins, true, CashBarType::WithPlusButton, UpdateCashTxt ? UpdateCashTxt->transform() : transform(), 8)
        .Forget();
}

void UpdateAppUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::UpdateAppUI), [] {
        ScreenTemplate t(UIName::UpdateAppUI);
        auto* ui = t.root->AddComponent<UpdateAppUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 700);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/dialog_Normal");
        ScreenTemplate::AddText(panel, "Title", "New Version", {0, 260}, {760, 100});
        ScreenTemplate::AddText(panel, "Info", "A new version of the game is available. Update now!", {0, 90}, {760, 160});
        // The pointer stored here is the one Init wires; a button left unassigned would be drawn
        // but have no handler from there.
        ui->UpdateBtn = ScreenTemplate::AddButton(panel, "UpdateBtn", {0, -200}, {420, 140}, "ui/button_green",
                                                  "Update");
        ui->CloseBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {370, 290}, {90, 90});
        ScreenTemplate::SetSprite(ui->CloseBtn->gameObject()->GetComponent<Engine::Image>(), "ui/button_close");
        return t.root;
    });
}

void UpdateAppRewardUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::UpdateAppRewardUI), [] {
        ScreenTemplate t(UIName::UpdateAppRewardUI);
        auto* ui = t.root->AddComponent<UpdateAppRewardUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 800);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/dialog_Normal");
        // Both texts start empty because Init writes them when the dialog opens.
        ui->ContentTxt = ScreenTemplate::AddText(panel, "ContentTxt", "", {0, 190}, {760, 280});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(panel, "Coin", {-90, -50}, {120, 120}), "ui/coin");
        ui->UpdateCashTxt = ScreenTemplate::AddText(panel, "UpdateCashTxt", "", {70, -50}, {240, 120});
        ui->UpdateCashTxt->setFontSize(60);
        ui->CollectBtn = ScreenTemplate::AddButton(panel, "CollectBtn", {0, -270}, {420, 140}, "ui/button_green",
                                                   "Collect");
        return t.root;
    });
}
