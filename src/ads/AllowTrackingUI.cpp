// The consent dialog.
#include "ads/AllowTrackingUI.h"

#include <string>

#include "ads/AllowTrackingLogic.h"
#include "core/flow/AsyncHelp.h"
#include "core/util/UIUtil.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "platform/IOS14ATT.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Runs the consent dialog from its opening to one of two endings. Init starts a new opening and
// fills the icon row; OK saves the yes, asks the platform, may wait for the answer and ends in
// finishOk, while close ends in closeUI with a saved no. The number in opening_ ties a waiting OK
// to its own opening: Init and closeUI both raise it, so an old wait finds a different number and
// stops. The static helpers build the icon row and the template behind it.
void AllowTrackingUI::Init(BaseEventParams* data) {
    ++opening_;
    waiting_ = false;
    BaseUI::Init(data);
    initView();
}

void AllowTrackingUI::initView() {
    itemList = FillRewardIcons(itemRoot.get(), itemTemplate.get(), AllowTrackingLogic::GetTrackingRewardList());
}

Engine::Task<void> AllowTrackingUI::onOkBtnClick() {
    if (!canClick) co_return;
    // Blocks further taps while the yes is saved and the platform is asked. Where no platform
    // prompt applies it stays blocked, as the dialog closes at once.
    canClick = false;
    auto& player = *DataMng::Instance().PlayerData;
    player.HasSetTracking = true;
    player.Save();
    IOS14ATT::RequestTrackingAuthorizationByNotification();
    if (!IOS14ATT::GetNeedIOS14ATT()) {
        finishOk();
        co_return;
    }
    // Taps are let in again so that the close button works during the wait. A second OK tap then
    // saves and asks again, but waiting_ keeps it from starting a second wait, which would run
    // finishOk twice.
    canClick = true;
    if (waiting_) co_return;
    waiting_ = true;
    // The dialog may be destroyed during the wait, so the condition and the code after it use a
    // Ref and a copied number, not the bare object.
    Engine::Ref<AllowTrackingUI> self(this);
    const int opening = opening_;
    std::function<bool()> settled = [self, opening] {
        return !self || self->opening_ != opening || !IOS14ATT::IsRequestPending();
    };
    co_await AsyncHelp::WaitUntil(settled);
    // Closed (or reopened) meanwhile: that opening's answer is no longer this dialog's business.
    if (!self || self->opening_ != opening) co_return;
    self->waiting_ = false;
    self->canClick = false;
    self->finishOk();
}

void AllowTrackingUI::finishOk() {
    // The action is moved out and cleared before the call, so it runs at most once, and an action
    // that sets a new okAction does not have it wiped afterwards.
    std::function<void()> action = std::move(okAction);
    okAction = nullptr;
    if (action) action();
    Close().Forget();
}

Engine::Task<void> AllowTrackingUI::onCloseBtnClick() {
    if (!canClick) co_return;
    canClick = false;
    closeUI();
}

void AllowTrackingUI::closeUI() {
    // Ends a wait left by OK: if the dialog opened as number 3 it now counts 4, and the waiting
    // task returns without running okAction.
    ++opening_;
    waiting_ = false;
    auto& player = *DataMng::Instance().PlayerData;
    player.HasSetTracking = false;
    player.Save();
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    if (action) action();
    Close().Forget();
}

std::vector<Engine::Ref<RewardIconItem>> AllowTrackingUI::FillRewardIcons(Engine::GameObject* root,
                                                                         Engine::GameObject* itemTemplate,
                                                                         const std::vector<RewardData>& rewards) {
    std::vector<Engine::Ref<RewardIconItem>> items;
    if (!root) return items;
    auto icons = UIUtil::AddChildrenInLayoutGroup<RewardIconItem>(root->transform(), itemTemplate,
                                                                  static_cast<int>(rewards.size()), false);
    // The bound covers both lists and null icons are skipped, so neither list is read past its
    // end.
    for (size_t i = 0; i < icons.size() && i < rewards.size(); ++i) {
        RewardIconItem* icon = icons[i];
        if (!icon) continue;
        // The template is inactive, so an icon made from it has to be switched on.
        icon->gameObject()->SetActive(true);
        icon->updateIconByType(rewards[i].type);
        icon->updateCount(rewards[i].count);
        items.emplace_back(icon);
    }
    return items;
}

Engine::GameObject* AllowTrackingUI::MakeItemTemplate(Engine::GameObject* parent) {
    Engine::GameObject* item = RewardIconItem::Build(parent, "ItemTemplate")->gameObject();
    // Inactive so that the template itself is not seen. RegisterTemplate puts it under the panel,
    // not in the row, which keeps it out of the row's children.
    item->SetActive(false);
    return item;
}

Engine::GameObject* AllowTrackingUI::MakeItemRow(Engine::GameObject* panel) {
    Engine::GameObject* row = ScreenTemplate::AddObject(panel, "ItemRoot", {0, 0}, {800, 200});
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->setChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->setSpacing(60);
    // Control and expansion are off so that the icons keep their own size. The row sets just their
    // places, with 60 between neighbours, so three icons have 120 of gaps.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    return row;
}

void AllowTrackingUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::AllowTrackingUI), [] {
        ScreenTemplate t(UIName::AllowTrackingUI);
        auto* ui = t.root->AddComponent<AllowTrackingUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 900, 1100);
        ScreenTemplate::AddText(panel, "Title", "Allow Tracking", {0, 430}, {800, 100});
        ScreenTemplate::AddText(panel, "Desc", "Allow tracking to get ads that suit you better, and take this gift:",
                                {0, 250}, {800, 200});
        ui->itemRoot = MakeItemRow(panel);
        ui->itemTemplate = MakeItemTemplate(panel);
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -380}, {360, 150});
        ScreenTemplate::AddText(ui->okBtn->gameObject(), "Label", "OK", {0, 0}, {360, 150});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {390, 490}, {100, 100});
        // The handlers hold a Ref and test it, so a click that outlives the dialog does nothing.
        Engine::Ref<AllowTrackingUI> self(ui);
        UIHelp::SetOnClick(ui->okBtn.get(), [self] {
            if (self) self->onOkBtnClick().Forget();
        });
        UIHelp::SetOnClick(ui->closeBtn.get(), [self] {
            if (self) self->onCloseBtnClick().Forget();
        });
        return t.root;
    });
}
