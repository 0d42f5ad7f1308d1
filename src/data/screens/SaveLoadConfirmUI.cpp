// SaveLoadConfirmUI: shows the copy that would be kept; red marks warn of a loss, green ones show a gain.
#include "data/screens/SaveLoadConfirmUI.h"

#include "data/cloud/CloudSaveLogic.h"
#include "engine/Prefab.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {
// Asks the player to confirm a save or a load and shows the copy that would survive it. Either
// initSaveView or initLoadView must run after opening: it sets the texts, the marks and isSave,
// which onOkBtnClick later reads to choose its branch. SetMarks compares the kept copy with the
// other one and switches the arrows through Show, which ignores a null object. The handlers share
// the canClick guard, and closeUI runs closeAction before closing.
void Show(Engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

void SaveLoadConfirmUI::Awake() {
    BaseUI::Awake();
    // One closure serves both Cancel and the corner button, so either of them takes the same
    // guarded way out.
    auto close = [this] {
        if (!canClick) return;
        canClick = false;
        closeUI();
    };
    UIHelp::SetOnClick(okBtn.get(), [this] { onOkBtnClick().Forget(); });
    UIHelp::SetOnClick(cancelBtn.get(), close);
    UIHelp::SetOnClick(closeBtn.get(), close);
}

void SaveLoadConfirmUI::Init(BaseEventParams* data) { BaseUI::Init(data); }

// Marks are set separately for level and coins: a kept level 12 against 15 shows red, 15 against
// 12 shows green, and equal values show neither. Without a cloud copy all four are hidden, since
// there is nothing to compare with.
void SaveLoadConfirmUI::SetMarks(bool hasCloud, int keptLv, int otherLv, int keptCoins, int otherCoins) {
    Show(redArrow.get(), hasCloud && keptLv < otherLv);
    Show(greenArrow.get(), hasCloud && keptLv > otherLv);
    Show(coinRedArrow.get(), hasCloud && keptCoins < otherCoins);
    Show(coinGreenArrow.get(), hasCloud && keptCoins > otherCoins);
}

void SaveLoadConfirmUI::initSaveView() {
    // Set before the early return below, so the OK button takes the save branch even if the
    // summaries could not be read.
    isSave = true;
    if (contentText) contentText->setText("Save this progress to cloud?");
    if (okBtnText) okBtnText->setText("Save");
    auto owner = LogicMng::Live(&LogicMng::CloudSaveLogic);
    if (!owner) return;
    CloudSaveLogic& logic = *owner;
    auto cloud = logic.getCloudDisplayJObject();
    // The 0 is only a placeholder for a missing document; hasCloud keeps it out of the comparison,
    // where a local level 8 would otherwise count as a gain.
    int cloudLv = cloud ? CloudSaveLogic::SummaryInt(*cloud, CloudSaveLogic::SAVECLOUD_LV) : 0;
    int cloudCoins = cloud ? CloudSaveLogic::SummaryInt(*cloud, CloudSaveLogic::SAVECLOUD_COINS) : 0;
    nlohmann::json local = logic.getLocalDisplayJObject();
    int lv = CloudSaveLogic::SummaryInt(local, CloudSaveLogic::SAVECLOUD_LV);
    int coins = CloudSaveLogic::SummaryInt(local, CloudSaveLogic::SAVECLOUD_COINS);
    if (timeText) timeText->setText(CloudSaveLogic::SummaryTime(local));
    if (lvText) lvText->setText("Lv." + std::to_string(lv));
    if (coinText) coinText->setText(std::to_string(coins));
    // A save keeps the local copy, so the local numbers go in as the kept ones and the cloud
    // numbers as the other.
    SetMarks(cloud.has_value(), lv, cloudLv, coins, cloudCoins);
}

// Mirrors initSaveView with the roles exchanged: a load keeps the cloud copy, so its level, coins
// and time are shown and the local values are what would be lost.
void SaveLoadConfirmUI::initLoadView() {
    isSave = false;
    if (contentText) contentText->setText("Continue with this progress?");
    if (okBtnText) okBtnText->setText("Load");
    auto owner = LogicMng::Live(&LogicMng::CloudSaveLogic);
    if (!owner) return;
    CloudSaveLogic& logic = *owner;
    auto cloud = logic.getCloudDisplayJObject();
    nlohmann::json local = logic.getLocalDisplayJObject();
    int cloudLv = 0, cloudCoins = 0;
    if (cloud) {
        cloudLv = CloudSaveLogic::SummaryInt(*cloud, CloudSaveLogic::SAVECLOUD_LV);
        cloudCoins = CloudSaveLogic::SummaryInt(*cloud, CloudSaveLogic::SAVECLOUD_COINS);
        if (lvText) lvText->setText("Lv." + std::to_string(cloudLv));
        if (coinText) coinText->setText(std::to_string(cloudCoins));
        if (timeText) timeText->setText(CloudSaveLogic::SummaryTime(*cloud));
    }
    SetMarks(cloud.has_value(), cloudLv, CloudSaveLogic::SummaryInt(local, CloudSaveLogic::SAVECLOUD_LV), cloudCoins,
             CloudSaveLogic::SummaryInt(local, CloudSaveLogic::SAVECLOUD_COINS));
}

Engine::Task<void> SaveLoadConfirmUI::onOkBtnClick() {
    auto owner = LogicMng::Live(&LogicMng::CloudSaveLogic);
    // Nothing is changed until both tests pass, so a tap without live logic does not use up the
    // guard.
    if (!canClick || !owner) co_return;
    canClick = false;
    CloudSaveLogic& logic = *owner;
    // The load branch makes a plain call and does not suspend, so it needs neither the waiting
    // screen nor the reference taken below.
    if (!isSave) {
        logic.loadFromCloud();
        // A restore that did not restart (refused or damaged document) leaves the dialog usable.
        canClick = true;
        co_return;
    }
    // The dialog can disappear during the upload. This reference shows whether it is still there
    // before canClick or closeUI is used.
    Engine::Ref<BaseUI> self(this);
    UIHelp::OpenWaiting();
    bool saved = co_await logic.saveToCloud();
    UIHelp::CloseWaiting();
    if (!self) co_return;
    if (saved) {
        // A finished save also closes the SaveLoadUI screen, not just this dialog; a failed one
        // leaves both open for another try.
        UIHelp::Close(UIName::SaveLoadUI);
        closeUI();
    } else {
        canClick = true;
    }
}

void SaveLoadConfirmUI::closeUI() {
    canClick = false;
    // Held in a local copy so that a callback which resets closeAction does not destroy the
    // function it is running in.
    if (auto action = closeAction) action();
    Close().Forget();
}

void SaveLoadConfirmUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::SaveLoadConfirmUI), [] {
        ScreenTemplate t(UIName::SaveLoadConfirmUI);
        auto* ui = t.root->AddComponent<SaveLoadConfirmUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 820);
        ui->panelBg = panel->GetComponent<Engine::Image>();
        ui->contentText = ScreenTemplate::AddText(panel, "Content", "", {0, 300}, {760, 100});
        ui->timeText = ScreenTemplate::AddText(panel, "Time", "", {0, 170}, {500, 80});
        ui->lvText = ScreenTemplate::AddText(panel, "Lv", "", {0, 70}, {300, 80});
        // Red: the other copy has less; green: it has more.
        auto arrow = [panel](const char* name, Engine::Vector2 at, const char* sprite) {
            Engine::Image* image = ScreenTemplate::AddImage(panel, name, at, {60, 60});
            ScreenTemplate::SetSprite(image, sprite);
            return image->gameObject();
        };
        // Each red and green pair shares one position, which works because SetMarks shows at most
        // one of the two.
        ui->redArrow = arrow("RedArrow", {200, 70}, "ui/arrow_down");
        ui->greenArrow = arrow("GreenArrow", {200, 70}, "ui/arrow_up");
        ui->coinText = ScreenTemplate::AddText(panel, "Coins", "", {0, -30}, {300, 80});
        ui->coinRedArrow = arrow("CoinRedArrow", {200, -30}, "ui/arrow_down");
        ui->coinGreenArrow = arrow("CoinGreenArrow", {200, -30}, "ui/arrow_up");
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {180, -270}, {300, 120});
        // The "OK" is just an initial label; initSaveView and initLoadView replace it with "Save"
        // or "Load".
        ui->okBtnText = ScreenTemplate::AddText(ui->okBtn->gameObject(), "Text", "OK", {0, 0}, {280, 100});
        ui->cancelBtn = ScreenTemplate::AddButton(panel, "CancelBtn", {-180, -270}, {300, 120});
        ScreenTemplate::AddText(ui->cancelBtn->gameObject(), "Text", "Cancel", {0, 0}, {280, 100});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {380, 370}, {90, 90});
        return t.root;
    });
}
