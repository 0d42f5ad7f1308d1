// GoldenPassFinishUI: the settlement (grant and save, then the bank chest, the reward grid and the
// next season's start dialog); GoldenPassResultPopUpUI.
#include "pass/GoldenPassFinishUI.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/DataMng.h"
#include "data/records/PassData.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "home/CheckPopupLogic.h"
#include "home/RewardGridCollectUI.h"
#include "home/RewardLayoutManager.h"
#include "pass/GoldenPassBonusRewardUI.h"
#include "pass/GoldenPassLogic.h"
#include "pass/GoldenPassWidget.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Settles an ended season on one tap and then shows what was granted. The click handler first
// copies what it will show, has the pass logic grant the rewards, and only then plays the bank
// chest and the reward grid, one after the other. Each presentation is awaited through a shared
// flag that the layout manager's completion action sets. Afterwards the season status is evaluated
// again, and the next season's start dialog opens if it is due. The popup adapter at the end only
// forwards to the pass logic.
GoldenPassLogic* Logic() { return LogicMng::HasInstance() ? LogicMng::Instance().GoldenPassLogic.get() : nullptr; }

Orvane::UI::BaseUI* Stacked(std::string_view name) {
    auto* screens = Orvane::UI::UIManager::Instance.get();
    return screens ? screens->GetUIByName(name) : nullptr;
}

/// Until the presentation completes, or its screen has gone some other way (nothing then waits
/// for a completion that cannot come).
Engine::Task<void> AwaitPresentation(std::shared_ptr<bool> finished, Engine::Ref<Orvane::UI::BaseUI> screen,
                                     std::string name) {
    // Captures by value because the test runs after the caller's expressions are gone; the shared
    // flag also stays valid if the completion action fires after the wait has ended. Comparing
    // pointers ends the wait as well when another instance is open under the same name.
    std::function<bool()> over = [finished, screen, name] {
        return *finished || !screen || Stacked(name) != screen.get();
    };
    co_await Engine::WaitUntil(over);
}

} // namespace

void GoldenPassFinishUI::Awake() {
    BaseUI::Awake();
    // The handler holds a Ref and tests it, so a click delivered after the screen is gone does
    // nothing.
    Engine::Ref<GoldenPassFinishUI> self(this);
    auto click = [self] {
        if (self) self->onBtnClick().Forget();
    };
    UIHelp::SetOnClick(okBtn.get(), click);
    UIHelp::SetOnClick(closeBtn.get(), click);
}

void GoldenPassFinishUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    initView();
}

void GoldenPassFinishUI::initView() {
    if (root) root->setAlpha(1);
    GoldenPassLogic* logic = Logic();
    // Without a pass logic the text for players without the ticket is shown; exactly one of the
    // two texts is active.
    const bool pass = logic && logic->hasPass();
    if (passDes) passDes->SetActive(pass);
    if (noPassDes) noPassDes->SetActive(!pass);
}

Engine::Task<void> GoldenPassFinishUI::onBtnClick() {
    // Cleared before the first wait and not set again here, so a second tap, or a tap on the other
    // button, cannot start a second settlement.
    if (!canClick) co_return;
    canClick = false;
    if (root) root->setAlpha(0);
    Engine::Ref<GoldenPassFinishUI> self(this);
    GoldenPassLogic* logic = Logic();
    if (!logic || !DataMng::Instance().PassData) {
        Engine::Debug::LogError("GoldenPassFinishUI: no battle pass to settle");
        Close().Forget();
        co_return;
    }
    // This refers to the live record, so the values needed later are copied into locals before the
    // grant can change them.
    const PassData& record = *DataMng::Instance().PassData;
    // Read before the grant. A season already settled (a second opening) presents nothing again.
    const bool unsettled = !record.gotReward;
    const bool showBank = unsettled && logic->hasResultBonus() && logic->hasPass();
    const int bankCoins = record.BonusCash;
    // With false the list is empty once the season is collected, which also skips the grid on a
    // second opening.
    logic->showRewardsList = logic->getResultStepRewards(false);
    logic->getResultRewardsToPlayer();
    // A copy of its own: the logic's list is shared and could change during the waits below.
    const std::vector<RewardData> stepRewards = logic->showRewardsList;
    gameObject()->SetActive(false);

    // The grant is already done here, so a missing presenter or a screen that fails to open costs
    // only the show, not the rewards.
    RewardLayoutManager* presenter = RewardLayoutManager::instance;
    if (showBank && presenter) {
        auto* bank = dynamic_cast<GoldenPassBonusRewardUI*>(UIHelp::Open(UIName::GoldenPassBonusRewardUI));
        if (bank) {
            auto finished = std::make_shared<bool>(false);
            // Set before the collect starts, so that even an immediate completion is noticed.
            presenter->setCompleteAction([finished] { *finished = true; });
            // From the home pass icon; without it, from the screen's centre, so that the chest
            // (the only way this screen closes) always plays.
            Engine::Vector3 start = bank->transform()->position();
            GoldenPassWidget* icon = Stacked(UIName::MainUI) ? logic->widget.get() : nullptr;
            if (icon) start = icon->transform()->position();
            bank->prepareCollect(0);
            bank->startContainerCollect(start.x, start.y, BankChestScale, ChestType::BankBox,
                                        {RewardData{RewardType::Cash, bankCoins}});
            co_await AwaitPresentation(finished, Engine::Ref<Orvane::UI::BaseUI>(bank),
                                       std::string(UIName::GoldenPassBonusRewardUI));
        }
    }
    // The dialog may have been destroyed during the wait; nothing of it may be touched then.
    if (!self) co_return;
    // Read again, since the manager seen before the wait may be gone by now.
    presenter = RewardLayoutManager::instance;
    if (!stepRewards.empty() && presenter) {
        auto* grid = dynamic_cast<RewardGridCollectUI*>(UIHelp::Open(UIName::GoldenPassRewardGridCollectUI));
        if (grid) {
            auto finished = std::make_shared<bool>(false);
            presenter->setCompleteAction([finished] { *finished = true; });
            grid->prepareCollect();
            grid->startContainerCollect(stepRewards);
            co_await AwaitPresentation(finished, Engine::Ref<Orvane::UI::BaseUI>(grid),
                                       std::string(UIName::GoldenPassRewardGridCollectUI));
        }
    }
    if (!self) co_return;
    logic = Logic();
    if (!logic) co_return;
    // With the rewards collected, this moves Result on to Go if the next season's window is open,
    // or else to Over. IsNeedToShow depends on that new status, so the order matters.
    logic->updateStatus();
    const bool nextStart = logic->IsNeedToShow();
    if (nextStart)
        if (auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic)) popups->WillPopUI(std::string(UIName::GoldenPassStartUI));
    // Not awaited; what follows uses only the locals, not this screen.
    Close().Forget();
    if (nextStart) logic->Show();
}

void GoldenPassFinishUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::GoldenPassFinishUI), [] {
        ScreenTemplate t(UIName::GoldenPassFinishUI);
        auto* ui = t.root->AddComponent<GoldenPassFinishUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 860, 900);
        ui->root = panel->AddComponent<Engine::CanvasGroup>();
        ScreenTemplate::AddText(panel, "Title", "Season over", {0, 360}, {760, 100});
        // Both descriptions share one place and size, because initView shows just one of them.
        ui->passDes = ScreenTemplate::AddObject(panel, "PassDes", {0, 120}, {760, 240});
        ScreenTemplate::AddText(ui->passDes.get(), "Text",
                                "The season has ended. Collect your rewards and your bonus bank!", {0, 0}, {760, 240});
        ui->noPassDes = ScreenTemplate::AddObject(panel, "NoPassDes", {0, 120}, {760, 240});
        ScreenTemplate::AddText(ui->noPassDes.get(), "Text", "The season has ended. Collect your rewards!", {0, 0},
                                {760, 240});
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -300}, {360, 140});
        ScreenTemplate::AddText(ui->okBtn->gameObject(), "Label", "Collect", {0, 0}, {360, 140});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 400}, {90, 90});
        ScreenTemplate::AddText(ui->closeBtn->gameObject(), "Label", "X", {0, 0}, {90, 90});
        return t.root;
    });
}

bool GoldenPassResultPopUpUI::IsNeedToShow() {
    GoldenPassLogic* logic = Logic();
    return logic && logic->IsNeedResultToShow();
}

void GoldenPassResultPopUpUI::Show() {
    if (GoldenPassLogic* logic = Logic()) logic->ShowResult();
}
