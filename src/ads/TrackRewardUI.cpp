// The reward dialog after tracking was allowed.
#include "ads/TrackRewardUI.h"

#include <string>

#include "ads/AllowTrackingLogic.h"
#include "ads/AllowTrackingUI.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Selectable.h"
#include "home/RewardFly.h"
#include "platform/IOS14ATT.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Shows the icons of the tracking reward and, on OK, runs the hand-out and the closing side by
// side. onOkBtnClick does not wait for authorizedReward, so that method works on local copies of
// the action and of the icon positions. The action follows the flight even when nothing was
// granted, which lets the opener continue in either case.
void TrackRewardUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    initView();
}

void TrackRewardUI::initView() {
    // The returned icons are kept because authorizedReward uses their transforms as the starting
    // points of the flight.
    itemList = AllowTrackingUI::FillRewardIcons(itemRoot.get(), itemTemplate.get(),
                                                AllowTrackingLogic::GetTrackingRewardList());
}

Engine::Task<void> TrackRewardUI::onOkBtnClick() {
    if (!canClick) co_return;
    // Lowered first, so a double tap cannot start a second hand-out.
    canClick = false;
    // Called ahead of Close, so okAction and the icons are picked up before the dialog starts to
    // go.
    authorizedReward().Forget();
    Close().Forget();
}

Engine::Task<void> TrackRewardUI::authorizedReward() {
    // Taken before the first wait: the dialog may be reopened (and given a new action) meanwhile.
    std::function<void()> action = std::move(okAction);
    okAction = nullptr;
    std::vector<Engine::Ref<Engine::Transform>> from;
    // A missing icon still adds a null entry, which keeps the positions in `from` in step with the
    // icon row.
    for (const auto& item : itemList) from.emplace_back(item ? item->transform() : nullptr);
    std::vector<RewardData> granted;
    // The status is read again at the moment of the claim, not assumed from the dialog being open.
    // If it is not authorized, or the logic is not live, `granted` stays empty and the steps below
    // still run.
    if (IOS14ATT::GetStatus() == Platform::TrackingStatus::Authorized)
        if (auto logic = LogicMng::Live(&LogicMng::AllowTrackingLogic)) granted = logic->setRewardToPlayer();
    // What flies is what was granted: nothing when the reward was taken before.
    co_await FlyOrQueueRewards(std::move(granted), std::move(from), nullptr);
    if (action) action();
}

void TrackRewardUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::TrackRewardUI), [] {
        ScreenTemplate t(UIName::TrackRewardUI);
        auto* ui = t.root->AddComponent<TrackRewardUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 900, 1000);
        ScreenTemplate::AddText(panel, "Title", "Thank You!", {0, 380}, {800, 100});
        ScreenTemplate::AddText(panel, "Desc", "Here is your gift:", {0, 220}, {800, 120});
        ui->itemRoot = AllowTrackingUI::MakeItemRow(panel);
        ui->itemTemplate = AllowTrackingUI::MakeItemTemplate(panel);
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -340}, {360, 150});
        ScreenTemplate::AddText(ui->okBtn->gameObject(), "Label", "Claim", {0, 0}, {360, 150});
        Engine::Ref<TrackRewardUI> self(ui);
        UIHelp::SetOnClick(ui->okBtn.get(), [self] {
            if (self) self->onOkBtnClick().Forget();
        });
        return t.root;
    });
}
