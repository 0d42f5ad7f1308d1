// A player who comes back: what the records hold after a win, a loss and a restart of the game.
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <array>
#include <set>
#include <string>

#include "app/StartWiring.h"
#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/MatchLogic.h"
#include "board/Toy.h"
#include "board/ToyTemplates.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/Scene.h"
#include "platform/RemoteConfigService.h"
#include "home/MainPage.h"
#include "home/ChestWidgets.h"
#include "home/DailyRewardLogic.h"
#include "home/DailyRewardUI.h"
#include "home/MainUI.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelClearStarMultiUI.h"
#include "play/dialogs/LevelClearUI.h"
#include "play/dialogs/LevelFailUI.h"
#include "play/dialogs/OutOfUI.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "support/EngineTest.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

namespace {

// What a player would notice missing after a restart, copied out of the records as plain values. A
// copy taken before FreshProcess can therefore be compared with one taken after it, when the
// records have been read anew from disk.
struct Counters {
    int level = 0, cash = 0, stars = 0, lives = 0;
    // The size also sets how many entries of ItemNums are copied by Now(), so that list must hold
    // at least seven.
    std::array<int, 7> items{};
    std::vector<int> guides;
    // Compares each member, so a new field joins the comparison by itself; it still has to be
    // filled in Now() and printed below.
    bool operator==(const Counters&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints both sides of a failed
// comparison with it, so the differing counter can be read off.
std::ostream& operator<<(std::ostream& o, const Counters& c) {
    o << "level " << c.level << " cash " << c.cash << " stars " << c.stars << " lives " << c.lives << " items";
    for (int n : c.items) o << ' ' << n;
    o << " guides";
    for (int n : c.guides) o << ' ' << n;
    return o;
}

class ReturningPlayerTest : public TestSupport::FreshProcessTest {
protected:
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    // Reads the records of the process running at the time of the call. Lives come from
    // getCurrentLife() and not from a stored field, while the guide steps are copied whole.
    static Counters Now() {
        auto& p = *DataMng::Instance().PlayerData;
        Counters c;
        c.level = p.Level;
        c.cash = p.Cash;
        c.stars = p.StarCount;
        c.lives = p.getCurrentLife();
        for (size_t i = 0; i < c.items.size(); ++i) c.items[i] = p.ItemNums[i];
        c.guides = DataMng::Instance().OtherData->GuideSteps;
        return c;
    }
    // For a folder that has had its first start, since that one goes into level 1 and not to the
    // home screen. It returns as soon as the home screen is on top, so dialogs that open over it
    // later need a wait of their own.
    void StartHome() {
        Engine::Scene::Instance().LoadSceneNow(0);
        StepUntil([] { return Screens()->GetTopUIName() == "MainUI"; }, 1500);
    }
};

TEST_F(ReturningPlayerTest, AWinAndALossAreWhatTheNextStartReads) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    // Taken in the running level 1, as the baseline for what the win changes.
    const Counters fresh = Now();
    PickEveryGoal();
    StepUntil([] { return Screens()->GetUIByName(UIName::LevelClearStarMultiUI) || Screens()->GetUIByName(UIName::LevelClearUI); }, 900);
    Frames(60);
    const Counters won = Now();
    EXPECT_EQ(won.level, 2);
    EXPECT_EQ(won.lives, fresh.lives) << "a win costs no life";
    EXPECT_GT(won.stars, fresh.stars);

    FreshProcess();
    StartHome();
    // One comparison covers level, coins, stars, lives, items and guide steps; the counters from
    // before the win are printed too, to tell a lost save from a partial one.
    EXPECT_EQ(Now(), won) << "fresh " << fresh;

    // The home screen shows the level to play, and its play button starts it (through the
    // level-start dialog where one is due).
    auto* home = dynamic_cast<MainUI*>(Screens()->GetUIByName(UIName::MainUI));
    ASSERT_TRUE(home);
    auto* page = home->mainPage;
    ASSERT_TRUE(page && page->playBtn && page->levelText);
    EXPECT_EQ(page->levelText->text(), "2");
    // Its three tabs, the coin bar, the lives widget and both chest bars; taps wait for the chain.
    ASSERT_EQ(home->toggleGroup->toggleList.size(), 3u);
    EXPECT_TRUE(home->cashBar->activeInHierarchy());
    EXPECT_TRUE(home->life->activeInHierarchy());
    EXPECT_TRUE(page->chapterChest->gameObject()->activeInHierarchy());
    EXPECT_TRUE(page->starChest->gameObject()->activeInHierarchy());
    StepUntil([&] { return home->BlocksRaycasts() && page->canClick; }, 300);
    // A tap on the league tab and back on the home tab moves the pages.
    TestSupport::Tap(home->rankTab);
    // The page index follows the tab's place in the toggle list: 2 is the league page and 1 the
    // home page.
    StepUntil([&] { return home->currentIndex == 2; }, 120);
    TestSupport::Tap(home->toggleGroup->toggleList[1]->gameObject());
    StepUntil([&] { return home->currentIndex == 1; }, 120);
    Frames(30);
    TestSupport::Tap(page->playBtn->gameObject());
    // A second tap straight after the first must not start the level twice; with limited lives,
    // the count checked below would then be off by one more.
    TestSupport::Tap(page->playBtn->gameObject());
    TestSupport::EnterStartingLevel();
    EXPECT_EQ(ctrl().PlayingLevel, 2);
    EXPECT_EQ(Screens()->GetUIByName(UIName::MainUI), nullptr) << "the home screen closes as the level starts";
    // A loss: the row fills, the continue is declined, the level is lost.
    // A start takes a life unless the lives are unlimited (as a new player's are for a while).
    const int cost = DataMng::Instance().PlayerData->isUnlimitedLifeTime() ? 0 : 1;
    // With 5 lives after the win, this expects 4 when a start costs a life and 5 while lives are
    // unlimited.
    EXPECT_EQ(Now().lives, won.lives - cost);
    FillTheRow();
    StepUntil([] { return Screens()->GetUIByName(UIName::OutOfUI) != nullptr; }, 600);
    auto* offer = dynamic_cast<OutOfUI*>(Screens()->GetUIByName(UIName::OutOfUI));
    ASSERT_TRUE(offer);
    Frames(30);
    // Copied before the call, as declining may close the dialog that holds the action.
    auto cancel = offer->cancelAction;
    ASSERT_TRUE(cancel);
    cancel();
    StepUntil([] { return Screens()->GetUIByName(UIName::LevelFailUI) != nullptr; }, 600);
    Frames(30);
    const Counters lost = Now();
    // The same number as right after the start: the life was taken there, and losing takes no
    // second one.
    EXPECT_EQ(lost.lives, won.lives - cost);
    EXPECT_EQ(lost.level, 2);

    FreshProcess();
    StartHome();
    EXPECT_EQ(Now(), lost);
}

TEST_F(ReturningPlayerTest, AtLevelFourteenADayAfterTheFirstStartTheDailyBonusOpensOnTheHomeScreen) {
    Engine::Scene::Instance().LoadSceneNow(0);
    StepUntil([] { return ctrl().StateName() == "Running"; }, 1500);
    auto& player = *DataMng::Instance().PlayerData;
    player.Level = 14;
    // Moves the first start to yesterday, so the next start falls on the player's second day.
    // Level and date are saved together and take effect in the fresh process.
    player.FirstAccessTime = DateTimeUtil::Now().AddDays(-1);
    player.Save();

    FreshProcess();
    StartHome();
    // StartHome has already returned with the home screen on top; the bonus opens over it
    // afterwards.
    StepUntil([] { return Screens()->GetTopUIName() == UIName::DailyRewardUI; }, 300);
    auto* bonus = dynamic_cast<DailyRewardUI*>(Screens()->GetUIByName(UIName::DailyRewardUI));
    ASSERT_TRUE(bonus);
    // Read before a gift is picked, so the prize cannot already be included.
    const int cash = DataMng::Instance().PlayerData->Cash;
    StepUntil([&] { return bonus->CanClick(); }, 120);
    TestSupport::Tap(bonus->GiftBtn[1]->gameObject());
    StepUntil([&] { return bonus->rewardPanel->gameObject()->activeInHierarchy(); }, 300);
    ASSERT_FALSE(bonus->rewardsData.empty());
    // The test does not fix the prize but takes whatever the gift gave, copied here because the
    // panel is collected and closed before it is used.
    const RewardData prize = bonus->rewardsData.front();
    // Which collect button is shown varies, so the active one is tapped.
    Engine::Button* collect = bonus->rewardPanel->CollectRVBtn->gameObject()->activeSelf() ? bonus->rewardPanel->CollectRVBtn
                                                                                           : bonus->rewardPanel->CollectBtn;
    TestSupport::Tap(collect->gameObject());
    TestSupport::DismissPassSeasonStart();
    StepUntil([] { return Screens()->GetTopUIName() == UIName::MainUI; }, 600);
    // From 500 coins, a prize of 180 coins must give 680; a prize of another type must leave the
    // 500 untouched.
    const int expected = prize.type == RewardType::Cash ? cash + prize.count : cash;
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, expected);
    EXPECT_FALSE(LogicMng::Instance().DailyRewardLogic->IsNeedToShow()) << "claimed for today";
}

} // namespace
