// MainUI: the home screen's opening, its pages and tabs, the league badge and the after-open chain.
#include "home/MainUI.h"

#include <cmath>
#include <exception>
#include <string>

#include "core/event/YarvEventManager.h"
#include "core/track/ShopTrackEvents.h"
#include "core/util/AudioMng.h"
#include "core/util/DisplayUtil.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "home/CheckPopupLogic.h"
#include "home/HomeServices.h"
#include "home/MainPage.h"
#include "home/RewardLayoutManager.h"
#include "home/MainUILogic.h"
#include "home/UpdateAppRewardLogic.h"
#include "levels/WinContinuityLogic.h"
#include "play/guide/GuideLogic.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Drives the home screen from opening to closing. Init wires the buttons, the paged panel and the
// tabs, blocks taps, and starts AfterOpen, which runs RunChain and restores input if a step
// throws. The chain shows its popups one after another and pauses on the shared flags
// isReadyToRankResult and isReadyToPopLogic, which the check methods set. A tab tap goes through
// selectPage to the panel, and the panel's report comes back through pageChanged, which alone
// moves currentIndex after Init. Two league events keep the countdown on the league tab current.
constexpr int StatusNone = 0;
constexpr int StatusGo = 2;
constexpr int StatusResult = 3;

bool HomeOnTop() { return UIHelp::IsTop(UIName::MainUI); }

// False as well when the guide logic is not live, so callers need no null check of their own.
bool RankGuideRunning() {
    auto guide = LogicMng::Live(&LogicMng::GuideLogic);
    return guide && guide->isGuidingByGuideType(GuideType::Rank);
}

} // namespace

void MainUI::Awake() {
    BaseUI::Awake();
    // The league guide lifts the real league tab.
    GuideHomeTab::Attach(this);
}

void MainUI::OnDestroy() {
    GuideHomeTab::Detach(this);
    BaseUI::OnDestroy();
}

void MainUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    HomeServices::Get().InitActivityInfo();
    if (auto logic = LogicMng::Live(&LogicMng::MainUILogic)) logic->MainUI = this;
    // Taps stay blocked while the chain runs its first steps; a later step or ReleaseAfterFailure
    // lets them through again.
    setBlocksRaycasts(false);
    // The callbacks below can be called after the screen is gone, so each holds this reference and
    // tests it before use.
    Engine::Ref<MainUI> self(this);
    UIHelp::SetOnClick(settingBtn, [self] {
        if (self) self->OnSettingBtnClick();
    });
    // No page has index -1, so the first page reported to pageChanged always counts as a change.
    currentIndex = -1;
    if (pagesPanel) {
        pagesPanel->initView();
        // Set before the first page is chosen, so that a change reported during setPageByIndex(1)
        // is not missed.
        pagesPanel->OnPageChanged = [self](int index) {
            if (self) self->pageChanged(index);
        };
        pagesPanel->setPageByIndex(1);
    }
    if (toggleGroup) toggleGroup->selectAction = [self](int index) {
        if (self) self->selectPage(index);
    };
    if (mainPage) mainPage->startGame = [self] {
        if (self) self->CloseUI();
    };
    if (shopPage) HomeServices::Get().RefreshShopPage();
    auto& player = *DataMng::Instance().PlayerData;
    if (lifeText) lifeText->setText(std::to_string(player.getCurrentLife()));
    if (cashText) cashText->setText(std::to_string(player.Cash));
    for (auto* node : {itemGot, itemGotCount, itemGotHitEffect})
        if (node) node->SetActive(false);
    // The reward presentation flies what it collects to the play button, the life icon and the coins.
    if (RewardLayoutManager* layout = RewardLayoutManager::instance) {
        auto at = [](Engine::GameObject* node) { return node ? node->transform() : nullptr; };
        layout->initCollector(mainPage && mainPage->playBtn ? mainPage->playBtn->gameObject()->transform() : nullptr,
                              at(lifeIcon), at(cashBar), at(itemGotHitEffect));
        if (mainPage) layout->initCollectorAnim(mainPage->levelAnim);
    }
    setCountdownText();
    // Must be set before the chain starts, because the chain's last wait reads it.
    isReadyToPopLogic = true;
    // Zero is no valid rank, so this takes the rank from the league service.
    setRankText(0);
    AfterOpen().Forget();
}

// Nobody awaits this task, so a failure has to be caught and logged here. The screen may have been
// destroyed while the chain was suspended, hence the test before the release.
Engine::Task<void> MainUI::AfterOpen() {
    Engine::Ref<MainUI> self(this);
    try {
        co_await RunChain();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("MainUI AfterOpen failed: ") + e.what());
        if (self) self->ReleaseAfterFailure();
    }
}

// The steps after the failed one do not run for this opening, so the input they would have given
// back is restored here.
void MainUI::ReleaseAfterFailure() {
    setBlocksRaycasts(true);
    if (mainPage) mainPage->SetCanClick(true);
    SetCanClick(true);
    isReadyToRankResult = true;
    isReadyToPopLogic = true;
}

// The order matters: app update reward, page animation, ordered popups, win streak, tracking,
// league guide, league result. The screen can be destroyed during any wait, so members may be
// touched after a co_await only once self has been tested.
Engine::Task<void> MainUI::RunChain() {
    Engine::Ref<MainUI> self(this);
    if (auto probe = chainProbe) probe();
    auto homeOnTop = [] { return HomeOnTop(); };
    auto update = LogicMng::Live(&LogicMng::UpdateAppRewardLogic);
    // Home is on top again only when the reward screen has closed, which keeps the next steps from
    // opening over it.
    if (update && update->ShowIfNeeded()) co_await Engine::WaitUntil(homeOnTop);
    if (!self) co_return;
    if (mainPage) co_await mainPage->PlayAnim();
    if (!self) co_return;
    bool hasPop = false;
    if (auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic)) hasPop = co_await popups->PopUpIfNeeded(CheckPopUpkCondition::MainOrder);
    if (!self) co_return;
    auto streak = LogicMng::Live(&LogicMng::WinContinuityLogic);
    if (streak && streak->IsNeedPopUp()) {
        UIHelp::Open(UIName::WinContinuityInfoUI);
        streak->SetPoped();
    }
    // Cleared before the tracking step, which may set it again at once; clearing it later would
    // lose that signal and hold the chain.
    isReadyToRankResult = false;
    co_await Engine::WaitUntil(homeOnTop);
    if (!self) co_return;
    // After a popup the tracking step is skipped for this opening. Without one, checkPopTracking
    // decides when taps return and when the flag is set.
    if (hasPop) {
        setBlocksRaycasts(true);
        isReadyToRankResult = true;
    } else {
        checkPopTracking();
    }
    // Also true when the screen is gone, so the wait ends and the test after it can leave the
    // chain.
    auto rankReady = [self] { return !self || self->isReadyToRankResult; };
    co_await Engine::WaitUntil(rankReady);
    if (!self) co_return;
    checkRankReward();
    auto popReady = [self] { return !self || self->isReadyToPopLogic; };
    co_await Engine::WaitUntil(popReady);
    if (!self) co_return;
    checkPopRankResult();
}

void MainUI::setBlocksRaycasts(bool on) {
    if (canvasGroup) canvasGroup->blocksRaycasts = on;
}

bool MainUI::BlocksRaycasts() const { return canvasGroup && canvasGroup->blocksRaycasts; }

// Narrower than setBlocksRaycasts: the play button is not touched. The settings button stays
// enabled too, but its handler reads canClick.
void MainUI::SetCanClick(bool v) {
    canClick = v;
    if (toggleGroup)
        for (auto& tab : toggleGroup->toggleList)
            if (tab) tab->canClick = v;
    if (pagesPanel && pagesPanel->pageView)
        if (auto* scroll = pagesPanel->pageView->scrollRect.get()) scroll->setEnabled(v);
    if (cashBarAddBtn) cashBarAddBtn->setInteractable(v);
    if (lifeAddBtn) lifeAddBtn->setInteractable(v);
}

// Only asks the panel to move. The tab highlight and currentIndex follow when the panel reports
// the page to pageChanged.
void MainUI::selectPage(int index) {
    if (pagesPanel) pagesPanel->movePageByIndex(index);
    AudioMng::Instance().PlaySound("tab_btn", 0.02f);
    if (index == 2 && RankGuideRunning())
        Orvane::EventManager::YarvEventManager::Instance().SendEventMessage("GuideLevelStartUIClickItem");
}

// The tab is set before the comparison, so a repeated report still corrects the highlight, while
// the early return keeps it from recording a second shop opening.
void MainUI::pageChanged(int index) {
    if (toggleGroup) toggleGroup->setSelectToggle(index, false);
    if (index == currentIndex) return;
    currentIndex = index;
    initChangePages(index);
}

// Page 2 gives the league page focus; pages 0 and 1 take it away, and page 0 also records the shop
// opening before showing the shop. The tracking record depends on which shop list is in use.
void MainUI::initChangePages(int index) {
    auto& services = HomeServices::Get();
    if (index == 2) {
        services.SetRankPageFocus(true);
        return;
    }
    services.SetRankPageFocus(false);
    if (index != 0) return;
    if (services.ShopListType() == 1) {
        OpenShopUITrackEvent record;
        record.From = OpenShopUIFrom::MainButton;
        record.Trigger();
    } else {
        OpenSimpleShopUITrackEvent record;
        record.From = OpenShopUIFrom::MainButton;
        record.Trigger();
    }
    services.ShowShopPage();
}

// A rank below 1 means "ask the service". With a service rank of 7 and a league status other than
// none, setRankText(0) stores 7 and shows "7"; with no league, or a rank still below 1, both texts
// become empty.
void MainUI::setRankText(int rank) {
    auto& services = HomeServices::Get();
    if (rank < 1) rank = services.LeagueRank();
    showLastRank = rank;
    const std::string text =
        services.LeagueStatus() != StatusNone && showLastRank >= 1 ? std::to_string(showLastRank) : std::string();
    if (rankText) rankText->setText(text);
    if (rankTextUnselected) rankTextUnselected->setText(text);
}

void MainUI::setCountdownText() {
    if (!rankCountdownText) return;
    auto& services = HomeServices::Get();
    const int status = services.LeagueStatus();
    // The text's direct parent is the ribbon box, so the whole ribbon disappears when there is no
    // league.
    if (auto* box = rankCountdownText->transform()->parent()) box->gameObject()->SetActive(status != StatusNone);
    if (status == StatusResult) {
        rankCountdownText->setText("FINISHED");
        rankCountdownText->setColor(finishColor);
    } else if (status == StatusGo) {
        rankCountdownText->setText(
            DisplayUtil::GetSecondsToSting(static_cast<int>(std::lround(services.LeagueLeftSeconds()))));
        rankCountdownText->setColor(countdownColor);
    }
}

void MainUI::OnTimerUpdate(BaseEventParams*) {
    if (HomeServices::Get().LeagueStatus() == StatusGo) setCountdownText();
}

void MainUI::OnStatusChange(BaseEventParams*) {
    const int status = HomeServices::Get().LeagueStatus();
    // Shows zero for the moment; the ribbon, the colour and the real time come with the next timer
    // update.
    if (status == StatusGo && rankCountdownText) rankCountdownText->setText(DisplayUtil::GetSecondsToSting(0));
    else if (status == StatusResult) setCountdownText();
}

// Unregistering first makes a repeated call harmless, as each handler would otherwise be
// registered twice.
void MainUI::RegisterEventMessage() {
    UnRegisterEventMessage();
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    bus.RegisterEventMessage("StatusTimerUpdate", Orvane::EventManager::YarvEventHandle(this, &MainUI::OnTimerUpdate));
    bus.RegisterEventMessage("StatusChange", Orvane::EventManager::YarvEventHandle(this, &MainUI::OnStatusChange));
}

void MainUI::UnRegisterEventMessage() {
    auto& bus = Orvane::EventManager::YarvEventManager::Instance();
    bus.UnRegisterEventMessage("StatusTimerUpdate", Orvane::EventManager::YarvEventHandle(this, &MainUI::OnTimerUpdate));
    bus.UnRegisterEventMessage("StatusChange", Orvane::EventManager::YarvEventHandle(this, &MainUI::OnStatusChange));
}

// When the prompt opens, taps return at once but isReadyToRankResult stays false, so the chain
// keeps waiting until it is set. Otherwise the reward check takes over.
void MainUI::checkPopTracking() {
    setBlocksRaycasts(false);
    if (HomeServices::Get().CheckPopAllowTracking() && mainPage) {
        mainPage->onTrackingClick();
        setBlocksRaycasts(true);
    } else {
        checkPopTrackingReward();
    }
}

void MainUI::checkPopTrackingReward() {
    setBlocksRaycasts(false);
    if (HomeServices::Get().CheckPopAllowTrackingReward() && mainPage) {
        mainPage->showTrackReward();
    } else {
        // Nothing to show: taps return and the chain may go on to the league steps.
        setBlocksRaycasts(true);
        isReadyToRankResult = true;
    }
}

// Runs before checkPopRankResult, so a guide restarted here is already seen by RankGuideRunning
// there. The flag is set whether or not a guide starts.
void MainUI::checkRankReward() {
    auto rank = DataMng::Instance().RankData;
    if (DataMng::Instance().PlayerData->Level == 15 && rank && rank->IsFirstStart)
        if (auto guide = LogicMng::Live(&LogicMng::GuideLogic)) guide->restartGuideByType(GuideType::Rank);
    isReadyToPopLogic = true;
}

void MainUI::checkPopRankResult() {
    auto& services = HomeServices::Get();
    // Goes on only for a finished league whose result has not yet been marked as shown.
    if (services.LeagueStatus() != StatusResult || services.IsPopResult()) return;
    // Saved before the guide check, so that a running guide swallows this one chance.
    services.SetPopResult();
    if (!RankGuideRunning()) services.OpenRankResult();
}

void MainUI::OnSettingBtnClick() {
    if (canClick) UIHelp::Open(UIName::SettingUI);
}

void MainUI::CloseUI() { Close().Forget(); }
