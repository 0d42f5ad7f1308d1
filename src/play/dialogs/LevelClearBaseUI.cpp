// The clear screens' shared view, buttons, league button, continue and close paths, and template parts.
#include "play/dialogs/LevelClearBaseUI.h"

#include <string>

#include "core/event/YarvEventManager.h"
#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/ILevelFlow.h"
#include "play/dialogs/SteakBottomWidget.h"
#include "shell/GameConfig.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"

using namespace Engine;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

// Shows a won level's titles and stars and leads the player out of the clear screen. Init updates
// the badge art and then calls the subclass's initView, which calls back into ShowWonLevel and
// ShowLeagueAndStreak. Both the close and the continue path run OnLeave, lock canClick and end in
// EndWith, which runs one stored action, lowers the frame rate and closes the screen.
// checkOpenRank lets the league button and status events through from OnEnable until a button
// starts the leaving. The static Add functions build the parts that the subclasses' templates
// share.
void LevelClearBaseUI::Awake() {
    DifficultDynamicUI::Awake();
    addListeners();
}

// `press` is a plain function pointer, so only lambdas without captures fit, and the screen
// reaches them as the argument once the Ref has been checked. A null button is skipped, so a
// template may leave one out.
void LevelClearBaseUI::Bind(Button* button, void (*press)(LevelClearBaseUI&)) {
    if (!button) return;
    Ref<LevelClearBaseUI> self(this);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, press] {
        if (self) press(*self);
    });
}

void LevelClearBaseUI::addListeners() {
    Bind(closeBtn, [](LevelClearBaseUI& ui) { ui.onCloseBtnClick(); });
    Bind(nextBtn, [](LevelClearBaseUI& ui) { ui.onContinueBtnClick().Forget(); });
    Bind(rankBtn, [](LevelClearBaseUI& ui) { ui.onRankBtnClick().Forget(); });
}

void LevelClearBaseUI::OnEnable() {
    Time::setTargetFrameRate(60);
    checkOpenRank = true;
    DifficultDynamicUI::OnEnable();
    AudioMng::Instance().PlaySound("Victory", 0.02f);
}

void LevelClearBaseUI::RegisterEventMessage() {
    auto& bus = YarvEventManager::Instance();
    YarvEventHandle h(this, &LevelClearBaseUI::OnStatusChange);
    // Removing before adding keeps a repeated call from leaving two subscriptions. It relies on a
    // freshly built handle for the same object and method matching the earlier one, as
    // UnRegisterEventMessage does too.
    bus.UnRegisterEventMessage(YarvEventName::StatusChange, h);
    bus.RegisterEventMessage(YarvEventName::StatusChange, h);
}

void LevelClearBaseUI::UnRegisterEventMessage() {
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::StatusChange,
                                                        YarvEventHandle(this, &LevelClearBaseUI::OnStatusChange));
}

void LevelClearBaseUI::Init(BaseEventParams* data) {
    DifficultDynamicUI::Init(data);
    // The badge art is chosen from the level just played, before initView fills in the texts.
    UpdateDifficultElements(GameCtrl::Instance().PlayingLevel);
    initView();
}

void LevelClearBaseUI::ShowWonLevel() {
    const GameCtrl& ctrl = GameCtrl::Instance();
    const std::string title = "Level " + std::to_string(ctrl.PlayingLevel);
    for (Text* t : titleTexts)
        if (t) t->setText(title);
    // With currentStar 2 the pictures at index 0 and 1 show and the one at index 2 is hidden. The
    // cast keeps the comparison signed, so a count of 0 or below hides them all.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < ctrl.currentStar);
}

void LevelClearBaseUI::ShowLeagueAndStreak() {
    // No provider: the badge stays as built.
    if (auto flow = LevelFlow::Get(); rankWidget && flow) flow->UpdateRankText(rankWidget);
    checkOpenRankPageUI();
    if (winContinuityGO) winContinuityGO->SetActive(showWinContinuity());
}

bool LevelClearBaseUI::checkUnlockShowRank() { return LevelFlow::LeagueButtonShown(); }

bool LevelClearBaseUI::showWinContinuity() {
    // The comparison is strict because the player's level has already moved on after a win. With
    // an unlock level of 10, winning level 10 makes the player's level 11 and the bar shows, while
    // at level 10 it stays hidden.
    return GameConfig::WinContinuity::UnlockLevel < DataMng::Instance().PlayerData->Level;
}

void LevelClearBaseUI::OnStatusChange(BaseEventParams*) {
    // Once a button has started closing the screen, a late status change must not switch the
    // league button on or off during the close.
    if (checkOpenRank) checkOpenRankPageUI();
}

void LevelClearBaseUI::checkOpenRankPageUI() {
    if (rankBtn) rankBtn->gameObject()->SetActive(checkUnlockShowRank());
}

void LevelClearBaseUI::onCloseBtnClick() {
    if (!canClick) return;
    checkOpenRank = false;
    // Closed once: a second tap during the close animation must not call anything again.
    canClick = false;
    // OnLeave runs ahead of the stored action, so a subclass can stop its animation before the
    // game moves on.
    OnLeave();
    EndWith(closeAction);
}

// The action comes by reference so that the member itself is emptied, not a copy. An unset action
// is simply skipped and the screen still closes.
void LevelClearBaseUI::EndWith(std::function<void()>& action) {
    if (auto run = std::move(action)) {
        // A moved-from std::function has an unspecified state, so it is cleared explicitly. Doing
        // so before the call means the action finds the member empty, and a new action it might
        // store there is not wiped afterwards.
        action = nullptr;
        run();
    }
    // Undoes the 60 set in OnEnable.
    Time::setTargetFrameRate(30);
    Close().Forget();
}

Task<void> LevelClearBaseUI::onContinueBtnClick() {
    if (!canClick) co_return;
    checkOpenRank = false;
    OnLeave();
    // canClick is not cleared here because closeUI does it first thing, before its first wait, so
    // a second tap finds it false.
    co_await closeUI();
}

Task<void> LevelClearBaseUI::AwaitStarFlight() { co_return; }

// Also entered from the video path, where canClick is already false; that is why the flag is set
// here but not tested. The screen can be destroyed during either wait, so `self` is checked again
// after each one before a member is touched.
Task<void> LevelClearBaseUI::closeUI() {
    canClick = false;
    Ref<LevelClearBaseUI> self(this);
    co_await AwaitStarFlight();
    if (self && checkUnlockShowRank()) co_await AsyncHelp::Delay(1.0f);
    if (self) EndWith(continueAction);
}

Task<void> LevelClearBaseUI::onRankBtnClick() {
    // No provider: no league page to open.
    auto flow = LevelFlow::Get();
    if (!canClick || !checkOpenRank || !flow) co_return;
    // The callback holds the badge and not the screen, as the badge is what it redraws. An absent
    // rankWidget gives an empty Ref, and the callback then does nothing. It also asks for the
    // provider again, since that may be gone by the time it runs.
    Ref<GameObject> badge(rankWidget);
    flow->OpenRankGameUI([badge] {
        if (auto f = LevelFlow::Get(); badge && f) f->UpdateRankText(badge.get());
    });
}

// The two badge loops fill bgArr and titleArr in the same order, Normal, Hard, Extreme, so index 1
// is the Hard entry in both. A new badge has to be added at the same place in each.
GameObject* LevelClearBaseUI::AddPanel(LevelClearBaseUI& ui, ScreenTemplate& t, float height, float titleY,
                                      float starsY) {
    ui.hasBlock = true;
    ui.isDarkBlock = true;
    GameObject* panel = t.Panel("Panel", 900, height);
    panel->GetComponent<Image>()->setColor({0.22f, 0.29f, 0.42f, 1});
    struct Variant {
        const char* badge;
        Color bg;
    };
    for (Variant v : {Variant{"Normal", {0.22f, 0.29f, 0.42f, 1}}, Variant{"Hard", {0.46f, 0.20f, 0.24f, 1}},
                      Variant{"Extreme", {0.34f, 0.16f, 0.46f, 1}}}) {
        Image* bg = ScreenTemplate::AddImage(panel, std::string("Bg") + v.badge, {0, 0}, {900, height});
        bg->setColor(v.bg);
        // The backgrounds cover the whole panel and must not catch taps.
        bg->setRaycastTarget(false);
        ui.bgArr.push_back(bg->gameObject());
    }
    for (const char* badge : {"Normal", "Hard", "Extreme"}) {
        Text* title = ScreenTemplate::AddText(panel, std::string("Title") + badge, "Level", {0, titleY}, {800, 100});
        ui.titleTexts.push_back(title);
        ui.titleArr.push_back(title->gameObject());
    }
    GameObject* starRow = ScreenTemplate::AddObject(panel, "Stars", {0, starsY}, {700, 220});
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x -220, 0 and 220, with the middle one raised by 30. They are stored
        // left to right, the order in which ShowWonLevel fills them.
        Image* star = ScreenTemplate::AddImage(starRow, "Star" + std::to_string(i),
                                               {-220.0f + 220.0f * static_cast<float>(i), i == 1 ? 30.0f : 0.0f},
                                               {180, 180});
        // Without the sprite the image stays a plain shape, so it is tinted yellow to still read
        // as a star.
        if (!ScreenTemplate::SetSprite(star, "ui/star")) star->setColor({1, 0.84f, 0.2f, 1});
        ui.stars.push_back(star->gameObject());
    }
    return panel;
}

void LevelClearBaseUI::AddLeagueAndStreak(LevelClearBaseUI& ui, GameObject* panel, float starsY, float streakY) {
    // At the panel's right edge just under the star row, clear of the third star and of the texts
    // below it (they stand within 300 of the centre).
    ui.rankBtn = ScreenTemplate::AddButton(panel, "RankBtn", {375, starsY - 170}, {150, 150}, "ui/cup");
    // The badge is a child of the button, so hiding the button in checkOpenRankPageUI hides the
    // badge with it.
    ui.rankWidget = ScreenTemplate::AddObject(ui.rankBtn->gameObject(), "RankWidget", {0, 0}, {150, 150});
    ScreenTemplate::AddText(ui.rankWidget, "RankText", "", {0, -60}, {150, 50});
    ui.winContinuityGO = SteakBottomWidget::Build(panel, "WinContinuity", 800)->gameObject();
    // Build is given no position, so the strip is moved to its height afterwards.
    static_cast<RectTransform*>(ui.winContinuityGO->transform())->setAnchoredPosition({0, streakY});
}

void LevelClearBaseUI::AddNextAndClose(LevelClearBaseUI& ui, GameObject* panel, Vector2 nextAt, Vector2 nextSize,
                                       Vector2 closeAt) {
    ui.nextBtn = ScreenTemplate::AddButton(panel, "NextBtn", nextAt, nextSize);
    ui.nextBtn->gameObject()->GetComponent<Image>()->setColor({0.30f, 0.69f, 0.31f, 1});
    ScreenTemplate::AddText(ui.nextBtn->gameObject(), "Label", "Continue", {0, 0}, nextSize);
    ui.closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", closeAt, {90, 90});
    ui.closeBtn->gameObject()->GetComponent<Image>()->setColor({0.86f, 0.33f, 0.30f, 1});
    ScreenTemplate::AddText(ui.closeBtn->gameObject(), "Label", "X", {0, 0}, {90, 90});
}
