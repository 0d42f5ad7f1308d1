// The home screen: the after-open chain and its tap gate, the gain animation, the pages, the league
// badge, the play buttons and the promotion slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/time/DateTimeUtil.h"
#include "core/track/AdTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "data/records/DataMng.h"
#include "home/CashBarWidget.h"
#include "home/CheckPopupLogic.h"
#include "home/ChestWidgets.h"
#include "home/HomeScreens.h"
#include "home/HomeServices.h"
#include "home/IHomePromotion.h"
#include "home/LifeWidget.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "home/RewardLayoutManager.h"
#include "play/guide/IGuideControls.h"
#include "home/MainUILogic.h"
#include "levels/LevelScreens.h"
#include "levels/WinContinuityInfoUI.h"
#include "levels/WinContinuityLogic.h"
#include "play/LevelFlowFixture.h"
#include "shell/LogicMng.h"
#include "engine/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/NoticeUI.h"
#include "support/SpriteLook.h"
#include "ui/UIHelp.h"

namespace {

using LevelFlowTest::LevelFlowFixture;

// The league, store and battle pass as the home screen sees them. Tests set the plain fields as
// answers and read back what the screen reported, such as focus changes and purchases.
class FakeServices : public IHomeServices {
public:
    int status = 0;
    double left = 0;
    int rank = 0;
    // Set through SetPopResult and kept here, so it survives closing and reopening the home screen
    // as long as the test runs.
    bool popResult = false;
    int resultsOpened = 0;
    // Keeps each focus report in order, so repeated and missing reports both show.
    std::vector<bool> focus;
    int LeagueStatus() override { return status; }
    double LeagueLeftSeconds() override { return left; }
    int LeagueRank() override { return rank; }
    bool IsPopResult() override { return popResult; }
    void SetPopResult() override { popResult = true; }
    void OpenRankResult() override { ++resultsOpened; }
    void SetRankPageFocus(bool f) override { focus.push_back(f); }
    // The ad removal's shop row and the store.
    bool storeReady = true;
    std::vector<std::string> buys;
    // No value means that the shop does not sell the product; otherwise the row name is built from
    // the product id, as in "noAd row".
    std::optional<std::string> ShopRowName(const std::string& productId) override {
        if (!sellsNoAds) return std::nullopt;
        return productId + " row";
    }
    bool StoreReady() override { return storeReady; }
    // Records the row name and reports an unsuccessful purchase, so a test sees the request
    // without any of its rewards.
    Engine::Task<bool> Buy(std::string name) override {
        buys.push_back(name);
        co_return false;
    }
    bool sellsNoAds = false;
    // The battle pass: a won level's flight of `passPoints` toys.
    bool passGo = false;
    int passPoints = 0;
    bool PassIsGo() override { return passGo; }
    // The flight is awaited, so the collect ends after the toys have landed. With no points it is
    // not started at all.
    Engine::Task<void> PassCollectAnim(std::function<Engine::Task<void>(int)> flight) override {
        if (passPoints > 0) co_await flight(passPoints);
    }
};

// Counts the load requests and answers with adReady, which lets a test refuse the first load and
// grant a later one.
class FakePromotion : public IHomePromotion {
public:
    int adLoads = 0;
    bool adReady = false;
    bool LoadMainUIAd(Engine::GameObject*) override {
        ++adLoads;
        return adReady;
    }
};

/// The daily bonus's entry, noting when it is asked whether the chest fills had ended; the queue
/// builds a fresh adapter onto it each time.
class ProbePopup : public PopUpUI {
public:
    explicit ProbePopup(bool due) : PopUpUI(PopUpUIType::DailyRewardUI), due(due) {}
    bool due;
    int asked = 0;
    // Runs before the answer is given, so a test can look at the home screen at the very moment
    // the queue asks.
    std::function<void()> onAsk;
    bool IsNeedToShow() override {
        ++asked;
        if (onAsk) onAsk();
        return due;
    }
    void Show() override { UIHelp::Open(GetUIName()); }
};

// Owned by the queue and short-lived, it forwards to the probe held by the fixture, so the count
// of questions adds up across adapters. The probe has to outlive it.
class ProbeAdapter : public PopUpUI {
public:
    explicit ProbeAdapter(ProbePopup& probe) : PopUpUI(PopUpUIType::DailyRewardUI), probe(probe) {}
    bool IsNeedToShow() override { return probe.IsNeedToShow(); }
    void Show() override { probe.Show(); }
    ProbePopup& probe;
};

// Installs the screens, the logic objects and the fake services that the home screen reads when it
// opens. Tests change these first, then call OpenHome and wait for Settled.
class MainUITest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        HomeScreens::Register();
        LevelScreens::Register();
        // The popup probe opens this name, so it needs something to open.
        ScreenTemplate::RegisterPlaceholder(UIName::DailyRewardUI);
        services = std::make_shared<FakeServices>();
        HomeServices::Install(services);
        auto& m = LogicMng::Instance();
        m.MainUILogic = std::make_shared<MainUILogic>();
        m.CheckPopupLogic = std::make_shared<CheckPopupLogic>();
        m.CheckPopupLogic->Init();
        m.WinContinuityLogic = std::make_shared<WinContinuityLogic>();
        probe = std::make_unique<ProbePopup>(false);
        popup = probe.get();
        // The maker is set after Init, so it is the last one given for this popup type. It reads
        // popup on each call and wraps the probe that the fixture owns.
        m.CheckPopupLogic->SetMaker(PopUpUIType::DailyRewardUI, [this] { return std::make_unique<ProbeAdapter>(*popup); });
        // Level 13 and 10 stars are the common start. Tests that depend on another level set their
        // own before opening the screen.
        player().Level = 13;
        player().StarCount = 10;
    }
    // The two probes are static and would otherwise still throw in later tests. The services and
    // logic objects are reset before the base fixture takes down the rest.
    void TearDown() override {
        MainUI::chainProbe = nullptr;
        MainPage::animProbe = nullptr;
        HomeServices::Reset();
        LogicMng::Reset();
        LevelFlowFixture::TearDown();
    }
    static MainUILogic& logic() { return *LogicMng::Instance().MainUILogic; }
    // A failed opening is reported here without ending the test and null is returned, so callers
    // that go on to use the screen assert on it.
    MainUI* OpenHome() {
        auto* ui = dynamic_cast<MainUI*>(UIHelp::Open(UIName::MainUI));
        EXPECT_NE(ui, nullptr);
        return ui;
    }
    /// The chain has passed the consent step and both step flags are up.
    static bool Settled(MainUI* ui) { return ui->BlocksRaycasts() && ui->isReadyToRankResult && ui->isReadyToPopLogic; }
    std::shared_ptr<FakeServices> services;
    std::unique_ptr<ProbePopup> probe;
    ProbePopup* popup = nullptr;
};

TEST_F(MainUITest, AfterAWinBothChestBarsFillBeforeAnyPopupAndTapsComeBackAfterTheChain) {
    // The bars start from 7 stars and level 11 and must reach 10 stars and level 12, so both of
    // them have a gain to animate.
    logic().SetChestCurrent(7, 11);
    logic().SetChestTarget(10, 12);
    bool filledWhenAsked = false;
    MainUI* ui = nullptr;
    popup->onAsk = [&] {
        // ui is captured by reference and still null when the hook is set. It is assigned when
        // OpenHome returns, and the queue asks only later in the chain.
        filledWhenAsked = ui->mainPage->chapterChest->fillDone && ui->mainPage->starChest->fillDone;
    };
    ui = OpenHome();
    ASSERT_NE(ui, nullptr);
    // Three gates are closed at first: the screen's raycasts, the page's canClick and the screen's
    // CanClick. All three must be open once the chain has settled.
    EXPECT_FALSE(ui->BlocksRaycasts()) << "taps wait for the chain";
    EXPECT_FALSE(ui->mainPage->canClick);
    EXPECT_FALSE(ui->CanClick());
    StepUntil([&] { return Settled(ui); }, 300);
    EXPECT_EQ(popup->asked, 1);
    EXPECT_TRUE(filledWhenAsked);
    EXPECT_TRUE(ui->mainPage->canClick);
    EXPECT_TRUE(ui->CanClick());
    // After the fills the current values have caught up with the targets, so the same gain is not
    // left over for the next opening.
    EXPECT_EQ(logic().starChestCurStars, 10);
    EXPECT_EQ(logic().levChestCurLevel, 12);
    EXPECT_EQ(logic().MainUI.get(), ui);
}

TEST_F(MainUITest, ABarWithAGainNeverShowsMoreThanItsFillHasReachedAndTheStarsPopOnce) {
    // Level 13 with the chest taken at 10: the records say 2 of 10 levels, the win came from 1
    // (and raised the stars from 7 to 10).
    player().ChapterGotLevel = 10;
    logic().SetChestCurrent(7, 11);
    logic().SetChestTarget(10, 12);
    MainUI* ui = OpenHome();
    ASSERT_NE(ui, nullptr);
    ChapterChestWidget* bar = ui->mainPage->chapterChest;
    ASSERT_NE(bar, nullptr);
    Engine::Text* gain = ui->mainPage->starChest->collectCount.get();
    ASSERT_NE(gain, nullptr);
    // The first sample is taken before a frame runs, because a bar drawn at its final value
    // straight away would give the gain away there.
    std::vector<float> shown{bar->progress};
    std::string popped;
    // Stepped by hand so that the bar and the star text can be sampled on each frame up to the end
    // of the chain.
    for (int frame = 0; frame < 300 && !Settled(ui); ++frame) {
        Frame();
        shown.push_back(bar->progress);
        // The text is taken only while it is visible, so popped stays empty if the gain never
        // appears. 10 - 7 stars gives "+3".
        if (gain->gameObject()->activeInHierarchy()) popped = gain->text();
    }
    ASSERT_TRUE(Settled(ui));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the fill never goes back";
    // One level of ten is 0.1, so the bar goes from 0.1 to 0.2 and must begin below its end value.
    EXPECT_LT(shown.front(), 0.2f) << "the gain is not shown before it is animated";
    EXPECT_TRUE(bar->fillDone);
    EXPECT_NEAR(bar->progress, 0.2f, 0.01f);
    EXPECT_EQ(popped, "+3") << "the stars' pop shows the gain";
    EXPECT_FALSE(gain->gameObject()->activeInHierarchy()) << "and is gone after it";
}

TEST_F(MainUITest, TheHomeScreenGivesTheRewardPresentationItsCollectTargets) {
    RewardLayoutManager* manager = RewardLayoutManager::Create();
    // The manager is created before the home screen, so its collect targets can only have come
    // from the opening that follows.
    ASSERT_FALSE(manager->HasCollectTargets());
    MainUI* ui = OpenHome();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(manager->HasCollectTargets()) << "without them a presentation collects nothing";
}

TEST_F(MainUITest, TheHomeScreenLendsTheLeagueGuideItsLeagueTabWhileItLives) {
    MainUI* ui = OpenHome();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->rankTab, nullptr);
    ASSERT_NE(GuideHomeTab::Get(), nullptr);
    EXPECT_EQ(GuideHomeTab::Get()->GuideRankTab(), ui->rankTab);
    // The screen is destroyed outright instead of being closed, which shows that destruction alone
    // withdraws the tab.
    Engine::DestroyImmediate(ui->gameObject());
    EXPECT_EQ(GuideHomeTab::Get(), nullptr) << "a gone home screen lends nothing";
}

TEST_F(MainUITest, AfterAFailNothingAnimatesAndTheChainGoesStraightToThePopups) {
    logic().Init();  // the level controller sets all four equal after a fail or a quit
    // Stays -1 if the queue never asks, which the lower bound below catches.
    int framesToPopups = -1;
    int frames = 0;
    // Notes how many checks had passed when the queue asked. A fill animation ahead of the popups
    // would push this above the limit.
    popup->onAsk = [&] { framesToPopups = frames; };
    MainUI* ui = OpenHome();
    StepUntil([&] {
        ++frames;
        return Settled(ui);
    }, 100);
    EXPECT_GE(framesToPopups, 0);
    EXPECT_LE(framesToPopups, 5) << "only the 0.1 s pause lies before the popups";
    // fillDone reports that a fill ran to its end, so with nothing gained it stays false.
    EXPECT_FALSE(ui->mainPage->chapterChest->fillDone) << "no fill ran";
}

TEST_F(MainUITest, WhenThePopupQueueShowedSomethingTapsComeBackOnceTheHomeScreenIsOnTop) {
    // A due popup makes the chain open the daily reward screen over the home screen and hold the
    // taps until that closes.
    popup->due = true;
    MainUI* ui = OpenHome();
    StepUntil([&] { return IsOpen(UIName::DailyRewardUI); }, 100);
    Frames(10);
    EXPECT_FALSE(ui->BlocksRaycasts());
    UIHelp::Close(UIName::DailyRewardUI);
    StepUntil([&] { return Settled(ui); }, 100);
    EXPECT_TRUE(ui->BlocksRaycasts());
}

TEST_F(MainUITest, AThrowInTheChainOrInTheGainAnimationStillReleasesTheTaps) {
    // The first round throws inside the chain and the second inside the gain animation. In both
    // the step flags and all the tap gates must still end up open.
    for (bool inAnim : {false, true}) {
        SCOPED_TRACE(inAnim ? "gain animation" : "chain");
        // An empty function means no probe. Both are assigned in each round, so the second round
        // also clears the probe of the first.
        MainUI::chainProbe = inAnim ? std::function<void()>() : [] { throw std::runtime_error("probe"); };
        MainPage::animProbe = inAnim ? [] { throw std::runtime_error("probe"); } : std::function<void()>();
        MainUI* ui = OpenHome();
        StepUntil([&] { return Settled(ui); }, 100);
        EXPECT_TRUE(Settled(ui));
        EXPECT_TRUE(ui->mainPage->canClick);
        EXPECT_TRUE(ui->CanClick());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "MainUI AfterOpen failed: probe"));
        UIHelp::Close(UIName::MainUI);
        StepUntil([&] { return !IsOpen(UIName::MainUI); }, 100);
    }
}

TEST_F(MainUITest, TheFirstPageReportIsTheHomePageAndEachChangeToTheShopSendsTheShopRecord) {
    int shopRecords = 0;
    Orvane::Track::TrackEventMng::Instance().AddEventListener(
        "OpenSimpleShopUI", Orvane::Track::TrackEventListener(this, [&](const Orvane::Track::TrackEvent&) { ++shopRecords; }));
    MainUI* ui = OpenHome();
    EXPECT_EQ(ui->currentIndex, 1);
    // The first report is for the home page, which is not the league page, hence false.
    EXPECT_EQ(services->focus, std::vector<bool>{false});
    StepUntil([&] { return Settled(ui); }, 100);
    // Traced from home: 0 sends a shop record and focus false, the repeated 0 sends nothing, 2
    // sends focus true, and 0 again sends the second shop record and focus false.
    ui->pageChanged(0);
    ui->pageChanged(0);  // a drag reports the same page again
    ui->pageChanged(2);
    ui->pageChanged(0);
    EXPECT_EQ(shopRecords, 2);
    EXPECT_EQ(services->focus, (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(ui->toggleGroup->toggleList[0]->isSelected);
}

TEST_F(MainUITest, TheLeagueBadgeAndCountdownFollowTheSeasonStatus) {
    // Status 0 hides the box and blanks the rank even with a rank of 4. Status 2 counts down, with
    // 64.6 seconds shown as 01:05 and a rank of 0 as no text. Status 3 replaces the time by a
    // word.
    struct Case {
        int status;
        int rank;
        std::string rankText;
        bool boxShown;
        std::string countdown;
    } cases[] = {
        {0, 4, "", false, ""},
        {2, 4, "4", true, "01:05"},
        {2, 0, "", true, "01:05"},
        {3, 9, "9", true, "FINISHED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        services->status = c.status;
        services->rank = c.rank;
        services->left = 64.6;
        MainUI* ui = OpenHome();
        EXPECT_EQ(ui->rankText->text(), c.rankText);
        EXPECT_EQ(ui->rankTextUnselected->text(), c.rankText);
        // The box is the parent of the countdown text, so hiding it takes the text along.
        EXPECT_EQ(ui->rankCountdownText->transform()->parent()->gameObject()->activeSelf(), c.boxShown);
        EXPECT_EQ(ui->rankCountdownText->text(), c.countdown);
        UIHelp::Close(UIName::MainUI);
        // The screen must be gone before the next case, so that a new opening reads the changed
        // services.
        StepUntil([&] { return !IsOpen(UIName::MainUI); }, 100);
    }
}

// Opens the screen with a running and with a finished season and compares the colors actually
// seen: the text against its ribbon, then the two texts against each other.
TEST_F(MainUITest, TheLeagueCountdownReadsOnItsRibbonAndTheFinishedWordStandsApartFromTheTime) {
    std::vector<Engine::Color> colors;
    for (int status : {2, 3}) {
        SCOPED_TRACE(status);
        services->status = status;
        services->left = 64.6;
        MainUI* ui = OpenHome();
        const Engine::Text* text = ui->rankCountdownText;
        const auto* box = text->transform()->parent()->gameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->sprite());
        const Engine::Color sprite = TestSupport::SpriteColor(*box->sprite());
        // A negative red value means that no color could be taken from the sprite, which would
        // make the contrast below meaningless.
        ASSERT_GE(sprite.r, 0) << "no picture for the ribbon";
        const Engine::Color tint = box->color();
        // An image's tint multiplies its sprite channel by channel, so neither color alone is what
        // lies behind the text.
        const Engine::Color behind{tint.r * sprite.r, tint.g * sprite.g, tint.b * sprite.b, 1};
        EXPECT_GE(TestSupport::Contrast(text->color(), behind), 3.0) << text->text();
        colors.push_back(text->color());
        UIHelp::Close(UIName::MainUI);
        StepUntil([&] { return !IsOpen(UIName::MainUI); }, 100);
    }
    EXPECT_GE(TestSupport::Contrast(colors[0], colors[1]), 1.1) << "the finished word looks like the time";
}

TEST_F(MainUITest, TheLeagueResultOpensOncePerResult) {
    services->status = 3;
    // The status stays at 3 for both openings. The first sets popResult through the services, and
    // the second finds it set and opens nothing.
    for (int opening = 0; opening < 2; ++opening) {
        MainUI* ui = OpenHome();
        StepUntil([&] { return Settled(ui); }, 100);
        // A little more time after the chain, so that a result opened late is still counted.
        Frames(2);
        UIHelp::Close(UIName::MainUI);
        StepUntil([&] { return !IsOpen(UIName::MainUI); }, 100);
    }
    EXPECT_EQ(services->resultsOpened, 1);
    EXPECT_TRUE(services->popResult);
}

TEST_F(MainUITest, ThePlayButtonWearsTheCrownOfTheStreakLevel) {
    for (int streak = 0; streak <= 3; ++streak) {
        SCOPED_TRACE(streak);
        player().WinContinuityLevel = streak;
        MainUI* ui = OpenHome();
        MainPage* page = ui->mainPage;
        EXPECT_EQ(page->winPlayBtn->gameObject()->activeSelf(), streak >= 1);
        EXPECT_EQ(page->playBtn->gameObject()->activeSelf(), streak < 1);
        if (streak >= 1) {
            // The crowns are indexed by the streak itself, without subtracting one. Entry 0 is not
            // reached here, since a streak of 0 shows the plain button.
            EXPECT_EQ(page->winPlayBtnCrown->sprite(), page->winCrowns[static_cast<size_t>(streak)]);
        }
        UIHelp::Close(UIName::MainUI);
        StepUntil([&] { return !IsOpen(UIName::MainUI); }, 100);
    }
}

TEST_F(MainUITest, ThePiggyButtonShowsFromLevelTwelveUntilTheBankIsBought) {
    // Levels 11 and 12 pin the threshold from both sides. The last row shows that having bought
    // the bank wins over the level.
    struct Case {
        int level;
        bool bought;
        bool shown;
    } cases[] = {{11, false, false}, {12, false, true}, {30, false, true}, {30, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        player().Level = c.level;
        player().hasGotPiggyBank = c.bought;
        MainUI* ui = OpenHome();
        EXPECT_EQ(ui->mainPage->piggyBtn->gameObject()->activeSelf(), c.shown);
        UIHelp::Close(UIName::MainUI);
        StepUntil([&] { return !IsOpen(UIName::MainUI); }, 100);
    }
}

TEST_F(MainUITest, WithoutAShopRowTheNoAdsButtonIsHiddenAndItsTapWarnsAndDoesNothing) {
    // sellsNoAds is false by default, so the services have no row for the product.
    MainUI* ui = OpenHome();
    StepUntil([&] { return Settled(ui); }, 100);
    EXPECT_FALSE(ui->mainPage->noAdBtn->gameObject()->activeSelf());
    // The button is hidden, so its handler is called directly. It must finish at once, without
    // waiting for the store.
    auto tap = ui->mainPage->onNoAdBtnClick();
    EXPECT_TRUE(tap.IsCompleted());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "MainPage: the shop has no row for the product noAd"));
}

TEST_F(MainUITest, TheNoAdsButtonSaysWhyWhenTheStoreCannotBeReachedAndElseBuys) {
    NoticeUI::RegisterTemplate();
    // From here on ShopRowName answers "noAd row", which is the name that Buy must receive in the
    // last case.
    services->sellsNoAds = true;
    MainUI* ui = OpenHome();
    StepUntil([&] { return Settled(ui); }, 100);
    struct Case {
        const char* label;
        bool online;
        bool storeReady;
        const char* title;  // null: no notice, the purchase runs
        const char* text;
    } cases[] = {
        {"offline", false, true, "NETWORK UNAVAILABLE", "Please connect to the internet and try again."},
        {"store not reached", true, false, "NOTICE", "Oh no! There was a problem with the network. Please try again."},
        {"store ready", true, true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::SystemInfo::Current().internetReachability =
            c.online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
        services->storeReady = c.storeReady;
        // Cleared for each case, so that a purchase is charged to the case that made it.
        services->buys.clear();
        auto tap = ui->mainPage->onNoAdBtnClick();
        StepUntil([&] { return tap.IsCompleted(); }, 30);
        auto* notice = dynamic_cast<NoticeUI*>(screens().GetUIByName(UIName::NoticeUI));
        if (!c.title) {
            EXPECT_EQ(notice, nullptr);
            EXPECT_EQ(services->buys, std::vector<std::string>{"noAd row"});
            // No notice opened here, so there is none to close.
            continue;
        }
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->TitleMsg->text(), c.title);
        EXPECT_EQ(notice->ShowMsg->text(), c.text);
        EXPECT_TRUE(services->buys.empty()) << "no purchase is started";
        UIHelp::Close(UIName::NoticeUI);
        StepUntil([&] { return !IsOpen(UIName::NoticeUI); }, 120);
    }
    // The reachability is shared state outside the fixture, so a connection is put back for the
    // tests that follow.
    Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// Level 11 asks for no ad. At level 12 opening asks once, and as that load is refused the page
// stays registered for the server info event. The event brings the second load, which succeeds and
// ends the registration.
TEST_F(MainUITest, ThePromotionSlotWaitsForTheLevelAndForTheServerInfo) {
    auto promotion = std::make_shared<FakePromotion>();
    HomePromotion::Attach(promotion);
    player().Level = 11;
    MainUI* ui = OpenHome();
    EXPECT_EQ(promotion->adLoads, 0);
    UIHelp::Close(UIName::MainUI);
    StepUntil([&] { return !IsOpen(UIName::MainUI); }, 100);

    player().Level = 12;
    ui = OpenHome();
    EXPECT_EQ(promotion->adLoads, 1);
    EXPECT_TRUE(ui->mainPage->isRegisterCrossPromotionUpdateServerInfoFinished);
    promotion->adReady = true;
    CrossPromotionUpdateServerInfoFinishedTrackEvent().Trigger();
    EXPECT_EQ(promotion->adLoads, 2);
    EXPECT_FALSE(ui->mainPage->isRegisterCrossPromotionUpdateServerInfoFinished);
    // The promotion was attached by this test and the fixture's TearDown does not remove it, so it
    // is detached here.
    HomePromotion::Detach();
}

TEST_F(MainUITest, WithoutALifeThePlayButtonOpensTheLivesDialogAndHomeStays) {
    player().Life = 0;
    // With the loss at the present moment no life has come back by the time the button is pressed.
    player().LostLifeTime = DateTimeUtil::Now();
    MainUI* ui = OpenHome();
    StepUntil([&] { return Settled(ui); }, 100);
    ui->mainPage->onPlayBtnClick();
    // The remote switches are not set here and they decide which of the two dialogs opens, so
    // either one will do.
    EXPECT_TRUE(IsOpen(UIName::LifeBuyUI) || IsOpen(UIName::LifeBuyWithRVUI));
    EXPECT_TRUE(IsOpen(UIName::MainUI));
}

TEST_F(MainUITest, TheStreakInformationShowsTheArrowOfTheCurrentLevelAndContinueClosesIt) {
    for (int streak = 0; streak <= 3; ++streak) {
        SCOPED_TRACE(streak);
        player().WinContinuityLevel = streak;
        auto* ui = dynamic_cast<WinContinuityInfoUI*>(UIHelp::Open(UIName::WinContinuityInfoUI));
        ASSERT_NE(ui, nullptr);
        // The arrows count from 0 and the streak from 1, so streak 3 lights arrow 2 and streak 0
        // lights none.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ui->arrowArr[static_cast<size_t>(i)]->activeSelf(), i == streak - 1);
        StepUntil([&] { return ui->CanClick(); }, 60);
        TestSupport::Click(ui->continueBtn->gameObject());
        StepUntil([&] { return !IsOpen(UIName::WinContinuityInfoUI); }, 60);
        EXPECT_FALSE(IsOpen(UIName::WinContinuityInfoUI));
    }
}

TEST_F(MainUITest, ThePicturesOnTheCoinBarAndTheLivesWidgetLeaveTheirTapsToTheButtonsBeneath) {
    // Three lives are below the cap, so the plus of the lives widget is shown and can be tapped.
    player().Life = 3;
    player().LostLifeTime = DateTimeUtil::Now();
    MainUI* ui = OpenHome();
    StepUntil([&] { return Settled(ui); }, 100);
    auto* bar = ui->cashBar->GetComponent<CashBarWidget>();
    auto* lives = ui->life->GetComponent<LifeWidget>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(lives, nullptr);
    struct Case {
        const char* what;
        Engine::GameObject* picture;
        Engine::GameObject* button;
    } cases[] = {
        {"coin bar plus", bar->addIcon.get(), bar->ShopBtn->gameObject()},
        {"coin bar coin", bar->CoinObj.get(), bar->ShopBtn->gameObject()},
        {"lives plus", lives->addNode.get(), lives->addBtn->gameObject()},
        {"lives icon", lives->icon->gameObject(), lives->addBtn->gameObject()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.picture->activeInHierarchy());
        // The tap lands where the picture is, yet the pressed object must be the button. A picture
        // that took taps itself would be reported here instead.
        EXPECT_EQ(TestSupport::TapAt(TestSupport::ScreenPointOf(c.picture)).pressed, c.button);
        // A tap on the lives widget opens this dialog, which has to be gone before the next
        // picture is tapped.
        UIHelp::Close(UIName::LifeBuyWithRVUI);
        StepUntil([&] { return !IsOpen(UIName::LifeBuyWithRVUI); }, 100);
    }
    // The plus leads to the shop page.
    TestSupport::TapAt(TestSupport::ScreenPointOf(bar->addIcon.get()));
    StepUntil([&] { return ui->currentIndex == 0; }, 100);
    EXPECT_EQ(ui->currentIndex, 0);
}

TEST_F(MainUITest, ThePassPointsShowBesideTheFlyingToyOnlyWhileItsCollectPlays) {
    services->passGo = true;
    services->passPoints = 2;
    MainUI* ui = OpenHome();
    Engine::GameObject* count = ui->mainPage->passCollectCount->gameObject();
    bool shown = false;
    StepUntil([&] {
        // Remembers whether the count was visible with the right text on any frame, because it is
        // gone again by the time the chain settles.
        shown = shown || (count->activeInHierarchy() && count->GetComponent<Engine::Text>()->text() == "2");
        return Settled(ui);
    }, 300);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(count->activeInHierarchy());
}

} // namespace
