// CloudDataSelectUI: the two summaries; Load only works when the account has a cloud document.
#include "data/screens/CloudDataSelectUI.h"

#include "data/cloud/CloudSaveLogic.h"
#include "engine/Prefab.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Puts local and cloud progress side by side and lets the player save or load. Init fills both
// columns through initView, while initSaveView or initLoadView picks the one button that shows and
// turns the arrow. The handlers set in Awake share the canClick guard: an accepted tap clears it,
// and a save or load that reports false sets it again. A success ends in closeUI, which runs
// closeAction before closing the screen.
void CloudDataSelectUI::Awake() {
    BaseUI::Awake();
    UIHelp::SetOnClick(saveBtn.get(), [this] { onSaveBtnClick().Forget(); });
    UIHelp::SetOnClick(loadBtn.get(), [this] { onLoadBtnClick(); });
    UIHelp::SetOnClick(closeBtn.get(), [this] {
        if (!canClick) return;
        canClick = false;
        closeUI();
    });
}

void CloudDataSelectUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    initView();
}

// Without a live CloudSaveLogic the method returns at once, and texts, nodes and the Load button
// keep the state they had.
void CloudDataSelectUI::initView() {
    auto owner = LogicMng::Live(&LogicMng::CloudSaveLogic);
    if (!owner) return;
    CloudSaveLogic& logic = *owner;
    auto cloud = logic.getCloudDisplayJObject();
    if (cloud) {
        if (cloudTimeText) cloudTimeText->setText(CloudSaveLogic::SummaryTime(*cloud));
        if (cloudLvText) cloudLvText->setText("Lv." + std::to_string(CloudSaveLogic::SummaryInt(*cloud, CloudSaveLogic::SAVECLOUD_LV)));
        if (cloudCoinText) cloudCoinText->setText(std::to_string(CloudSaveLogic::SummaryInt(*cloud, CloudSaveLogic::SAVECLOUD_COINS)));
    }
    // The two nodes occupy the same spot, so exactly one is active. The cloud texts are written
    // only inside the test above, because an empty optional must not be dereferenced.
    if (cloudDataNode) cloudDataNode->SetActive(cloud.has_value());
    if (cloudNoDataNode) cloudNoDataNode->SetActive(!cloud.has_value());
    // This sets only whether Load reacts; whether it is visible is decided by initSaveView and
    // initLoadView, so the two settings do not overwrite each other.
    if (loadBtn) loadBtn->setInteractable(cloud.has_value());
    nlohmann::json local = logic.getLocalDisplayJObject();
    if (localTimeText) localTimeText->setText(CloudSaveLogic::SummaryTime(local));
    if (localLvText) localLvText->setText("Lv." + std::to_string(CloudSaveLogic::SummaryInt(local, CloudSaveLogic::SAVECLOUD_LV)));
    if (localCoinText) localCoinText->setText(std::to_string(CloudSaveLogic::SummaryInt(local, CloudSaveLogic::SAVECLOUD_COINS)));
}

// Save and Load have the same position in the template, so one has to be hidden when the other is
// shown.
void CloudDataSelectUI::initSaveView() {
    if (saveBtn) saveBtn->gameObject()->SetActive(true);
    if (loadBtn) loadBtn->gameObject()->SetActive(false);
    if (arrow) arrow->setLocalEulerAngles({0, 0, 0});
}

// The half turn about z points the arrow the opposite way from the save view, as data now goes
// from the cloud column to the local one.
void CloudDataSelectUI::initLoadView() {
    if (saveBtn) saveBtn->gameObject()->SetActive(false);
    if (loadBtn) loadBtn->gameObject()->SetActive(true);
    if (arrow) arrow->setLocalEulerAngles({0, 0, 180});
}

Engine::Task<void> CloudDataSelectUI::onSaveBtnClick() {
    if (!canClick) co_return;
    canClick = false;
    // Taken before the await, because the screen may be destroyed while the save runs; it is
    // tested afterwards, before a member is touched.
    Engine::Ref<BaseUI> self(this);
    auto cloud = LogicMng::Live(&LogicMng::CloudSaveLogic);
    if (!cloud) co_return;
    UIHelp::OpenWaiting();
    bool done = co_await cloud->checkConfirmSaveToCloud();
    // Comes before the test of self, so the waiting screen goes away even when this screen no
    // longer exists.
    UIHelp::CloseWaiting();
    if (!self) co_return;
    if (done)
        closeUI();
    else
        canClick = true;
}

void CloudDataSelectUI::onLoadBtnClick() {
    auto cloud = LogicMng::Live(&LogicMng::CloudSaveLogic);
    // Both conditions are tested before canClick is cleared, so a tap that finds no live logic
    // leaves the buttons usable.
    if (!canClick || !cloud) return;
    canClick = false;
    UIHelp::OpenWaiting();
    bool done = cloud->checkConfirmLoadFromCloud();
    UIHelp::CloseWaiting();
    if (done)
        closeUI();
    else
        canClick = true;
}

// Clears canClick itself because it is public and can be entered without a tap; the handlers then
// return early while the screen closes.
void CloudDataSelectUI::closeUI() {
    canClick = false;
    // Calls a copy, which stays valid even if the callback replaces or clears closeAction while it
    // runs.
    if (auto action = closeAction) action();
    Close().Forget();
}

void CloudDataSelectUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::CloudDataSelectUI), [] {
        ScreenTemplate t(UIName::CloudDataSelectUI);
        auto* ui = t.root->AddComponent<CloudDataSelectUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 960, 900);
        ScreenTemplate::AddText(panel, "Title", "CLOUD SAVE", {0, 370}, {700, 100});
        // The columns span -440 to -60 and 60 to 440, which leaves room in the middle for the 100
        // wide arrow at -50 to 50.
        Engine::GameObject* local = ScreenTemplate::AddObject(panel, "Local", {-250, 80}, {380, 400});
        ScreenTemplate::AddText(local, "Label", "This device", {0, 150}, {360, 80});
        ui->localTimeText = ScreenTemplate::AddText(local, "Time", "", {0, 60}, {360, 70});
        ui->localLvText = ScreenTemplate::AddText(local, "Lv", "", {0, -20}, {360, 70});
        ui->localCoinText = ScreenTemplate::AddText(local, "Coins", "", {0, -100}, {360, 70});
        ui->cloudDataNode = ScreenTemplate::AddObject(panel, "Cloud", {250, 80}, {380, 400});
        ScreenTemplate::AddText(ui->cloudDataNode.get(), "Label", "Cloud", {0, 150}, {360, 80});
        ui->cloudTimeText = ScreenTemplate::AddText(ui->cloudDataNode.get(), "Time", "", {0, 60}, {360, 70});
        ui->cloudLvText = ScreenTemplate::AddText(ui->cloudDataNode.get(), "Lv", "", {0, -20}, {360, 70});
        ui->cloudCoinText = ScreenTemplate::AddText(ui->cloudDataNode.get(), "Coins", "", {0, -100}, {360, 70});
        ui->cloudNoDataNode = ScreenTemplate::AddObject(panel, "CloudNoData", {250, 80}, {380, 400});
        ScreenTemplate::AddText(ui->cloudNoDataNode.get(), "Label", "No cloud data", {0, 0}, {360, 80});
        Engine::Image* arrow = ScreenTemplate::AddImage(panel, "Arrow", {0, 80}, {100, 80});
        ScreenTemplate::SetSprite(arrow, "ui/arrow");
        ui->arrow = arrow->transform();
        ui->saveBtn = ScreenTemplate::AddButton(panel, "SaveBtn", {0, -300}, {480, 130});
        ScreenTemplate::AddText(ui->saveBtn->gameObject(), "Text", "Save", {0, 0}, {460, 110});
        ui->loadBtn = ScreenTemplate::AddButton(panel, "LoadBtn", {0, -300}, {480, 130});
        ScreenTemplate::AddText(ui->loadBtn->gameObject(), "Text", "Load", {0, 0}, {460, 110});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {430, 410}, {90, 90});
        return t.root;
    });
}
