// The keep-streak box: which keeps it offers, a keep for coins or a video, giving up, and where each
// returns to.
#include <algorithm>
#include <string>

#include "ads/AdLogic.h"
#include "engine/ui/Canvas.h"
#include "data/RecordTestSupport.h"
#include "league/PKStreakLevBar.h"
#include "league/PKTryAgainMsgBoxUI.h"
#include "league/VersusScreenFixture.h"

namespace {

using namespace VersusScreens;

/// The rewarded video as the test scripts it.
class ScriptedVideo final : public IRewardedShow {
public:
    // The result the next show gives. It is read when the show runs, so a test can flip it between
    // two presses.
    bool earned = true;
    // Counts the unearned shows too, which lets a test tell a refused reward from a video that did
    // not run.
    int shows = 0;
    bool IsRewardedAvailable() override { return true; }
    Engine::Task<bool> ShowRewarded(RewardedAdFrom) override {
        ++shows;
        co_return earned;
    }
};

class PKTryAgainMsgBoxUITest : public VersusScreenFixture {
protected:
    void SetUp() override {
        VersusScreenFixture::SetUp();
        PKTryAgainMsgBoxUI::RegisterTemplate();
        RewardedShow::Attach(&video);
        LogicMng::Instance().AdLogic = std::make_shared<AdLogic>();
        track.Listen("RewardedAdReward");
    }
    // The video is a member of the fixture, so it is detached here, before the fixture and the
    // video with it are destroyed.
    void TearDown() override {
        RewardedShow::Detach(&video);
        VersusScreenFixture::TearDown();
    }
    /// The box after a duel that took the streak from `oldStreak` down to 1.
    PKTryAgainMsgBoxUI* OpenBox(int oldStreak, int oldScore = 100) {
        // The record already holds the level after the defeat when the box opens; the level before
        // it reaches the box only through the parameters.
        Data().WinningStreakLevel = 1;
        // The duel costs 20 points: the default of 100 becomes the 80 that the leaderboard is
        // later expected to receive.
        PKTryAgainMsgBoxUIOpenEventParams params(PKRankUIOpenParams{oldScore, oldScore - 20, oldStreak, 1});
        auto* box = dynamic_cast<PKTryAgainMsgBoxUI*>(UIHelp::Open(params));
        EXPECT_TRUE(box);
        // Tests press buttons straight after this call, so it steps until the box takes clicks,
        // for at most 120 steps.
        if (box) StepUntil([box] { return box->CanClick(); }, 120);
        return box;
    }
    /// The streak level whose cell the box's bar shows, 0 when none or several.
    static int Lit(const PKTryAgainMsgBoxUI& box) {
        // A second lit cell turns the result into -1, and since -1 counts as true, further lit
        // cells keep it there. With levels 2 and 4 lit, it goes 0, 2, -1 and comes out as 0.
        int lit = 0;
        for (int level = 1; level <= PKStreakLevBar::MaxLevel; ++level)
            if (box.levBar->GetItem(level)->canvasGroup->alpha() > 0.99f) lit = lit ? -1 : level;
        return std::max(lit, 0);
    }
    static bool BoxOpen() { return Screens()->GetUIByName(UIName::PKTryAgainMsgBoxUI) != nullptr; }
    static void WaitClosed() {
        StepUntil([] { return !BoxOpen(); }, 120);
    }

    ScriptedVideo video;
    RecordTest::TrackRecorder track;

};

// The twin group, with coins and video, needs the switch on, no purchase and a price row that
// allows a video. If one of these fails, the single coin button shows; without a price row neither
// group does, and only the close button is left.
TEST_F(PKTryAgainMsgBoxUITest, TheOffersFollowTheSwitchThePriceRowAndThePurchases) {
    struct Case {
        const char* name;
        int oldStreak;
        int keptBefore;
        bool videoSwitch;
        bool bought;
        bool one, twin;
        const char* price;
    };
    // The price depends on the level held before the defeat and on the keeps already made: level 2
    // with none costs 50, level 3 with one costs 200. A missing row shows as -1.
    const Case cases[] = {
        {"first keep of level 2", 2, 0, true, false, false, true, "50"},
        {"the video switched off", 2, 0, false, false, true, false, "50"},
        {"bought beyond the ad removal", 2, 0, true, true, true, false, "50"},
        {"the row allows no video", 3, 1, true, false, true, false, "200"},
        {"no price row: only giving up", 1, 0, true, false, false, false, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switch, keep count and purchase are all written in each pass, because they would
        // otherwise carry over from the case before.
        Remote({{"IsRVOpen_PKKeepStreakLevel", c.videoSwitch}});
        Data().KeepStreakLevelTimes = c.keptBefore;
        Player().IsBought(c.bought);
        PKTryAgainMsgBoxUI* box = OpenBox(c.oldStreak);
        ASSERT_TRUE(box);
        EXPECT_EQ(Shown(box->oneBtnGoup), c.one);
        EXPECT_EQ(Shown(box->doubleBtnGoup), c.twin);
        EXPECT_TRUE(box->closeBtn->gameObject()->activeInHierarchy());
        // Both price labels are filled whichever group is visible, so both are checked.
        EXPECT_EQ(box->retryCashText->text(), c.price);
        EXPECT_EQ(box->retryCashText2->text(), c.price);
        EXPECT_EQ(Lit(*box), c.oldStreak) << "the bar shows the level held before the defeat";
        UIHelp::Close(UIName::PKTryAgainMsgBoxUI);
        WaitClosed();
    }
}

TEST_F(PKTryAgainMsgBoxUITest, ACoinKeepNeedsThePriceThenReturnsToTheLeaderboardShowingTheOldLevel) {
    Data().HasJoinedRank = true;
    // One coin short of the price of 50, so the press opens the shop and leaves the record alone,
    // with the box still open beneath it.
    Player().Cash = 49;
    PKTryAgainMsgBoxUI* box = OpenBox(2);
    ASSERT_TRUE(box);
    Press(box->retryCashBtn2);
    EXPECT_EQ(Top(), UIName::ShopUI);
    EXPECT_EQ(UIHelp::GetShopListType(), 0);
    EXPECT_EQ(Player().Cash, 49);
    EXPECT_EQ(Data().WinningStreakLevel, 1) << "nothing kept";
    EXPECT_TRUE(BoxOpen());
    UIHelp::Close(UIName::ShopUI);
    StepUntil([] { return Top() == UIName::PKTryAgainMsgBoxUI; }, 120);

    Player().Cash = 120;
    // The first press pays 50 of the 120 coins and leaves 70. If the second were taken as well, 20
    // would remain.
    Press(box->retryCashBtn2);
    Press(box->retryCashBtn2);
    WaitClosed();
    EXPECT_EQ(Player().Cash, 70) << "a second tap while the box closes pays nothing";
    EXPECT_EQ(Data().WinningStreakLevel, 2);
    EXPECT_EQ(Data().KeepStreakLevelTimes, 1);
    EXPECT_EQ(Top(), UIName::PKRankUI);
    ASSERT_TRUE(logic->rankOpenParams);
    EXPECT_EQ(logic->rankOpenParams->oldStreak, 2);
    EXPECT_EQ(logic->rankOpenParams->newStreak, 2) << "the leaderboard shows no streak change";
    EXPECT_EQ(logic->rankOpenParams->newScore, 80);
    EXPECT_TRUE(track.Of("RewardedAdReward").empty());
}

// The same box is used for both attempts: an unearned video must make it clickable again,
// otherwise the second press could not keep the level.
TEST_F(PKTryAgainMsgBoxUITest, AVideoKeepChargesNothingAndAnUnwatchedOneKeepsTheBox) {
    Data().HasJoinedRank = true;
    const int cash = Player().Cash;
    PKTryAgainMsgBoxUI* box = OpenBox(2);
    ASSERT_TRUE(box);
    ASSERT_TRUE(Shown(box->doubleBtnGoup));
    video.earned = false;
    Press(box->retryRvBtn);
    StepUntil([box] { return box->CanClick(); }, 60);
    EXPECT_TRUE(BoxOpen());
    EXPECT_EQ(Data().WinningStreakLevel, 1);

    video.earned = true;
    Press(box->retryRvBtn);
    WaitClosed();
    EXPECT_EQ(video.shows, 2);
    EXPECT_EQ(Player().Cash, cash);
    EXPECT_EQ(Data().WinningStreakLevel, 2);
    auto rewards = track.Of("RewardedAdReward");
    ASSERT_EQ(rewards.size(), 1u) << "one video, one reward record";
    EXPECT_EQ(rewards[0]["From"], static_cast<int>(RewardedAdFrom::PKStackRevive));
    EXPECT_EQ(Top(), UIName::PKRankUI);
    ASSERT_TRUE(logic->rankOpenParams);
    EXPECT_EQ(logic->rankOpenParams->newStreak, 2);
}

TEST_F(PKTryAgainMsgBoxUITest, GivingUpPlaysTheLossWaitsAndReturnsToTheLeaderboardOrTheLobby) {
    for (bool joined : {true, false}) {
        SCOPED_TRACE(joined ? "joined" : "not joined");
        Data().HasJoinedRank = joined;
        const int cash = Player().Cash;
        PKTryAgainMsgBoxUI* box = OpenBox(3);
        ASSERT_TRUE(box);
        EXPECT_EQ(Lit(*box), 3);
        Press(box->closeBtn);
        // The repeated tap lands while the bar is already playing and must not disturb the timing
        // measured below.
        Press(box->closeBtn);
        const float fade = box->levBar->fadeDuration;
        // The bar plays 3 to 1 as two fades of equal length. The extra 0.05 s puts each check just
        // after the end of a fade, and the box is still open at the second because of the wait
        // that follows.
        Seconds(fade + 0.05f);
        EXPECT_LT(box->levBar->GetItem(3)->canvasGroup->alpha(), 0.01f) << "the old level fades out first";
        Seconds(fade);
        EXPECT_EQ(Lit(*box), 1) << "then the new one in";
        EXPECT_TRUE(BoxOpen()) << "the 0.3 s wait after the bar";
        Seconds(0.3f);
        WaitClosed();
        EXPECT_EQ(Player().Cash, cash);
        EXPECT_EQ(Data().WinningStreakLevel, 1);
        if (joined) {
            EXPECT_EQ(Top(), UIName::PKRankUI);
            ASSERT_TRUE(logic->rankOpenParams);
            EXPECT_EQ(logic->rankOpenParams->oldStreak, 1) << "the leaderboard does not play the loss again";
            EXPECT_EQ(logic->rankOpenParams->newStreak, 1);
            UIHelp::Close(UIName::PKRankUI);
        } else {
            EXPECT_EQ(Top(), UIName::PKActivityUI);
            UIHelp::Close(UIName::PKActivityUI);
        }
        // The next pass opens a box again, so the screen this one returned to has to be gone
        // first.
        StepUntil([] { return Top() != UIName::PKRankUI && Top() != UIName::PKActivityUI; }, 120);
    }
}

// Two moments are covered: the status changes while the box is open, which closes it without a
// press, and a box opened when the status is already Result, where the coin keep closes it without
// taking coins or restoring the level.
TEST_F(PKTryAgainMsgBoxUITest, TheSeasonLeavingGoClosesTheBoxAndAKeepAfterItChargesNothing) {
    Data().HasJoinedRank = true;
    PKTryAgainMsgBoxUI* box = OpenBox(2);
    ASSERT_TRUE(box);
    logic->activity->updateStatus(GActivityStatus::Result, 0);
    WaitClosed();

    // The first box has closed by itself, so the pointer is replaced before anything is pressed.
    box = OpenBox(2);
    ASSERT_TRUE(box);
    const int cash = Player().Cash;
    Press(box->retryCashBtn2);
    WaitClosed();
    EXPECT_EQ(Player().Cash, cash);
    EXPECT_EQ(Data().WinningStreakLevel, 1);
}

} // namespace
