// LevelStartUI: records the player's booster choice for the controller and starts or closes; the
// league button shows while the league runs.
#include "play/dialogs/LevelStartUI.h"

#include "core/event/YarvEventManager.h"
#include "core/flow/AsyncHelp.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "levels/WinContinuityLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "play/guide/GuideLogic.h"
#include "play/dialogs/ILevelFlow.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

using namespace Engine;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

// Play and close run plain methods, so their handlers use `this` directly. The league handler
// starts a coroutine, so it tests its Ref first and does nothing once the dialog is gone.
void LevelStartUI::Awake() {
    BaseUI::Awake();
    Ref<LevelStartUI> self(this);
    UIHelp::SetOnClick(closeBtn, [this] { onCloseBtnClick(); });
    UIHelp::SetOnClick(okBtn, [this] { onOkBtnClick(); });
    UIHelp::SetOnClick(rankBtn, [self] {
        if (self) RunOwned(*self, [&] { self->onRankBtnClick().Forget(); });
    });
}

void LevelStartUI::OnEnable() {
    // onCloseBtnClick leaves this flag false. Without setting it again here, a dialog shown a
    // second time would ignore league taps and status changes.
    checkOpenRank = true;
    BaseUI::OnEnable();
    if (auto* manager = Orvane::UI::UIManager::Instance.get())
        if (manager->GetUIByName(UIName::BuyItemUI)) UIHelp::Close(UIName::BuyItemUI);
}

void LevelStartUI::RegisterEventMessage() {
    auto& bus = YarvEventManager::Instance();
    // Removed before it is added, so that a repeated call does not leave two handlers. The handle
    // is built anew from the same object and method, here and in UnRegisterEventMessage.
    bus.UnRegisterEventMessage(YarvEventName::StatusChange, YarvEventHandle(this, &LevelStartUI::OnStatusChange));
    bus.RegisterEventMessage(YarvEventName::StatusChange, YarvEventHandle(this, &LevelStartUI::OnStatusChange));
}

void LevelStartUI::UnRegisterEventMessage() {
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::StatusChange,
                                                        YarvEventHandle(this, &LevelStartUI::OnStatusChange));
}

void LevelStartUI::Init(BaseEventParams* data) {
    DifficultDynamicUI::Init(data);
    // The coroutine runs at once up to its first wait. With no guide due it has no wait, so the
    // whole setup is done when Init returns.
    RunOwned(*this, [this] { InitFlow().Forget(); });
}

Task<void> LevelStartUI::InitFlow() {
    // Each opening takes its own number. If opening 1 is still waiting when opening 2 starts,
    // initRun_ becomes 2, and the first run sees 1 != 2 and stops.
    const int run = ++initRun_;
    const int level = DataMng::Instance().PlayerData->Level;
    UpdateDifficultElements(level);
    // The difficulty manager keeps the adjusted level for the coming start.
    try {
        // Called for its effect only, the result is dropped. A std::exception is logged and the
        // dialog still opens.
        GameCtrl::Instance().GetCurLevelData();
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("LevelStartUI: level not prepared: ") + e.what());
    }
    for (Text* t : levelTextArr)
        if (t) t->setText("Level " + std::to_string(level));
    if (lightningItem) {
        // Build gets no item kind, so the kind is set here, ahead of initData.
        lightningItem->type = ItemType::Storm;
        lightningItem->initData();
    }
    if (timeItem) {
        timeItem->type = ItemType::AddTime;
        timeItem->initData();
    }
    // Taps stay shut during the guide wait. A run that ends early leaves them shut: either a newer
    // run opens them, or the dialog is inactive and the next Init does.
    setCanClick(false);
    initRankBtn();
    // No provider: the badge stays as built.
    if (auto flow = LevelFlow::Get(); rankWidget && flow) flow->UpdateRankText(rankWidget);
    if (LevelStartGuideDue()) {
        co_await AsyncHelp::Delay(1.0f);
        // Closed or opened again meanwhile: the guide would point at a dialog that is gone.
        if (run != initRun_ || !gameObject()->activeInHierarchy()) co_return;
        // The gate opens before the event goes out, so whoever handles the event finds play, close
        // and both items already answering.
        setCanClick(true);
        YarvEventManager::Instance().SendEventMessage(YarvEventName::GuideLevelStartUI);
    } else {
        setCanClick(true);
    }
    // After the one-second wait the league state may differ from what the first initRankBtn saw,
    // so the button's visibility is read again.
    checkOpenRankPageUI();
}

bool LevelStartUI::LevelStartGuideDue() {
    // With no live guide logic no guide is due, and InitFlow opens the taps without waiting.
    auto guide = LogicMng::Live(&LogicMng::GuideLogic);
    return guide && guide->checkHasLevelStartGuide();
}

GameObject* LevelStartUI::GuideControl(Orvane::UI::BaseUI* dialog, const std::string& name) {
    // The cast also gives null for a null `dialog`, so callers may pass the result of a failed
    // lookup.
    auto* ui = dynamic_cast<LevelStartUI*>(dialog);
    if (!ui) return nullptr;
    Component* control = name == "AddTime" ? static_cast<Component*>(ui->timeItem)
                         : name == "Storm" ? static_cast<Component*>(ui->lightningItem)
                         : name == "Play"  ? static_cast<Component*>(ui->okBtn)
                                           : nullptr;
    // A known name still gives null when the dialog has no such control. "Storm", for example,
    // gives the object of lightningItem, or null if that item was not built.
    return control ? control->gameObject() : nullptr;
}

void LevelStartUI::setCanClick(bool v) {
    // Play and close read this flag together with canClick. The two items carry their own flag, so
    // all three must change together.
    guideCanClick = v;
    if (timeItem) timeItem->canClick = v;
    if (lightningItem) lightningItem->canClick = v;
}

bool LevelStartUI::checkUnlockShowRank() const { return LevelFlow::LeagueButtonShown(); }

void LevelStartUI::initRankBtn() {
    if (rankBtn) rankBtn->gameObject()->SetActive(checkUnlockShowRank());
}

void LevelStartUI::checkOpenRankPageUI() { initRankBtn(); }

void LevelStartUI::OnStatusChange(BaseEventParams*) {
    // Once the close button has cleared the flag, a status change no longer touches the league
    // button of the closing dialog.
    if (checkOpenRank) checkOpenRankPageUI();
}

void LevelStartUI::onOkBtnClick() {
    if (!canClick || !guideCanClick) return;
    // Closes the gate before anything else runs, so a second tap during the closing returns at the
    // check above.
    canClick = false;
    if (LevelSelectItem::GuideRuns({GuideType::UnlockTime, GuideType::UnlockStorm}))
        YarvEventManager::Instance().SendEventMessage(YarvEventName::GuideLevelStartUIClickPlay);
    GameCtrl& ctrl = GameCtrl::Instance();
    // Both flags are set before startGame runs, so the start finds them. They are only ever raised
    // here: an item that is not selected leaves its flag as it was.
    if (timeItem && timeItem->IsSelected()) ctrl.extraTime = true;
    if (lightningItem && lightningItem->IsSelected()) ctrl.stormOnLevelStart = true;
    // The member is emptied before the call. The start therefore runs once, and a callback that
    // fills startGame again is not wiped afterwards.
    if (auto action = std::exchange(startGame, nullptr)) action();
    Close().Forget();
}

void LevelStartUI::onCloseBtnClick() {
    if (!canClick || !guideCanClick) return;
    canClick = false;
    checkOpenRank = false;
    LevelSelectItem::RestoreDisplayCash(timeItem, lightningItem);
    Close().Forget();
    // Runs after the closing has begun but does not wait for its end. The order is the reverse of
    // play, where the callback comes before Close.
    if (auto action = std::exchange(closeAction, nullptr)) action();
}

Task<void> LevelStartUI::onRankBtnClick() {
    if (!canClick || !checkOpenRank) co_return;
    // No provider: no league page to open.
    auto flow = LevelFlow::Get();
    if (!flow) co_return;
    Ref<LevelStartUI> self(this);
    // The callback may run after this dialog or the provider has gone, so it tests the Ref and
    // asks for the provider again instead of keeping `flow`.
    flow->OpenRankGameUI([self] {
        if (auto f = LevelFlow::Get(); self && self->rankWidget && f) f->UpdateRankText(self->rankWidget);
    });
}

LevelStartUI* LevelStartUI::OpenForNextLevel() {
    auto streak = LogicMng::Live(&LogicMng::WinContinuityLogic);
    // Without a live streak logic a temporary one answers the same question, so the choice of
    // dialog does not depend on the shell being up.
    const bool unlocked = streak ? streak->IsUnlock() : WinContinuityLogic().IsUnlock();
    // Both dialogs derive from LevelStartUI, so one cast serves both. The result is null if
    // nothing opened, and callers must check it.
    return dynamic_cast<LevelStartUI*>(
        UIHelp::Open(unlocked ? UIName::LevelStartWithWinContinuityUI : UIName::LevelStartUI));
}

// Used by both templates. The streak variant looks up the child named "Panel" to attach its
// widget, so that name must stay.
void LevelStartUI::BuildTree(GameObject* root, LevelStartUI* ui) {
    ui->hasBlock = true;
    ui->isDarkBlock = true;
    Image* panelImage = ScreenTemplate::AddImage(root, "Panel", {0, 0}, {900, 1200});
    ScreenTemplate::SetSprite(panelImage, "ui/dialog_Normal");
    GameObject* panel = panelImage->gameObject();
    ui->levelTextArr = ui->AddBadgeArt(panel, {900, 1200}, "", {0, 520}, {700, 100});
    // The three badges share one place and would overlap if shown together. Their order in the
    // list is normal, hard, super hard.
    ui->addition1Arr.push_back(ScreenTemplate::AddText(panel, "BadgeNormal", "", {0, 420}, {500, 70})->gameObject());
    ui->addition1Arr.push_back(
        ScreenTemplate::AddText(panel, "BadgeHard", "Hard Level", {0, 420}, {500, 70})->gameObject());
    ui->addition1Arr.push_back(
        ScreenTemplate::AddText(panel, "BadgeExtreme", "Super Hard Level", {0, 420}, {500, 70})->gameObject());
    ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 560}, {90, 90}, "ui/button_close");
    ScreenTemplate::AddText(panel, "Boosters", "Select boosters:", {0, 200}, {700, 80});
    ui->timeItem = LevelSelectItem::Build(panel, "TimeItem", {-150, 0});
    ui->lightningItem = LevelSelectItem::Build(panel, "LightningItem", {150, 0});
    ui->okBtn = ScreenTemplate::AddButton(panel, "OkBtn", {0, -400}, {520, 140}, "ui/button_green");
    ScreenTemplate::AddText(ui->okBtn->gameObject(), "Text", "Play", {0, 0}, {500, 130});
    ui->rankBtn = ScreenTemplate::AddButton(panel, "RankBtn", {-400, 560}, {110, 110}, "ui/cup");
    // Hidden until initRankBtn decides at Init.
    ui->rankBtn->gameObject()->SetActive(false);
}

void LevelStartUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::LevelStartUI), [] {
        ScreenTemplate t(UIName::LevelStartUI);
        auto* ui = t.root->AddComponent<LevelStartUI>();
        t.AddAnimator(0.25f, 0.2f);
        BuildTree(t.root, ui);
        return t.root;
    });
}
