// The plain clear screen: its view, buttons, league button, replay key and template.
#include "play/LevelClearUI.h"

#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "core/event/YarvEventManager.h"
#include "data/DataMng.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "levels/WinContinuityLogic.h"
#include "play/GameCtrl.h"
#include "play/LevelFlowServices.h"
#include "play/SteakBottomWidget.h"
#include "play/TimerLogic.h"
#include "shell/AppConfig.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIName.h"

using namespace Engine;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// Drives the clear screen from opening to closing. Awake wires the buttons, Init fills the view
// from GameCtrl and the timer, and a status event can refresh the league button later. Continue
// and close both end in a stored callback, a drop to 30 frames per second and Close. Two flags are
// shared gates: canClick stops repeated clicks, and checkOpenRank stops league updates once the
// player is leaving. RegisterTemplate builds the object tree whose pointers the other methods
// read.
std::string LevelTitle(int level) { return "Level " + std::to_string(level); }

} // namespace

void LevelClearUI::Awake() {
    DifficultDynamicUI::Awake();
    addListeners();
}

void LevelClearUI::addListeners() {
    // The listeners hold a Ref and test it before use, so a click that arrives after the screen is
    // gone does nothing.
    Ref<LevelClearUI> self(this);
    if (closeBtn) {
        // Clearing first keeps one listener per button if this method runs again; two would call
        // the handler twice per click.
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([self] {
            if (self) self->onCloseBtnClick();
        });
    }
    if (nextBtn) {
        nextBtn->onClick.RemoveAllListeners();
        nextBtn->onClick.AddListener([self] {
            if (self) self->onContinueBtnClick().Forget();
        });
    }
    if (rankBtn) {
        rankBtn->onClick.RemoveAllListeners();
        rankBtn->onClick.AddListener([self] {
            if (self) self->onRankBtnClick().Forget();
        });
    }
}

void LevelClearUI::OnEnable() {
    Time::setTargetFrameRate(60);
    checkOpenRank = true;
    DifficultDynamicUI::OnEnable();
    AudioMng::Instance().PlaySound("Victory", 0.02f);
}

void LevelClearUI::OnDisable() { DifficultDynamicUI::OnDisable(); }

void LevelClearUI::RegisterEventMessage() {
    auto& bus = YarvEventManager::Instance();
    YarvEventHandle h(this, &LevelClearUI::OnStatusChange);
    // Removing the same handle before adding it keeps a repeated registration from delivering each
    // status change twice.
    bus.UnRegisterEventMessage(YarvEventName::StatusChange, h);
    bus.RegisterEventMessage(YarvEventName::StatusChange, h);
}

void LevelClearUI::UnRegisterEventMessage() {
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::StatusChange,
                                                        YarvEventHandle(this, &LevelClearUI::OnStatusChange));
}

void LevelClearUI::Init(BaseEventParams* data) {
    DifficultDynamicUI::Init(data);
    UpdateDifficultElements(GameCtrl::Instance().PlayingLevel);
    initView();
}

void LevelClearUI::initView() {
    const GameCtrl& ctrl = GameCtrl::Instance();
    for (Text* t : titleTexts)
        if (t) t->setText(LevelTitle(ctrl.PlayingLevel));
    std::string left = TimerLogic::formatCountdown(TimerLogic().getGameLeftTime());
    for (Text* t : leftTimeTexts)
        if (t) t->setText(left);
    // Star i shows while i is below currentStar: with 2, indexes 0 and 1 are on and index 2 is
    // off.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < ctrl.currentStar);
    if (rankWidget && LevelFlowServices::UpdateRankText) LevelFlowServices::UpdateRankText(rankWidget);
    checkOpenRankPageUI();
    if (winContinuityGO) winContinuityGO->SetActive(showWinContinuity());
}

bool LevelClearUI::checkUnlockShowRank() { return LevelFlowServices::LeagueButtonShown(); }

bool LevelClearUI::showWinContinuity() {
    // Strictly greater: with an unlock level of 10, a player at 10 sees no bar and one at 11 does.
    return GameConfig::WinContinuity::UnlockLevel < DataMng::Instance().PlayerData->Level;
}

void LevelClearUI::OnStatusChange(BaseEventParams*) {
    // During the one-second wait in closeUI the flag is already off, so a status change no longer
    // shows or hides the league button.
    if (checkOpenRank) checkOpenRankPageUI();
}

void LevelClearUI::checkOpenRankPageUI() {
    if (rankBtn) rankBtn->gameObject()->SetActive(checkUnlockShowRank());
}

void LevelClearUI::onCloseBtnClick() {
    if (!canClick) return;
    checkOpenRank = false;
    canClick = false;
    // The callback is moved out and the member emptied before the call, so it runs at most once
    // and a callback stored during the call is not wiped. The explicit null is needed because a
    // moved-from std::function is left in an unspecified state.
    if (auto action = std::move(closeAction)) {
        closeAction = nullptr;
        action();
    }
    Time::setTargetFrameRate(30);
    Close().Forget();
}

Task<void> LevelClearUI::onContinueBtnClick() {
    if (!canClick) co_return;
    checkOpenRank = false;
    co_await closeUI();
}

Task<void> LevelClearUI::closeUI() {
    // Blocks the buttons before the wait below; a second click on continue would otherwise start
    // another closeUI.
    canClick = false;
    Ref<LevelClearUI> self(this);
    if (checkUnlockShowRank()) co_await AsyncHelp::Delay(1.0f);
    // The screen can be destroyed during the wait, so no member may be touched before this test.
    if (!self) co_return;
    if (auto action = std::move(continueAction)) {
        continueAction = nullptr;
        action();
    }
    Time::setTargetFrameRate(30);
    Close().Forget();
}

Task<void> LevelClearUI::onRankBtnClick() {
    // Unlike the other two buttons this one leaves canClick set, so the screen stays usable behind
    // the league page.
    if (!canClick || !checkOpenRank || !LevelFlowServices::OpenRankGameUI) co_return;
    // The page may outlive this screen, so its callback captures the badge instead of the screen
    // and tests it when the page closes.
    Ref<GameObject> badge(rankWidget);
    LevelFlowServices::OpenRankGameUI([badge] {
        if (badge && LevelFlowServices::UpdateRankText) LevelFlowServices::UpdateRankText(badge.get());
    });
}

void LevelClearUI::Update() {
    if (!AppConfig::IsDebug() || !Input::GetKeyUp(KeyCode::Q)) return;
    WinContinuityChangedEventParams change;
    // Repeated presses step 0 to 1, 1 to 2, 2 to 3, then 3 back to 0.
    change.from = idx;
    change.to = idx >= 3 ? 0 : idx + 1;
    idx = change.to;
    if (auto logic = LogicMng::Live(&LogicMng::WinContinuityLogic)) logic->SetChangedEventParams(change);
    ReplayWinContinuity().Forget();
}

Task<void> LevelClearUI::ReplayWinContinuity() {
    if (!winContinuityGO) co_return;
    Ref<GameObject> bar(winContinuityGO);
    bar->SetActive(false);
    // The bar stays off until the next frame; it may be gone by then, hence the second test.
    co_await NextFrame();
    if (bar) bar->SetActive(true);
}

void LevelClearUI::AddBadgeArt(DifficultDynamicUI& ui, std::vector<Text*>& titles, GameObject* panel, float height,
                               float titleY) {
    struct Variant {
        const char* badge;
        Color bg;
    };
    for (Variant v : {Variant{"Normal", {0.22f, 0.29f, 0.42f, 1}}, Variant{"Hard", {0.46f, 0.20f, 0.24f, 1}},
                      Variant{"Extreme", {0.34f, 0.16f, 0.46f, 1}}}) {
        Image* bg = ScreenTemplate::AddImage(panel, std::string("Bg") + v.badge, {0, 0}, {900, height});
        bg->setColor(v.bg);
        bg->setRaycastTarget(false);
        ui.bgArr.push_back(bg->gameObject());
    }
    // Both loops use the order Normal, Hard, Extreme, so equal indexes in bgArr and titleArr
    // belong to the same variant. Each title also goes into titles, which lets initView write the
    // level to all three without knowing which one shows.
    for (const char* badge : {"Normal", "Hard", "Extreme"}) {
        Text* title = ScreenTemplate::AddText(panel, std::string("Title") + badge, "Level", {0, titleY}, {800, 100});
        titles.push_back(title);
        ui.titleArr.push_back(title->gameObject());
    }
}

void LevelClearUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::LevelClearUI), [] {
        ScreenTemplate t(UIName::LevelClearUI);
        t.AddAnimator(0.3f, 0.2f);
        auto* ui = t.root->AddComponent<LevelClearUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        GameObject* panel = t.Panel("Panel", 900, 1300);
        panel->GetComponent<Image>()->setColor({0.22f, 0.29f, 0.42f, 1});
        AddBadgeArt(*ui, ui->titleTexts, panel, 1300, 560);
        GameObject* starRow = ScreenTemplate::AddObject(panel, "Stars", {0, 330}, {700, 220});
        for (int i = 0; i < 3; ++i) {
            // x runs -220, 0, 220, and the middle star sits 30 higher.
            Image* star = ScreenTemplate::AddImage(starRow, "Star" + std::to_string(i),
                                                   {-220.0f + 220.0f * static_cast<float>(i), i == 1 ? 30.0f : 0.0f},
                                                   {180, 180});
            star->setColor({1, 0.84f, 0.2f, 1});
            ui->stars.push_back(star->gameObject());
        }
        ScreenTemplate::AddText(panel, "TimeLabel", "Time left", {0, 140}, {600, 70});
        ui->leftTimeTexts.push_back(ScreenTemplate::AddText(panel, "LeftTime", "0:00", {0, 60}, {600, 90}));
        ui->rankBtn = ScreenTemplate::AddButton(panel, "RankBtn", {330, 330}, {150, 150});
        // A child of the league button, so hiding the button hides the badge too.
        ui->rankWidget = ScreenTemplate::AddObject(ui->rankBtn->gameObject(), "RankWidget", {0, 0}, {150, 150});
        ScreenTemplate::AddText(ui->rankWidget, "RankText", "", {0, -60}, {150, 50});
        ui->winContinuityGO = SteakBottomWidget::Build(panel, "WinContinuity", 800)->gameObject();
        static_cast<RectTransform*>(ui->winContinuityGO->transform())->setAnchoredPosition({0, -200});
        ui->nextBtn = ScreenTemplate::AddButton(panel, "NextBtn", {0, -480}, {420, 130});
        ui->nextBtn->gameObject()->GetComponent<Image>()->setColor({0.30f, 0.69f, 0.31f, 1});
        ScreenTemplate::AddText(ui->nextBtn->gameObject(), "Label", "Continue", {0, 0}, {420, 130});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {400, 610}, {90, 90});
        ui->closeBtn->gameObject()->GetComponent<Image>()->setColor({0.86f, 0.33f, 0.30f, 1});
        ScreenTemplate::AddText(ui->closeBtn->gameObject(), "Label", "X", {0, 0}, {90, 90});
        return t.root;
    });
}
