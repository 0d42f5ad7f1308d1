// LevelQuitUI: keep playing (at once or after the close) or quit; shows what quitting loses.
#include "play/dialogs/LevelQuitUI.h"

#include "data/records/DataMng.h"
#include "engine/Prefab.h"
#include "levels/WinContinuityLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LastChanceItemWidget.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

using namespace Engine;

namespace {
// Reads as a streak of 0 while the streak logic is not live, so Init needs no check of its own.
int WinStreakLevel() {
    auto streak = LogicMng::Live(&LogicMng::WinContinuityLogic);
    return streak ? streak->GetCurWinContinuityLevel() : 0;
}
} // namespace

void LevelQuitUI::Init(BaseEventParams* data) {
    DifficultDynamicUI::Init(data);
    UpdateDifficultElements(GameCtrl::Instance().PlayingLevel);
    addListeners();
    // The widget gets two facts: whether unlimited lives are running, and the current streak
    // level.
    if (LastChanceItemWidget)
        LastChanceItemWidget->SetStatus(DataMng::Instance().PlayerData->getUnlimitedLifeLeft() > 0, WinStreakLevel());
}

// Old listeners are removed before adding, so a repeated Init leaves one handler on each button
// instead of stacking them. Buttons that are not wired are skipped.
void LevelQuitUI::addListeners() {
    Ref<LevelQuitUI> self(this);
    if (closeBtn) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([self] {
            if (self) RunOwned(*self, [&] { self->onCloseBtnClick().Forget(); });
        });
    }
    if (okBtn) {
        okBtn->onClick.RemoveAllListeners();
        okBtn->onClick.AddListener([this] { onOkBtnClick(); });
    }
    if (quitBtn) {
        quitBtn->onClick.RemoveAllListeners();
        quitBtn->onClick.AddListener([this] { onQuitBtnClick(); });
    }
}

// Resumes the level at once, while the dialog is still closing. The three click handlers share
// canClick: the first accepted click turns it off, so a second tap, or a tap on another button
// during the close, does nothing.
void LevelQuitUI::onOkBtnClick() {
    if (!canClick) return;
    canClick = false;
    // The local copy keeps the callback alive while it runs, even if it clears or replaces
    // closeAction.
    if (auto action = closeAction) action();
    Close().Forget();
}

// Unlike onOkBtnClick, resumes the level only after the close has completed. closeAction is read
// after the wait, so the dialog object must still exist then, and a value assigned during the
// close is the one that runs.
Task<void> LevelQuitUI::onCloseBtnClick() {
    if (!canClick) co_return;
    canClick = false;
    co_await Close();
    if (auto action = closeAction) action();
}

void LevelQuitUI::onQuitBtnClick() {
    if (!canClick) return;
    canClick = false;
    // quitGame runs before the close begins, so it still finds this dialog open.
    if (auto action = quitGame) action();
    Close().Forget();
}

void LevelQuitUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::LevelQuitUI), [] {
        ScreenTemplate t(UIName::LevelQuitUI);
        auto* ui = t.root->AddComponent<LevelQuitUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        GameObject* panel = t.Panel("Panel", 900, 1100);
        ScreenTemplate::SetSprite(panel->GetComponent<Image>(), "ui/dialog_Normal");
        // The title stays clear of the close button in the corner.
        ui->titleTextArr = ui->AddBadgeArt(panel, {900, 1100}, "ARE YOU SURE?", {0, 460}, {680, 100});
        ScreenTemplate::AddText(panel, "Desc", "If you quit now you will lose:", {0, 300}, {800, 80});
        // In front of "::" name lookup ignores data members, so this calls the class's Build
        // although the member of the same name hides the class elsewhere in here.
        ui->LastChanceItemWidget = LastChanceItemWidget::Build(panel, {0, 120});
        ui->crownSprites = ui->LastChanceItemWidget->crownSprites;
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 500}, {90, 90}, "ui/button_close");
        ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -180}, {520, 130}, "ui/button_green");
        ScreenTemplate::AddText(ui->okBtn->gameObject(), "Text", "Keep Playing", {0, 0}, {500, 120});
        ui->quitBtn = ScreenTemplate::AddButton(panel, "QuitBtn", {0, -360}, {520, 130}, "ui/button_red");
        ScreenTemplate::AddText(ui->quitBtn->gameObject(), "Text", "Quit", {0, 0}, {500, 120});
        return t.root;
    });
}
