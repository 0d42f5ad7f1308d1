// The free-coins offer.
#include "ads/RewardedVideoUI.h"

#include <string>

#include "ads/AdLogic.h"
#include "ads/RewardedVideoDoneUI.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Offers free coins for a video and carries the action that must follow the offer. OpenAfterShop
// decides whether the offer opens and stores the shop's action in it; closing runs that action,
// while an earned video moves on to RewardedVideoDoneUI, whose closeAction leads back to
// RunCloseAction here. A video that was not earned leaves the offer open with the action still
// held.
void RewardedVideoUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    Engine::Ref<RewardedVideoUI> self(this);
    UIHelp::SetOnClick(CloseBtn.get(), [self] {
        if (self) self->OnClose();
    });
    UIHelp::SetOnClick(WatchBtn.get(), [self] {
        if (self) self->OnWatch().Forget();
    });
}

void RewardedVideoUI::SetFrom(RewardedAdFrom placement) {
    // Kept for OnWatch, which passes it to WatchRV even though the amount shown does not depend on
    // it.
    from = placement;
    auto policy = LogicMng::Live(&LogicMng::AdLogic);
    // The offer is the shop's free coins whatever the placement.
    addCashNum = policy ? policy->CalcRVCash(RewardedAdFrom::CloseIAPShop) : 0;
    if (CashTxt) CashTxt->setText("+" + std::to_string(addCashNum));
}

void RewardedVideoUI::OnClose() {
    Close().Forget();
    RunCloseAction();
}

void RewardedVideoUI::RunCloseAction() {
    // Emptied before the call, so a second way in, such as the close button after the result
    // screen, finds nothing to run, and an action that sets a new closeAction does not lose it.
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    if (action) action();
}

Engine::Task<void> RewardedVideoUI::OnWatch() {
    if (!canClick) co_return;
    // Stays down for the whole video, so another tap cannot start a second one. It is raised again
    // below when nothing was earned, because the offer is still on screen and its button has to
    // work.
    canClick = false;
    auto policy = LogicMng::Live(&LogicMng::AdLogic);
    Engine::Ref<RewardedVideoUI> self(this);
    const RewardedAdFrom placement = from;
    const bool earned = policy && co_await policy->WatchRV(placement);
    if (!self) co_return;
    if (!earned) {
        self->canClick = true;
        co_return;
    }
    // Not waited for: the result screen opens while the offer is still closing.
    self->Close().Forget();
    auto* done = dynamic_cast<RewardedVideoDoneUI*>(UIHelp::Open(UIName::RewardedVideoDoneUI));
    if (!done) {
        // No result screen: what follows the offer must still run.
        self->RunCloseAction();
        co_return;
    }
    done->SetFrom(placement);
    // Forwards to the offer instead of moving the action over. The offer keeps it, so if a further
    // video started from the result is not earned and the offer comes back, closing it can still
    // run the action.
    done->closeAction = [self] {
        if (self) self->RunCloseAction();
    };
}

bool RewardedVideoUI::OpenAfterShop(std::function<void()> shopCloseAction) {
    auto policy = LogicMng::Live(&LogicMng::AdLogic);
    // The policy test comes first because CanWatchRV is called through it at the end. The limit is
    // exclusive: a player holding exactly GameAppearCashLimit coins gets no offer.
    const bool offer = policy && DataMng::Instance().PlayerData->Cash < GameConfig::Ad::RewardedVideo::GameAppearCashLimit &&
                       GameConfig::Ad::IsRVOpen::FreeCoins() && policy->CanWatchRV();
    auto* ui = offer ? dynamic_cast<RewardedVideoUI*>(UIHelp::Open(UIName::RewardedVideoUI)) : nullptr;
    // Null covers both no offer being due and the screen failing to open; either way the shop's
    // action runs now, so the flow after the shop does not stall.
    if (!ui) {
        if (shopCloseAction) shopCloseAction();
        return false;
    }
    ui->SetFrom(RewardedAdFrom::CloseIAPShop);
    ui->closeAction = std::move(shopCloseAction);
    return true;
}

void RewardedVideoUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::RewardedVideoUI), [] {
        ScreenTemplate t(UIName::RewardedVideoUI);
        auto* ui = t.root->AddComponent<RewardedVideoUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 900, 1000);
        ScreenTemplate::AddText(panel, "Title", "FREE COINS", {0, 380}, {800, 100});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(panel, "CoinIcon", {0, 150}, {200, 200}), "ui/coin");
        ui->CashTxt = ScreenTemplate::AddText(panel, "CashTxt", "+0", {0, -20}, {500, 100});
        ScreenTemplate::AddText(panel, "Desc", "Watch a video to get free coins!", {0, -140}, {800, 100});
        ui->WatchBtn = ScreenTemplate::AddButton(panel, "WatchBtn", {0, -340}, {400, 150});
        ScreenTemplate::AddText(ui->WatchBtn->gameObject(), "Label", "Watch", {0, 0}, {400, 150});
        ui->CloseBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {390, 440}, {100, 100});
        return t.root;
    });
}
