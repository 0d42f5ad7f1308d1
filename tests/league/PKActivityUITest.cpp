// The versus lobby on the real versus event against the loopback server: its view, play and the
// simulated matchmaking up to the duel controller, the cancels and the close; the home widget.
#include "league/VersusScreenFixture.h"
#include "support/Countdown.h"

namespace {

using namespace VersusScreens;
using nlohmann::json;
using Orvane::UI::UIManager;

// Drives the lobby, the home widget and the two popup checks through the fixture, whose shared
// player, event data, network switch and duel stub each test sets before it acts. A test opens the
// lobby, presses its real buttons, advances game time and then reads the visible nodes, the top
// screen and the count of duels opened. Conditions that the view shows on opening must be in place
// before Open, and tests that loop wait for the old lobby to leave the screen list before opening
// the next.
class PKActivityUITest : public VersusScreenFixture {};

TEST_F(PKActivityUITest, ViewShowsTheEntryGateTheFeeAndTheFreeEntry) {
    // One row per view state: the inputs in front, then whether each node must be visible. Entry
    // starts at level 21, so the level 20 row expects the lock in place of the play button. The
    // last two rows both charge the fee, but the countdown appears only where the free entry was
    // used, not where the remote switch turned it off.
    struct Case {
        const char* name;
        int level;
        bool freeUsed;
        bool freeSwitch;
        bool lock, play, cost, free, time;
    };
    const Case cases[] = {
        {"level 20", 20, false, true, true, false, false, true, false},
        {"level 21 free", 21, false, true, false, true, false, true, false},
        {"free used", 25, true, true, false, true, true, false, true},
        {"free switched off", 25, false, false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().Level = c.level;
        // The data outlives each pass, so the flag is cleared first; otherwise the "free used" row
        // would carry over into the "free switched off" row, which needs an unused entry.
        Data().HasUsedFreeChance = false;
        if (c.freeUsed) FreeUsed();
        Remote({{"PKHasOneFreeChance", c.freeSwitch}, {"PKEntryFee", 60}});
        PKActivityUI* lobby = Open();
        ASSERT_TRUE(lobby);
        EXPECT_EQ(Shown(lobby->lockGroup), c.lock);
        EXPECT_EQ(Shown(lobby->btnGroup), c.play);
        EXPECT_EQ(Shown(lobby->costNode), c.cost);
        EXPECT_EQ(Shown(lobby->freeNode), c.free);
        EXPECT_EQ(Shown(lobby->timeNode), c.time);
        EXPECT_EQ(lobby->locingText->text(), "Reach Level 21");
        EXPECT_EQ(lobby->coinText->text(), "120");
        EXPECT_EQ(lobby->entryFeeText->text(), "60");
        EXPECT_TRUE(logic->PopStart);
        // Closing takes some steps to finish. Waiting until the lookup returns null makes the next
        // pass start from a newly opened lobby.
        lobby->CloseUI();
        StepUntil([] { return Screens()->GetUIByName(UIName::PKActivityUI) == nullptr; }, 120);
    }
}

// Each pair sits on the edge of a band: 0 to 49 gives 1 second, 50 to 149 gives 2, 150 to 249
// gives 3, 250 to 329 gives 4 and 330 to 399 gives 5. The last draw with a band is 449, for 10
// seconds; 450 lies past the bands and falls back to 1.
TEST_F(PKActivityUITest, WaitDrawsFollowTheWeights) {
    const std::pair<int, int> cases[] = {{0, 1}, {49, 1}, {50, 2}, {149, 2}, {150, 3}, {249, 3}, {250, 4},
                                         {329, 4}, {330, 5}, {399, 5}, {400, 6}, {449, 10}, {450, 1}};
    for (auto [draw, seconds] : cases) EXPECT_EQ(PKActivityUI::SecondsForDraw(draw), seconds) << draw;
}

TEST_F(PKActivityUITest, PlayMatchesAnOpponentAndHandsTheDuelOverOnceAfterTheReveal) {
    PKActivityUI* lobby = Open();
    ASSERT_TRUE(lobby);
    lobby->randomDraw = [] { return 400; }; // a 6-second wait
    Data().TotalPlayCount = 5;
    Press(lobby->playBtn);
    ASSERT_TRUE(lobby->isMatching);
    EXPECT_EQ(lobby->matchingText->text(), "30");
    EXPECT_TRUE(Shown(lobby->textGroup));
    EXPECT_FALSE(Shown(lobby->btnGroup));
    Press(lobby->playBtn);
    EXPECT_EQ(lobby->matchCount, 1) << "a second press while matching does nothing";
    // The extra 0.05 s keeps the checks off the exact second boundaries. The steps add up to 2.05,
    // 3.05 and then 6.05 s, just past the 6-second wait.
    Seconds(2.05f);
    EXPECT_EQ(lobby->matchingText->text(), "29");
    Seconds(1.0f);
    EXPECT_EQ(lobby->matchingText->text(), "28");
    EXPECT_TRUE(lobby->closeBtn->gameObject()->activeSelf());
    Seconds(3.0f);
    // The wait is over: the opponent is revealed, the duel waits 1.2 s of game time.
    EXPECT_FALSE(lobby->closeBtn->gameObject()->activeSelf());
    const GamePlayer& opponent = PKGameCtrl::Instance().opponent;
    EXPECT_GE(opponent.avatar, 1);
    EXPECT_EQ(duel->opened, 0);
    // The reveal began at about 6 s, so the duel is due at about 7.2 s: this step ends at 7.05 s,
    // still too early, and the next at 7.35 s, just after.
    Seconds(1.0f);
    EXPECT_EQ(duel->opened, 0);
    Seconds(0.3f);
    EXPECT_EQ(duel->opened, 1);
    EXPECT_EQ(PKGameCtrl::Instance().LevelID, 6) << "the level Match chose";
    EXPECT_FALSE(lobby->isMatching);
    Seconds(3);
    EXPECT_EQ(duel->opened, 1) << "handed over exactly once";
}

TEST_F(PKActivityUITest, PlayRefusesOfflineAndShortOfCoins) {
    PKActivityUI* lobby = Open();
    ASSERT_TRUE(lobby);
    // The free entry is still unused here, so the refusal comes from the connection and not from
    // the price.
    Online(false);
    Press(lobby->playBtn);
    EXPECT_EQ(Top(), UIName::NoticeUI);
    EXPECT_FALSE(lobby->isMatching);
    UIHelp::Close(UIName::NoticeUI);
    Frames(30);
    Online(true);
    // Without the free entry the press has to pay, which is what brings the coin check into play.
    FreeUsed();
    Player().Cash = 59;
    Press(lobby->playBtn);
    EXPECT_EQ(Top(), UIName::ShopUI);
    EXPECT_EQ(UIHelp::GetShopListType(), 0);
    EXPECT_FALSE(lobby->isMatching);
}

TEST_F(PKActivityUITest, CancelsDuringTheWaitOrTheRevealStartNoDuel) {
    enum class Cancel { Close, Disconnected, SeasonOver };
    for (Cancel how : {Cancel::Close, Cancel::Disconnected, Cancel::SeasonOver}) {
        for (float at : {0.5f, 1.5f}) { // during the 1-second wait, during the reveal
            SCOPED_TRACE(testing::Message() << static_cast<int>(how) << " at " << at);
            PKActivityUI* lobby = Open();
            ASSERT_TRUE(lobby);
            lobby->randomDraw = [] { return 0; };
            Press(lobby->playBtn);
            ASSERT_TRUE(lobby->isMatching);
            Seconds(at);
            if (how == Cancel::Close) {
                if (at < 1) {
                    Press(lobby->closeBtn);
                } else {
                    EXPECT_FALSE(lobby->closeBtn->gameObject()->activeSelf()) << "no close during the reveal";
                    // The close button is hidden by now, so the cancel is called directly to reach
                    // this state.
                    lobby->CancleMatchAndCloseUI();
                }
            } else if (how == Cancel::Disconnected) {
                Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::InternetDisconnected, nullptr);
            } else {
                // Only the status changes and nothing is called, so the lobby has to notice the
                // end of the season by itself while time runs.
                logic->activity->status = GActivityStatus::Over;
            }
            // Even the earlier cancel, at 0.5 s, is followed to 3.5 s, beyond the 2.2 s at which
            // an uncancelled match would have handed over.
            Seconds(3);
            EXPECT_EQ(duel->opened, 0);
            EXPECT_FALSE(lobby->isMatching);
            EXPECT_TRUE(Shown(lobby->btnGroup));
            EXPECT_FALSE(Shown(lobby->textGroup));
            EXPECT_EQ(Top(), UIName::PKActivityUI) << "a cancel keeps the lobby open";
            // The status is shared by the passes; the next one needs a running season to match in.
            logic->activity->status = GActivityStatus::Go;
            lobby->CloseUI();
            StepUntil([] { return Screens()->GetUIByName(UIName::PKActivityUI) == nullptr; }, 120);
        }
    }
}

TEST_F(PKActivityUITest, FailingMatchResetsTheView) {
    PKActivityUI* lobby = Open();
    ASSERT_TRUE(lobby);
    // Points the level reader at a folder without levels, so the match fails inside the press and
    // the view is already reset when Press returns.
    LevelReader::levelBundle = dataDir / "no-levels";
    Press(lobby->playBtn);
    EXPECT_FALSE(lobby->isMatching);
    EXPECT_TRUE(Shown(lobby->btnGroup));
    EXPECT_FALSE(Shown(lobby->textGroup));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PKActivityUI: the match failed"));
    // The draw is left random here. The longest wait of 10 s plus the 1.2 s reveal makes 11.2 s,
    // so 12 s covers any duel still pending.
    Seconds(12);
    EXPECT_EQ(duel->opened, 0);
}

TEST_F(PKActivityUITest, ClosingTheIdleLobbyReleasesTheHeldPopupQueueAndStopsItsTimers) {
    auto popups = std::make_shared<CheckPopupLogic>();
    LogicMng::Instance().CheckPopupLogic = popups;
    popups->IsCanPop = false;
    // Has to come before Open: the countdown timer checked below runs only when the free entry is
    // used.
    FreeUsed();
    PKActivityUI* lobby = Open();
    ASSERT_TRUE(lobby);
    // This shared pointer keeps the timer alive after the lobby is gone, so its state can still be
    // read.
    std::shared_ptr<YarvTimer> freeTimer = lobby->freeTimer;
    ASSERT_TRUE(freeTimer && !freeTimer->IsDone());
    Press(lobby->closeBtn);
    StepUntil([] { return Screens()->GetUIByName(UIName::PKActivityUI) == nullptr; }, 120);
    EXPECT_TRUE(popups->IsCanPop);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "PopUpIfNeeded</color> MainOrder"));
    EXPECT_TRUE(freeTimer->IsDone()) << "the free-entry countdown ends with the lobby";
}

TEST_F(PKActivityUITest, RankButtonOpensTheLeaderboardWhenJoinedElseTheTip) {
    PKActivityUI* lobby = Open();
    ASSERT_TRUE(lobby);
    Press(lobby->rankBtn);
    EXPECT_EQ(Top(), UIName::PKActivityUI);
    EXPECT_TRUE(lobby->rankTip->text && lobby->rankTip->text->text() == PKActivityUI::RankStr);
    // A press that ends in the tip must also leave the lobby clickable, or the second press below
    // would be ignored.
    EXPECT_TRUE(lobby->CanClick());
    Data().HasJoinedRank = true;
    Press(lobby->rankBtn);
    EXPECT_EQ(Top(), UIName::PKRankUI);
    EXPECT_TRUE(lobby->CanClick());
}

TEST_F(PKActivityUITest, WidgetShowsTheSeasonAndOpensTheLobby) {
    GameStart::IsStarted = true;
    auto* canvas = TestSupport::MakeScreenCanvas();
    auto* widget = PKActivityWidget::AddTo(TestSupport::MakeUIObject("PKWidget", canvas->transform()));
    Frames(2);
    EXPECT_EQ(widget->transform()->localScale().x, 1);
    EXPECT_TRUE(TestSupport::ShowsTimeLeft(widget->ShowLastTime->text(), logic->getActivityLeftTime()));
    EXPECT_TRUE(Shown(widget->redDot)) << "a free entry waits";
    FreeUsed();
    // One long frame of a second lets the widget refresh by itself; UpdateInfo is deliberately not
    // called for the red dot.
    Frame(1.0f);
    Frames(1);
    EXPECT_FALSE(Shown(widget->redDot));

    logic->activity->status = GActivityStatus::Result;
    widget->UpdateInfo();
    EXPECT_EQ(widget->ShowLastTime->text(), "Finished");
    EXPECT_EQ(widget->transform()->localScale().x, 1);
    logic->activity->status = GActivityStatus::Over;
    widget->UpdateInfo();
    // The widget hides by scaling to 0 and shows at 1. The Result status keeps it visible as
    // finished; Over hides it.
    EXPECT_EQ(widget->transform()->localScale().x, 0);
    TestSupport::Click(widget->ThisBtn->gameObject());
    EXPECT_EQ(Screens()->GetUIByName(UIName::PKActivityUI), nullptr) << "a tap while closed does nothing";
    EXPECT_TRUE(widget->isCanClick);

    logic->activity->status = GActivityStatus::Go;
    TestSupport::Click(widget->ThisBtn->gameObject());
    EXPECT_EQ(Top(), UIName::PKActivityUI);
    EXPECT_TRUE(widget->isCanClick);
}

} // namespace

namespace {

TEST_F(PKActivityUITest, StartPopupOncePerRunAndTheResultPopupWhileARewardWaits) {
    PKActivityStartPopUpUI start;
    EXPECT_EQ(start.GetUIName(), "PKActivityUI");
    Player().Level = 20;
    EXPECT_FALSE(start.IsNeedToShow()) << "below the entry level";
    Player().Level = 21;
    Online(false);
    EXPECT_FALSE(start.IsNeedToShow()) << "offline";
    Online(true);
    ASSERT_TRUE(start.IsNeedToShow());
    start.Show();
    // The two refused checks above did not use up the popup; showing the lobby does.
    EXPECT_EQ(Top(), UIName::PKActivityUI);
    EXPECT_FALSE(start.IsNeedToShow()) << "once per run";
    auto closed = [] { return Screens()->GetUIByName(UIName::PKActivityUI) == nullptr; };
    UIHelp::Close(UIName::PKActivityUI);
    StepUntil(closed, 120);
    // Clears the mark by hand, so that only the plain open on the next line can have set it again.
    logic->PopStart = false;
    Open()->CloseUI();
    StepUntil(closed, 120);
    EXPECT_FALSE(start.IsNeedToShow()) << "the lobby opened from the widget counts";
    logic->toNext = true;
    logic->NextActivityTime();
    EXPECT_FALSE(logic->PopStart) << "the next season shows it again";

    PKActivityResultPopUpUI result;
    EXPECT_EQ(result.GetUIName(), "PKRankUI");
    // The reward popup is due only with status Result, a joined rank and an uncollected reward.
    // The first row meets all three conditions and each later row breaks exactly one.
    struct Case {
        GActivityStatus status;
        bool joined, collected, due;
    };
    const Case cases[] = {
        {GActivityStatus::Result, true, false, true},
        {GActivityStatus::Result, false, false, false},
        {GActivityStatus::Result, true, true, false},
        {GActivityStatus::Go, true, false, false},
    };
    for (const Case& c : cases) {
        logic->activity->status = c.status;
        Data().HasJoinedRank = c.joined;
        Data().gotReward = c.collected;
        EXPECT_EQ(result.IsNeedToShow(), c.due) << static_cast<int>(c.status) << c.joined << c.collected;
    }
}

} // namespace
