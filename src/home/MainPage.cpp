// MainPage: the page's refresh, its gain animation after a level, and its buttons.
#include "home/MainPage.h"
#include "home/LifeWidget.h"

#include <algorithm>
#include <memory>
#include <string>

#include "board/HintLogic.h"
#include "core/flow/AsyncHelp.h"
#include "core/track/ShopTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/tween/TweenShortcuts.h"
#include "core/util/AudioMng.h"
#include "data/records/DataMng.h"
#include "data/records/ItemType.h"
#include "data/tables/GameTable.h"
#include "data/tables/StarChestTable.h"
#include "engine/Debug.h"
#include "home/ChestWidgets.h"
#include "home/HomeChestBars.h"
#include "home/HomeServices.h"
#include "home/IHomePromotion.h"
#include "home/LifeWidget.h"
#include "home/MainUI.h"
#include "home/MainUILogic.h"
#include "levels/ToyAssetsLoader.h"
#include "levels/WinContinuityLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/guide/GuideLogic.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIUtil2.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// Runs the home page: each showing binds the buttons and redraws the page from the player's data.
// After a level, PlayAnim locks the taps, plays the pass flight, moves the chest bars from the old
// to the target values held in MainUILogic, and unlocks. A tap on play passes the life check, then
// the choice between dialog and direct start, and ends in onStartGameAction. As the page can
// vanish during a wait, PlayAnim and PassFlight test a Ref to it before they go on.
MainUI* LiveHome() {
    auto logic = LogicMng::Live(&LogicMng::MainUILogic);
    return logic ? logic->MainUI.get() : nullptr;
}

bool HomeOnTop() { return UIHelp::IsTop(UIName::MainUI); }

// A missing animator or state is skipped silently, so callers can pass optional parts unchecked.
void PlayFromStart(Engine::Animator* animator, const char* state) {
    if (animator && animator->HasState(state)) animator->Play(state, -1, 0);
}

} // namespace

void MainPage::OnEnable() {
    Engine::Ref<MainPage> self(this);
    auto bind = [self](Engine::Button* button, void (MainPage::*handler)()) {
        UIHelp::SetOnClick(button, [self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(playBtn, &MainPage::onPlayBtnClick);
    bind(winPlayBtn, &MainPage::onPlayBtnClick);
    bind(piggyBtn, &MainPage::onPiggyBtnClick);
    bind(trackingBtn, &MainPage::onTrackingClick);
    bind(chapterChestBtn, &MainPage::onChapterChestBtnClick);
    bind(starChestBtn, &MainPage::onStarChestBtnClick);
    // Bound apart from the others because its handler returns a task, which does not fit the void
    // handler type that bind takes.
    UIHelp::SetOnClick(noAdBtn, [self] {
        if (self) self->onNoAdBtnClick().Forget();
    });
    initView();
    ShowBlockAd();
    PlayFromStart(passCollectAnim, "idle");
}

// Only a page that registered has a listener to remove. The event name, object and method must
// stay the same as in ShowBlockAd, or the listener would outlive the showing.
void MainPage::OnDisable() {
    if (!isRegisterCrossPromotionUpdateServerInfoFinished) return;
    isRegisterCrossPromotionUpdateServerInfoFinished = false;
    Orvane::Track::TrackEventMng::Instance().RemoveEventListener(
        "CrossPromotionUpdateServerInfoFinished",
        Orvane::Track::TrackEventListener(this, &MainPage::OnCrossPromotionUpdateServerInfoFinished));
}

void MainPage::initView() {
    const auto& player = *DataMng::Instance().PlayerData;
    if (levelText) levelText->setText(std::to_string(player.Level));
    if (auto logic = LogicMng::Live(&LogicMng::MainUILogic)) {
        // A chest is set up here only when no gain is pending. At 12 of 15 stars init is skipped,
        // so that PlayAnim can still move the bar from 12 to 15.
        if (chapterChest && logic->levChestCurLevel == logic->levChestTargetLevel) chapterChest->init();
        if (starChest && logic->starChestCurStars == logic->starChestTargetStars) starChest->init();
    } else {
        if (chapterChest) chapterChest->init();
        if (starChest) starChest->init();
    }
    // The home screen is not yet among the open screens here: the page names its own button.
    HomeServices::Get().RefreshTrackingWidget(trackingWidget);
    refreshPiggy();
    refreshNoAdBtn();
    if (offerWidget) offerWidget->SetActive(HomeServices::Get().IsInOffer());
    initPlayBtn();
}

void MainPage::initPlayBtn() {
    const int streak = WinContinuityLogic::CurWinContinuityLevel();
    const bool crowned = streak >= 1;
    if (winPlayBtn) winPlayBtn->gameObject()->SetActive(crowned);
    // The plain button also stays when there is a streak but no crowned button, so the page always
    // keeps a way to play.
    if (playBtn) playBtn->gameObject()->SetActive(!crowned || !winPlayBtn);
    // Streaks 1 to 3 pick the crown at the same index, so a streak of 2 takes winCrowns[2]. From 4
    // on the index would leave the array, and the crown keeps the sprite it has; an empty slot
    // does the same.
    if (crowned && winPlayBtnCrown && streak < static_cast<int>(winCrowns.size()) && winCrowns[static_cast<size_t>(streak)])
        winPlayBtnCrown->setSprite(winCrowns[static_cast<size_t>(streak)]);
    PlayFromStart(levelAnim, "playButton");
}

void MainPage::refreshPiggy() {
    if (!piggyBtn) return;
    auto& player = *DataMng::Instance().PlayerData;
    // The level must be above the limit, not at it: with a limit of 10 the button first shows at
    // level 11.
    const bool show =
        !player.hasGotPiggyBank && GameConfig::HasPiggyBank() && player.Level > GameConfig::piggyBankLevelLimit;
    piggyBtn->gameObject()->SetActive(show);
    if (!show) return;
    // Must come before the animation choice below, which reads IsBankCashFull.
    player.syncBankCashIsFull();
    if (piggyCashText) piggyCashText->setText(std::to_string(player.BankCash));
    PlayFromStart(piggyAnim, player.IsBankCashFull ? "mainpageFullpig" : "mainPageNormalPig");
}

void MainPage::refreshNoAdBtn() {
    if (!noAdBtn) return;
    auto& services = HomeServices::Get();
    // With no shop row for the product there is nothing to buy.
    noAdBtn->gameObject()->SetActive(services.ShowRemoveAdWidget() &&
                                     services.ShopRowName(std::string(GameConfig::NoAdName)).has_value());
}

void MainPage::ShowBlockAd() {
    if (DataMng::Instance().PlayerData->Level < GameConfig::CrossPromotion::MainBlockStartLevel()) return;
    Engine::Debug::Log("CrossPromotion ShowBlockAd 1");
    isRegisterCrossPromotionUpdateServerInfoFinished = false;
    auto provider = HomePromotion::Get();
    // A successful load ends here. When the load returns false, the page listens for the server
    // info instead, and that event runs ShowBlockAd again for another try.
    if (!BlockAdWidget || !provider || provider->LoadMainUIAd(BlockAdWidget)) return;
    Engine::Debug::Log("CrossPromotion ShowBlockAd 2");
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        "CrossPromotionUpdateServerInfoFinished",
        Orvane::Track::TrackEventListener(this, &MainPage::OnCrossPromotionUpdateServerInfoFinished),
        Orvane::Track::TrackEventMng::Priority::Low);
    isRegisterCrossPromotionUpdateServerInfoFinished = true;
}

void MainPage::OnCrossPromotionUpdateServerInfoFinished(const Orvane::Track::TrackEvent&) { ShowBlockAd(); }

// Passes the lock on to the offer and versus widgets, which keep their own state. Code that writes
// canClick directly locks the page's handlers alone.
void MainPage::SetCanClick(bool v) {
    canClick = v;
    HomeServices::Get().SetOfferWidgetCanClick(v);
    HomeServices::Get().SetPKWidgetCanClick(v);
}

Engine::Task<void> MainPage::PlayAnim() {
    Engine::Ref<MainPage> self(this);
    SetCanClick(false);
    if (auto* home = LiveHome()) home->SetCanClick(false);
    try {
        if (auto probe = animProbe) probe();
        co_await goldenPassAnim();
        co_await Engine::WaitForSeconds(0.1);
    } catch (...) {
        // A failing step gives the taps back before the exception travels on; otherwise the home
        // screen would stay locked.
        if (self) self->SetCanClick(true);
        if (auto* home = LiveHome()) home->SetCanClick(true);
        throw;
    }
    if (!self) co_return;
    auto logic = LogicMng::Live(&LogicMng::MainUILogic);
    const auto& player = *DataMng::Instance().PlayerData;
    bool filling = false;
    if (logic && starChest && logic->starChestCurStars < logic->starChestTargetStars) {
        co_await starChest->PlayCollect(logic->starChestCurStars, logic->starChestTargetStars);
        if (!self) co_return;
        // The collect part is awaited but the fill is not, so the star and level bars can fill
        // side by side; the wait further down joins them.
        starChest->PlayAnim(logic->starChestCurStars, logic->starChestTargetStars).Forget();
        // Marks the gain as played. With 12 of 15 and a StarCount of 15 the current value becomes
        // 15, so neither the test above nor initView sees a pending gain next time.
        logic->starChestCurStars = player.StarCount;
        filling = true;
    }
    if (logic && chapterChest && logic->levChestCurLevel < logic->levChestTargetLevel) {
        chapterChest->PlayAnim(logic->levChestCurLevel, logic->levChestTargetLevel).Forget();
        // Level is the one to play next, so the bar's value is one less: at Level 8 it becomes 7.
        logic->levChestCurLevel = player.Level - 1;
        filling = true;
    }
    if (filling) {
        // A chest counts as finished when it is absent, filled or not active. The last case
        // matters because a hidden bar might never report its fill as done, and the taps would
        // stay locked.
        auto done = [self] {
            return !self || ((!self->starChest || self->starChest->fillDone || !self->starChest->isActiveAndEnabled()) &&
                             (!self->chapterChest || self->chapterChest->fillDone ||
                              !self->chapterChest->isActiveAndEnabled()));
        };
        co_await Engine::WaitUntil(done);
        if (!self) co_return;
    }
    // The casts give both pointers the common base type, without which the braced list has no
    // single element type. A bar at 1 or more gets the full-chest state "mainbox", others
    // "boxidle".
    for (ChestBarWidget* chest : {static_cast<ChestBarWidget*>(chapterChest), static_cast<ChestBarWidget*>(starChest)})
        if (chest) PlayFromStart(chest->anim.get(), chest->progress >= 1 ? "mainbox" : "boxidle");
    SetCanClick(true);
    if (auto* home = LiveHome()) home->SetCanClick(true);
}

Engine::Task<void> MainPage::goldenPassAnim() {
    auto& services = HomeServices::Get();
    if (!goldenPassWidget || !services.PassIsGo()) co_return;
    Engine::Ref<MainPage> self(this);
    // Named first: gcc 12 destroys the captures of a lambda written inside co_await twice.
    auto flight = [self](int count) -> Engine::Task<void> {
        if (self) co_await self->PassFlight(count);
    };
    co_await services.PassCollectAnim(flight);
    // Whatever the pass step opened over the home screen has to be gone before PlayAnim goes on to
    // the chest bars.
    co_await Engine::WaitUntil(HomeOnTop);
}

Engine::Task<void> MainPage::PassFlight(int count) {
    Engine::Ref<MainPage> self(this);
    if (!collectItem || !passCollectTarget) co_return;
    if (passCollectCount) passCollectCount->setText(std::to_string(count));
    collectItem->gameObject()->SetActive(true);
    // Without the loader or a sprite for the item, the toy flies with the picture it already has.
    if (auto* toys = ToyAssetsLoader::Instance())
        if (auto sprite = toys->GetSprite(HomeServices::Get().PassItemId())) collectItem->setSprite(sprite);
    PlayFromStart(passCollectAnim, "collect");
    co_await Engine::WaitForSeconds(0.6666667);
    // The parts are checked again after the wait, since the page or its objects may have gone
    // meanwhile.
    if (!self || !collectItem || !passCollectTarget) co_return;
    Engine::Transform* toy = collectItem->transform();
    const Engine::Vector3 origin = toy->position();
    const Engine::Vector3 target = passCollectTarget->position();
    // The bend point is scaled from the distance between the ends. From (0, 0) to (100, 200) with
    // the default (1.3, -0.8), x is 100 - 100 * 1.3 = -30 and y is 200 - 200 * 0.8 = 40, so the
    // toy first swings away from the target sideways. The curve passes through this point.
    const Engine::Vector3 middle{target.x + (origin.x - target.x) * passCollectBezierPoint.x,
                                 target.y + (target.y - origin.y) * passCollectBezierPoint.y, 0};
    // Shared with the tween's callback, which may still fire after this task has ended; a plain
    // local would be gone by then.
    auto moved = std::make_shared<bool>(false);
    Tweening::DOPath(toy, {origin, middle, target}, 1, Tweening::PathType::CatmullRom, 10)
        ->SetEase(Tweening::Ease::OutSine)
        ->OnComplete([moved] { *moved = true; });
    // Also ends when the page is gone, as the tween may then never complete.
    auto arrived = [moved, self] { return *moved || !self; };
    co_await Engine::WaitUntil(arrived);
    if (!self) co_return;
    collectItem->gameObject()->SetActive(false);
    // The toy goes back only after it is hidden, so the jump is not seen. Without the reset the
    // next flight would start at the target.
    toy->setPosition(origin);
    if (passCollectIconAnim && passCollectIconAnim->HasState("collect"))
        co_await AsyncHelp::PlayAnim(passCollectIconAnim, "collect", true);
}

void MainPage::PlayGoldenPassCollectItemAppear() { AudioMng::Instance().PlaySound("booster_appear", 0.02f); }

void MainPage::PlayGoldenPassCollectItemCollect() { AudioMng::Instance().PlaySound("booster_collect", 0.02f); }

void MainPage::onPlayBtnClick() {
    if (!canClick) return;
    PlayFromStart(levelAnim, "playButton");
    if (!DataMng::Instance().PlayerData->checkLife(1)) {
        // No close action is passed, so a refill does not start the level; the player taps play
        // again.
        LifeWidget::BuyLife(nullptr);
        return;
    }
    checkLevelStartUI();
}

void MainPage::checkLevelStartUI() {
    GameCtrl& ctrl = GameCtrl::Instance();
    const int level = DataMng::Instance().PlayerData->Level;
    // A booster tutorial of the dialog still due (one begun before a restart or a close, or the
    // storm one when its level is reached at home) needs the dialog, or it is never shown.
    auto guide = LogicMng::Live(&LogicMng::GuideLogic);
    const bool guideDue = guide && guide->checkHasLevelStartGuide();
    // The dialog is skipped only when all three reasons for it are missing. A hard level opens it
    // even while the add-time booster is locked.
    if (!HintLogic::isUnLock(static_cast<int>(ItemType::AddTime)) && !ctrl.IsLevelHardOrExtreme(level) && !guideDue) {
        onStartGameAction();
        return;
    }
    auto* ui = LevelStartUI::OpenForNextLevel();
    if (!ui) {
        // No dialog to choose boosters in: the level starts as it would without one.
        onStartGameAction();
        return;
    }
    Engine::Ref<MainPage> self(this);
    // The dialog's start comes back to the page, so both ways into a level share
    // onStartGameAction. The Ref covers a page that is gone by then.
    ui->startGame = [self] {
        if (self) self->onStartGameAction();
    };
    ui->closeAction = nullptr;
}

void MainPage::onStartGameAction() {
    // One start per showing: the page takes taps again when it shows next.
    canClick = false;
    // Called through a copy, because the hook closes the home screen and the field may go with the
    // page. Nothing after this line may use a member.
    if (auto action = startGame) action();
    GameCtrl::Instance().startPuzzle();
}

void MainPage::onChapterChestBtnClick() {
    if (!canClick) return;
    Engine::Debug::Log("<color=green>MainPage-->onChapterChestBtnClick</color>");
    HomeChestBars::LevelChestTap(chapterChest);
}

void MainPage::onStarChestBtnClick() {
    if (!canClick) return;
    Engine::Debug::Log("<color=green>MainPage-->onStarChestBtnClick</color>");
    HomeChestBars::StarChestTap(starChest);
}

void MainPage::onPiggyBtnClick() {
    if (!canClick) return;
    Engine::Ref<MainPage> self(this);
    // The callback runs the full visibility check again, so once hasGotPiggyBank is set the button
    // hides, and otherwise the shown cash is updated.
    HomeServices::Get().OpenPiggyBank([self] {
        if (self) self->refreshPiggy();
    });
}

Engine::Task<void> MainPage::onNoAdBtnClick() {
    if (!canClick) co_return;
    Engine::Ref<MainPage> self(this);
    auto& services = HomeServices::Get();
    const auto name = services.ShopRowName(std::string(GameConfig::NoAdName));
    if (!name) {
        Engine::Debug::LogWarning("MainPage: the shop has no row for the product " + std::string(GameConfig::NoAdName));
        co_return;
    }
    // Recorded ahead of the network and store checks, so taps that cannot lead to a purchase count
    // as well.
    ClickRemoveAdItemInMainTrackEvent record;
    record.Name = *name;
    record.Trigger();
    // A store that cannot be reached is said so, rather than the tap doing nothing.
    if (!UIUtil2::checkInternetReachable()) co_return;
    if (!services.StoreReady()) {
        UIHelp::Prompt(StoreUnreachableText, "NOTICE", nullptr, "OK");
        co_return;
    }
    const bool bought = co_await services.Buy(*name);
    // A purchase that did not go through leaves the button and the banner as they are.
    if (!bought || !self) co_return;
    self->refreshNoAdBtn();
    services.HideBanner();
}

void MainPage::onTrackingClick() {
    if (!canClick) return;
    Engine::Ref<MainUI> home(LiveHome());
    auto& services = HomeServices::Get();
    // The first callback leads on to the reward check, while the second sets isReadyToRankResult
    // at once. Both hold the home screen by Ref, as it may be closed before they run.
    services.OpenAllowTracking(
        [home] {
            HomeServices::Get().RefreshTrackingWidget();
            if (home) home->checkPopTrackingReward();
        },
        [home] {
            if (home) home->isReadyToRankResult = true;
        });
    services.RefreshTrackingWidget();
}

void MainPage::showTrackReward() {
    Engine::Ref<MainUI> home(LiveHome());
    // Home taps stay blocked until the reward's callback restores them, so each way out of the
    // reward has to run it. Without a live home screen the reward still opens, and the callback
    // does nothing.
    if (home) home->setBlocksRaycasts(false);
    HomeServices::Get().OpenTrackReward([home] {
        if (!home) return;
        home->setBlocksRaycasts(true);
        home->isReadyToRankResult = true;
    });
}
