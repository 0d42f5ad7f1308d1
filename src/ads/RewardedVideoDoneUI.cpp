// The free-coins result.
#include "ads/RewardedVideoDoneUI.h"

#include <string>

#include "ads/AdLogic.h"
#include "ads/RewardedVideoUI.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Shows the coins an earned video brought and sends the player on, either out through closeAction
// or into another video. Init wires the buttons, with both claim buttons sharing one handler, and
// SetFrom then has to supply the placement, the amount and the choice of buttons. Both claim paths
// take canClick, fly the coins and test a Ref to the screen before touching it again after a wait,
// because the object may be gone by then.
void RewardedVideoDoneUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    Engine::Ref<RewardedVideoDoneUI> self(this);
    auto claim = [self] {
        if (self) self->OnClaim().Forget();
    };
    UIHelp::SetOnClick(ClaimBtn.get(), claim);
    UIHelp::SetOnClick(bigClaimBtn.get(), claim);
    UIHelp::SetOnClick(ClaimandWatchBtn.get(), [self] {
        if (self) self->OnClaimAndWatch().Forget();
    });
}

void RewardedVideoDoneUI::SetFrom(RewardedAdFrom placement) {
    from = placement;
    auto policy = LogicMng::Live(&LogicMng::AdLogic);
    // Without a live ad policy the amount is 0 and `more` below is false, so the screen shows "+0"
    // and the wide claim button alone.
    addCashNum = policy ? policy->CalcRVCash(placement) : 0;
    if (CashTxt) CashTxt->setText("+" + std::to_string(addCashNum));
    const bool more = policy && policy->CanWatchRVInGame();
    if (ClaimandWatchBtn) ClaimandWatchBtn->gameObject()->SetActive(more);
    if (ClaimBtn) ClaimBtn->gameObject()->SetActive(more);
    if (bigClaimBtn) bigClaimBtn->gameObject()->SetActive(!more);
}

Engine::Task<void> RewardedVideoDoneUI::FlyCoins() {
    Engine::Transform* start = CoinTF ? CoinTF->transform() : transform();
    co_await UIHelp::FlyCash(addCashNum, true, CashBarType::WithPlusButton, start, 8);
}

Engine::Task<void> RewardedVideoDoneUI::OnClaim() {
    if (!canClick) co_return;
    // Lowered before the first wait, so a second tap on any claim button while the coins fly
    // returns at once and cannot run the close action or start a video twice.
    canClick = false;
    Engine::Ref<RewardedVideoDoneUI> self(this);
    co_await FlyCoins();
    if (!self) co_return;
    self->Close().Forget();
    // Taken out and cleared before the call: an action that opens this screen again may set a new
    // closeAction, which clearing afterwards would wipe.
    std::function<void()> action = std::move(self->closeAction);
    self->closeAction = nullptr;
    if (action) action();
}

Engine::Task<void> RewardedVideoDoneUI::OnClaimAndWatch() {
    if (!canClick) co_return;
    canClick = false;
    Engine::Ref<RewardedVideoDoneUI> self(this);
    // Copied before the waits, because both the next video and the screen opened after it need the
    // placement this claim began with.
    const RewardedAdFrom placement = from;
    co_await FlyCoins();
    if (!self) co_return;
    // Waited for here, unlike in OnClaim, so the video and any reopening of this same screen come
    // after the close has finished. closeAction is left untouched for the reopened result.
    co_await self->Close();
    auto policy = LogicMng::Live(&LogicMng::AdLogic);
    // No live policy counts as not earned and leads to the offer below.
    const bool earned = policy && co_await policy->WatchRV(placement);
    if (!self) co_return;
    if (earned) {
        // The same screen object comes back, keeping its close action.
        if (UIHelp::Open(UIName::RewardedVideoDoneUI) == self.get()) self->SetFrom(placement);
        co_return;
    }
    // closeAction is not run on this path. When the offer opened this result, that action just
    // forwards to the offer's RunCloseAction, and the offer still holds the real one.
    if (auto* offer = dynamic_cast<RewardedVideoUI*>(UIHelp::Open(UIName::RewardedVideoUI))) offer->SetFrom(placement);
}

void RewardedVideoDoneUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::RewardedVideoDoneUI), [] {
        ScreenTemplate t(UIName::RewardedVideoDoneUI);
        auto* ui = t.root->AddComponent<RewardedVideoDoneUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 900, 1000);
        ScreenTemplate::AddText(panel, "Title", "WELL DONE!", {0, 380}, {800, 100});
        Engine::Image* coin = ScreenTemplate::AddImage(panel, "CoinTF", {0, 150}, {200, 200});
        ScreenTemplate::SetSprite(coin, "ui/coin");
        ui->CoinTF = coin->gameObject();
        ui->CashTxt = ScreenTemplate::AddText(panel, "CashTxt", "+0", {0, -20}, {500, 100});
        ui->ClaimBtn = ScreenTemplate::AddButton(panel, "ClaimBtn", {-200, -340}, {360, 150});
        ScreenTemplate::AddText(ui->ClaimBtn->gameObject(), "Label", "Claim", {0, 0}, {360, 150});
        ui->ClaimandWatchBtn = ScreenTemplate::AddButton(panel, "ClaimandWatchBtn", {200, -340}, {360, 150});
        ScreenTemplate::AddText(ui->ClaimandWatchBtn->gameObject(), "Label", "Claim & Watch", {0, 0}, {360, 150});
        // Shares the row at y -340 with the other two: those are 360 wide at x -200 and 200, which
        // leaves a gap of 40, while this one is 600 wide and overlaps both. SetFrom therefore
        // shows either the pair or this button.
        ui->bigClaimBtn = ScreenTemplate::AddButton(panel, "bigClaimBtn", {0, -340}, {600, 150});
        ScreenTemplate::AddText(ui->bigClaimBtn->gameObject(), "Label", "Claim", {0, 0}, {600, 150});
        return t.root;
    });
}
