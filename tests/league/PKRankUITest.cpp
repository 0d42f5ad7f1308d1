// The versus leaderboard screen against the loopback server with a fake trusted clock: the rows of
// the placed players, the pinned-row rule, the result layout, fetch failures and reopening.
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ads/AdLogic.h"
#include "core/net/GameNetwork.h"
#include "core/time/DateTimeUtil.h"
#include "data/records/AvatarData.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/CheckPopupLogic.h"
#include "league/LeagueScreens.h"
#include "league/LeagueServerFixture.h"
#include "league/PKActivityLogic.h"
#include "league/PKRankItem.h"
#include "league/PKRankScrollMask.h"
#include "league/PKRankUI.h"
#include "league/PKStreakLevBar.h"
#include "league/PKTryAgainMsgBoxUI.h"
#include "league/RankItem.h"
#include "league/RankPin.h"
#include "home/PassRewardIconItem.h"
#include "home/RewardBoxLogic.h"
#include "home/RewardTypeNodeItem.h"
#include "pass/PopTip.h"
#include "shell/LogicMng.h"
#include "support/Countdown.h"
#include "support/RemoteConfigFetch.h"
#include "support/UIHarness.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScrollView.h"
#include "versus/PKGameCtrl.h"

namespace {

using namespace LeagueTests;
using nlohmann::json;
using TestServer::Fault;
using TestServer::FaultKind;

// The path of the leaderboard request, used to count fetches, inject faults and replace the reply.
constexpr const char* kRows = "PKActivity/getPKActivityGroupRankInfo";

TEST(RankPinTest, OwnRowIsPinnedAtTheEdgeItLeftBy) {
    // Rows 150 tall, a viewport of 600 over a content of 1500 (900 to scroll); y = 1 is the top.
    struct Case {
        const char* name;
        // `scrolledY` is the normalised scroll position, 1 at the top and 0 at the bottom. `own`
        // is a row index from 0, with -1 for no own row.
        float contentH, viewH, scrolledY;
        int own;
        RankPin want;
    };
    // At 1 - 300/900 the view has passed 300, so rows 0 and 1 are gone and index 2 is the first
    // visible: it already pins to the top. At the top, 600/150 = 4 is the last visible index, so
    // row 4 pins to the bottom. With 150 scrolled the indexes are 1 to 5, and row 2 lies inside.
    // With nothing to scroll the position has no effect, so 0.3 still counts from index 0.
    const std::vector<Case> cases = {
        {"own row exactly at the first visible index", 1500, 600, 1 - 300.0f / 900, 2, RankPin::Top},
        {"own row scrolled off the top", 1500, 600, 0, 2, RankPin::Top},
        {"own row wholly inside", 1500, 600, 1 - 150.0f / 900, 2, RankPin::Hidden},
        {"own row at the last visible index", 1500, 600, 1, 4, RankPin::Bottom},
        {"own row below the view", 1500, 600, 1, 8, RankPin::Bottom},
        {"content shorter than the viewport", 450, 600, 1, 9, RankPin::Unchanged},
        {"content exactly as tall as the viewport", 600, 600, 0.3f, 1, RankPin::Hidden},
        {"content exactly as tall, own row at the top", 600, 600, 0.3f, 0, RankPin::Top},
        {"no own row", 1500, 600, 1, -1, RankPin::Unchanged},
    };
    for (const Case& c : cases) EXPECT_EQ(RankPinFor(c.contentH, c.viewH, 150, c.scrolledY, c.own), c.want) << c.name;
    // The two places are not mirror images. The bottom one is -600/2 + 150/2 = -225, while the top
    // one is 15 less than 600/2 - 150/2 = 225.
    EXPECT_FLOAT_EQ(RankPinnedY(true, 600, 150), 210);
    EXPECT_FLOAT_EQ(RankPinnedY(false, 600, 150), -225);
}

class PKRankUITest : public VersusServerFixture {
protected:
    void SetUp() override {
        VersusServerFixture::SetUp();
        DataMng::Instance().PlayerData->Level = 25;
        Online(true);
        logic = std::make_shared<PKActivityLogic>();
        logic->Init();
        // The manager shares this object, so the screens work on the same logic the tests inspect
        // and change.
        LogicMng::Instance().PKActivityLogic = logic;
        // The UI root exists before the league screens are registered and opened.
        Orvane::UI::UIManager::CreateRoot();
        LeagueScreens::Register();
    }
    void TearDown() override {
        // The manager's share goes first, then the fixture's own, so the fixture holds no logic
        // when the base takes the server down.
        LogicMng::Reset();
        logic.reset();
        VersusServerFixture::TearDown();
    }

    /// Season 7 running for another day, the player in its group with `score` and `others` placed beside.
    void JoinedWith(int score, const std::vector<std::pair<std::string, int>>& others) {
        // Season 7 surrounds the present and season 8 starts in two days, so 7 is the running one
        // with a gap behind it.
        server->SetVersusSeasons(Window(7, kNow - kDay, kNow + kDay), Window(8, kNow + 2 * kDay, kNow + 9 * kDay));
        ASSERT_TRUE(Result(logic->GetActivityInfo()));
        // A fatal check here leaves only this helper; the calling test goes on and its own checks
        // report what follows.
        ASSERT_EQ(logic->Status(), GActivityStatus::Go);
        Data().HasJoinedRank = true;
        // The same 7 is used for the season, the score update and the placed players. They must
        // agree for all rows to end up on one board.
        Data().RaceTimes = 7;
        Data().Score = score;
        // Nothing unseen: the layout tests see the rows without the after-duel animation.
        Data().LastScore = score;
        // The score is set in the saved data before this call, which brings the player's row onto
        // the server's board.
        ASSERT_TRUE(Result(logic->C2SActivityUpdateScore(7)));
        for (const auto& [id, points] : others) server->PlaceVersusPlayer(0, 7, id, points);
    }
    /// Opens the screen through the versus event and waits for its load to end.
    PKRankUI* Open() {
        // A null argument means there is no duel outcome to show, as when the lobby opens the
        // screen.
        logic->ShowRankUI(nullptr);
        auto* screen = dynamic_cast<PKRankUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI));
        EXPECT_NE(screen, nullptr);
        // GoogleTest's fatal checks need a void function, so this helper returns null and callers
        // assert on it.
        if (!screen) return nullptr;
        // The waiting node goes away after a failed load as well, so this wait also serves the
        // tests that inject faults.
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return !screen->waitingNode->activeSelf(); }, 20)) << "the load ends";
        return screen;
    }
    static std::vector<std::string> ShownRows(PKRankUI* screen) {
        std::vector<std::string> shown;
        for (auto& view : screen->ScrollView->ItemsList) {
            auto* row = dynamic_cast<RankItem*>(view.get());
            // Pooled views that hold no server row are left out. A row reads as rank, name and
            // score, such as "3 YOU 12".
            if (row && HasServerRow(row->Data))
                shown.push_back(std::to_string(row->Data.PlayerRank) + " " + row->nameText->text() + " " +
                                row->scoreText->text());
        }
        return shown;
    }

    std::shared_ptr<PKActivityLogic> logic;
};

TEST_F(PKRankUITest, ShowsThePlacedPlayersInRankOrderWithTheCountdown) {
    // The scores sort as 30, 20, 12 and 5, which puts the player third among four.
    JoinedWith(12, {{"ann", 30}, {"bob", 20}, {"cid", 5}});
    PKRankUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(server->RequestCount(kRows), 1);
    ASSERT_EQ(screen->RankList.size(), 4u);
    const std::vector<std::string> shown = ShownRows(screen);
    ASSERT_EQ(shown.size(), 4u);
    // For the other players only the rank and the score are checked, not the name shown.
    EXPECT_EQ(shown[0].substr(0, 2), "1 ");
    EXPECT_NE(shown[0].find("30"), std::string::npos);
    EXPECT_EQ(shown[2], "3 YOU 12");
    EXPECT_NE(shown[3].find(" 5"), std::string::npos);
    // The fetch also writes the own rank into the saved data.
    EXPECT_EQ(Data().Rank, 3);
    EXPECT_TRUE(screen->ScrollRect->gameObject()->activeSelf());
    EXPECT_FALSE(screen->errorNode->activeSelf());
    EXPECT_TRUE(screen->closeBtn->gameObject()->activeSelf());
    EXPECT_FALSE(screen->btnNode->activeSelf());
    EXPECT_TRUE(screen->timeNode->activeSelf());
    EXPECT_TRUE(TestSupport::ShowsTimeLeft(screen->countDownText->text(), logic->getActivityLeftTime()));
    EXPECT_FALSE(screen->MyRankItem->gameObject()->activeSelf()) << "four rows fit: nothing to pin";
    EXPECT_FALSE(screen->OpenParams().has_value());
}

TEST_F(PKRankUITest, FetchFailureShowsTheErrorViewAndLogsIt) {
    JoinedWith(12, {{"ann", 30}});
    // An error status, an unreadable body and a closed connection must all end in the same view.
    const std::vector<std::pair<const char*, Fault>> faults = {
        {"500", Fault{FaultKind::Status, 500}},
        {"garbage", Fault{FaultKind::Garbage}},
        {"closed", Fault{FaultKind::Close}},
    };
    for (const auto& [name, fault] : faults) {
        // Cleared in each round, so a message from the round before cannot satisfy the check.
        log.Clear();
        // The fault covers one request, so it is used up by the opening below.
        server->InjectFault(kRows, fault, 1);
        PKRankUI* screen = Open();
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_TRUE(screen->errorNode->activeSelf()) << name;
        EXPECT_FALSE(screen->ScrollRect->gameObject()->activeSelf()) << name;
        // The close button stays available, so a failed load does not trap the player on the
        // screen.
        EXPECT_TRUE(screen->closeBtn->gameObject()->activeSelf()) << name;
        EXPECT_TRUE(log.Contains("the leaderboard could not be loaded")) << name;
        Result(screen->Close());
        Frames(2);
    }
}

TEST_F(PKRankUITest, ResultWithSavedRowsSendsNoRequestAndLabelsTheButton) {
    JoinedWith(12, {{"ann", 30}});
    // This first opening fetches the rows and leaves them in the saved data, which the result
    // layout then shows.
    ASSERT_NE(Open(), nullptr);
    Result(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI)->Close());
    // Taken after the first fetch; both result openings must leave this count unchanged.
    const int fetched = server->RequestCount(kRows);
    ASSERT_EQ(Data().RankList.size(), 2u);
    logic->activity->updateStatus(GActivityStatus::Result, -1);
    ASSERT_TRUE(logic->isResult());
    Frames(2);

    struct Case {
        const char* name;
        bool reward;
        const char* label;
    };
    for (const Case& c : {Case{"with a reward", true, "Collect"}, Case{"without", false, "Next"}}) {
        // The screen reads these saved rows in the result state, so changing them here decides
        // which layout appears. Clearing them all first removes what the round before had added.
        for (PKRankItemData& row : Data().RankList) {
            row.rewardList.clear();
            if (c.reward && row.RankInfo.playerId == Me()) row.rewardList.push_back({RewardType::Cash, 50});
        }
        PKRankUI* screen = Open();
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_EQ(server->RequestCount(kRows), fetched) << c.name;
        EXPECT_FALSE(screen->closeBtn->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(screen->btnNode->activeSelf()) << c.name;
        // The label follows the own row's reward: "Collect" when there is one, "Next" when there
        // is none.
        EXPECT_EQ(screen->rewardBtnText->text(), c.label) << c.name;
        EXPECT_EQ(screen->rewardNode->activeSelf(), c.reward) << c.name;
        EXPECT_EQ(screen->noRewardNode->activeSelf(), !c.reward) << c.name;
        EXPECT_EQ(screen->countDownText->text(), "FINISH") << c.name;
        Result(screen->Close());
        Frames(2);
    }
}

TEST_F(PKRankUITest, CollectGrantsOnceThenClosesAndLeadsOn) {
    auto popups = std::make_shared<CheckPopupLogic>();
    LogicMng::Instance().CheckPopupLogic = popups;
    struct Case {
        const char* name;
        bool ownRow;
        int coins;
        bool greeted;
    };
    // The season window still runs, so the status returns to Go after the collect.
    for (const Case& c : {Case{"a coin reward, the new season not greeted", true, 50, false},
                          Case{"no own row, the season greeted", false, 0, true}}) {
        // The round before has ended in a collect, so each round joins anew and returns the scores
        // and the status to a running season.
        JoinedWith(12, {{"ann", 30}});
        // Opened and closed once only to have the rows fetched and saved.
        ASSERT_NE(Open(), nullptr) << c.name;
        Result(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI)->Close());
        Frames(2);
        for (PKRankItemData& row : Data().RankList)
            if (row.RankInfo.playerId == Me()) {
                row.rewardList = {{RewardType::Cash, 50}};
                row.boxIndex = 0; // a plain coin reward, not a chest
            }
        // Without an own row there is nothing to grant, yet the button must still close the screen
        // and lead on.
        if (!c.ownRow)
            std::erase_if(Data().RankList, [](const PKRankItemData& row) { return row.RankInfo.playerId == Me(); });
        // The first round leaves this true, so without the reset the second could not show that
        // its collect sets it.
        Data().gotReward = false;
        logic->activity->updateStatus(GActivityStatus::Result, -1);
        popups->IsCanPop = false;
        // True means the new season was already greeted. The collect then allows popups again;
        // otherwise it opens the lobby.
        logic->PopStart = c.greeted;
        PKRankUI* screen = Open();
        ASSERT_NE(screen, nullptr) << c.name;
        // The button is tapped only once the screen accepts clicks; earlier taps would prove
        // nothing about the collect.
        ASSERT_TRUE(TestSupport::PumpUntil([&] { return screen->CanClick(); }, 60)) << c.name;
        // Read right before the taps. Three quick taps must add 50 once, not 150.
        const int cash = DataMng::Instance().PlayerData->Cash;
        for (int tap = 0; tap < 3; ++tap) TestSupport::Click(screen->rewardBtn->gameObject());
        auto* manager = Orvane::UI::UIManager::Instance.get();
        // The screen closes over several frames, so the checks wait until another one, or none, is
        // on top.
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return manager->GetTopUIName() != std::string(UIName::PKRankUI); }, 20))
            << c.name;
        Frames(3);
        EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + c.coins) << c.name;
        EXPECT_TRUE(Data().gotReward) << c.name;
        EXPECT_EQ(logic->Status(), GActivityStatus::Go) << c.name;
        EXPECT_EQ(manager->GetTopUIName() == std::string(UIName::PKActivityUI), !c.greeted) << c.name;
        EXPECT_EQ(popups->IsCanPop, c.greeted) << c.name;
        // True in both cases: it was set beforehand in one, and opening the lobby sets it in the
        // other.
        EXPECT_TRUE(logic->PopStart) << c.name;
        // The lobby is closed so that the next round starts without it on the stack.
        if (!c.greeted) Result(manager->GetUIByName(UIName::PKActivityUI)->Close());
    }
}

TEST_F(PKRankUITest, EmptyRowsAfterAFetchEndTheSeasonAndClose) {
    JoinedWith(12, {});
    // The fetch succeeds but brings no rows, which is handled apart from a failed fetch: no error
    // view is expected to stay.
    server->SetReply(kRows, {{"result", json::array()}});
    // `Open` is not used here, because it expects a screen that stays up while its load ends, and
    // this one closes itself.
    logic->ShowRankUI(nullptr);
    // Either sign of the season's end is accepted: the result state, or any other status than Go.
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return logic->isResult() || logic->Status() != GActivityStatus::Go; }, 20));
    EXPECT_TRUE(TestSupport::PumpUntil(
        [&] { return Orvane::UI::UIManager::Instance->GetTopUIName() != std::string(UIName::PKRankUI); }, 20));
}

TEST_F(PKRankUITest, ReopeningKeepsOneListenerPerEvent) {
    JoinedWith(12, {{"ann", 30}});
    // Counted before the screen first opens, so only its own listener may come on top.
    const size_t others = logic->activity->changeStatusAction.Count();
    // A listener left behind by each closing would add up to 6 after the last opening.
    for (int i = 0; i < 5; ++i) {
        PKRankUI* screen = Open();
        ASSERT_NE(screen, nullptr);
        Result(screen->Close());
        Frames(2);
    }
    PKRankUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->closeBtn->onClick.listenerCount(), 1u);
    EXPECT_EQ(logic->activity->changeStatusAction.Count(), others + 1);
}

TEST_F(PKRankUITest, TheOwnRowTakesTheEditedProfileAndOtherRowsIgnoreTaps) {
    JoinedWith(12, {{"ann", 30}});
    PKRankUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    PKRankItem *own = nullptr, *other = nullptr;
    // The rows are told apart by `isSelf`. Only views that carry server data count, so the two
    // joined players give one of each.
    for (auto& view : screen->ScrollView->ItemsList)
        if (auto* row = dynamic_cast<PKRankItem*>(view.get()); row && HasServerRow(row->Data))
            (row->Data.isSelf ? own : other) = row;
    ASSERT_TRUE(own && other);
    // The profile is changed directly, as an editor would have done before it calls back.
    auto& profile = *DataMng::Instance().AvatarData;
    profile.AvatarIndex = 7;
    // An empty name makes the own row show "YOU".
    profile.AvatarName = "";
    const std::string otherName = other->nameText->text();
    const int otherAvatar = other->Data.AvatarImageIndex;
    // The profile already differs at this point, so a row that wrongly took it over would show
    // avatar 7.
    TestSupport::Click(other->itemBtn->gameObject());
    EXPECT_EQ(other->nameText->text(), otherName);
    EXPECT_EQ(other->Data.AvatarImageIndex, otherAvatar);
    // Without a profile editor wired the completion runs at once.
    TestSupport::Click(own->itemBtn->gameObject());
    EXPECT_EQ(own->nameText->text(), "YOU");
    EXPECT_EQ(own->Data.AvatarImageIndex, 7);
    // The row in the saved list is a separate thing from the view, and it must take the new avatar
    // too.
    ASSERT_NE(logic->GetMyRankItemData(), nullptr);
    EXPECT_EQ(logic->GetMyRankItemData()->AvatarImageIndex, 7) << "the saved row keeps it";
    profile.AvatarName = "Kim";
    TestSupport::Click(own->itemBtn->gameObject());
    EXPECT_EQ(own->nameText->text(), "Kim");
}

// ---- the rows as they stood before the duel ----

std::vector<PKRankItemData> Board(int ownRank, int rows) {
    std::vector<PKRankItemData> list;
    for (int r = 1; r <= rows; ++r) {
        PKRankItemData row;
        row.RankInfo.playerId = "r" + std::to_string(r);
        row.RankInfo.rank = r;
        row.RankInfo.score = 100 - r;
        row.PlayerRank = r;
        row.isSelf = r == ownRank;
        // One coin in each row, which differs from every reward of `RewardOfRank`, so a replaced
        // reward can be recognised.
        row.rewardList = {{RewardType::Cash, 1}};
        list.push_back(row);
    }
    return list;
}

// The count names the rank it belongs to: rank 4 gives 40. Only rank 1 gives a chest, 112; the
// others keep the default type, which the test expects as box 0.
RewardBoxData RewardOfRank(int rank) {
    RewardBoxData box;
    if (rank == 1) box.type = static_cast<ChestType>(112);
    box.rewardList = {{RewardType::Cash, 10 * rank}};
    return box;
}

TEST(PKRankOldListTest, RowsShowTheirRanksOfBeforeTheDuel) {
    struct Case {
        const char* name;
        int ownRank, savedLastRank, score, lastScore;
        int wantLast, wantNew;
        // The ranks the rows should display, listed in the new order.
        std::vector<int> shown;
    };
    // In the fall from 3 to 5 the own row is now fifth and shows 3, while the rows now at 3 and 4
    // stood at 4 and 5, hence 1, 2, 4, 5, 3, 6. A saved rank of 0 counts as the last place, here
    // 6. With equal scores nothing is shifted, even though the saved ranks still differ.
    const std::vector<Case> cases = {
        {"a fall 3 -> 5: X (old 4) and Y (old 5) passed", 5, 3, 12, 16, 3, 5, {1, 2, 4, 5, 3, 6}},
        {"a rise 5 -> 3: the mirror", 3, 5, 20, 12, 5, 3, {1, 2, 5, 3, 4, 6}},
        {"a first appearance comes from the last place", 4, 0, 20, 0, 6, 4, {1, 2, 3, 6, 4, 5}},
        {"a rise onto a chest rank", 1, 2, 40, 30, 2, 1, {2, 1, 3, 4, 5, 6}},
        {"score changed, rank kept", 3, 3, 20, 12, 3, 3, {1, 2, 3, 4, 5, 6}},
        {"nothing unseen", 3, 5, 20, 20, 5, 3, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        const std::vector<PKRankItemData> rows = Board(c.ownRank, 6);
        // A copy to compare with at the end, since the rows must come out of the call unchanged.
        const std::vector<PKRankItemData> before = rows;
        PKActivityData saved;
        saved.Rank = c.ownRank;
        saved.LastRank = c.savedLastRank;
        saved.Score = c.score;
        saved.LastScore = c.lastScore;
        // Both start at -1, a value no case expects, so a result that was not written would fail.
        int lastRank = -1, newRank = -1;
        const std::vector<PKRankItemData> old = MakeOldRankList(rows, saved, RewardOfRank, lastRank, newRank);
        EXPECT_EQ(lastRank, c.wantLast) << c.name;
        EXPECT_EQ(newRank, c.wantNew) << c.name;
        ASSERT_EQ(old.size(), rows.size()) << c.name;
        for (size_t i = 0; i < old.size(); ++i) {
            EXPECT_EQ(old[i].RankInfo.rank, rows[i].RankInfo.rank) << c.name << ": the order stays the new one";
            EXPECT_EQ(old[i].PlayerRank, c.shown[i]) << c.name << " row " << i;
            if (old[i].PlayerRank != rows[i].PlayerRank) {
                // A row whose shown rank went back shows that rank's reward.
                ASSERT_EQ(old[i].rewardList.size(), 1u) << c.name;
                EXPECT_EQ(old[i].rewardList[0].count, 10 * c.shown[i]) << c.name << " row " << i;
                // In the rise onto rank 1 the row now second shows rank 1 again, and with it the
                // chest 112. The own row shows rank 2 and a plain reward of 20.
                EXPECT_EQ(old[i].boxIndex, c.shown[i] == 1 ? 112 : 0) << c.name << " row " << i;
            } else {
                EXPECT_EQ(old[i].rewardList, rows[i].rewardList) << c.name << " row " << i;
            }
            // Only the own row goes back to its old score, and only if the score changed. The
            // saved data holds no earlier scores of the others.
            const int wantScore = rows[i].isSelf && c.score != c.lastScore ? c.lastScore : rows[i].RankInfo.score;
            EXPECT_EQ(old[i].RankInfo.score, wantScore) << c.name << " row " << i;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].PlayerRank, before[i].PlayerRank) << c.name << ": the saved rows are untouched";
            EXPECT_EQ(rows[i].RankInfo.score, before[i].RankInfo.score) << c.name;
        }
    }
}

TEST(PKRankOldListTest, SlideStartsAndTheRowsTheAnimationNeeds) {
    // Rows 150 tall: a rise starts the passed rows one row higher, a fall one row lower.
    struct Slide {
        int serverRank, lastRank, newRank;
        float want;
    };
    // For 5 -> 3 the server ranks 3 to 5 start at +150, while 2 and 6 stay in place. For 3 -> 5
    // the same band starts at -150. Both ends belong to the band, and an unchanged rank moves
    // nothing.
    for (const Slide& c : {Slide{4, 5, 3, 150}, Slide{5, 5, 3, 150}, Slide{3, 5, 3, 150}, Slide{2, 5, 3, 0},
                           Slide{6, 5, 3, 0}, Slide{4, 3, 5, -150}, Slide{3, 3, 5, -150}, Slide{4, 4, 4, 0}})
        EXPECT_FLOAT_EQ(PKRankSlideStartY(c.serverRank, c.lastRank, c.newRank, 150), c.want)
            << c.serverRank << " in " << c.lastRank << " -> " << c.newRank;
    // Six rows with the own one at rank 3: both ends of the move exist, so it can be played.
    EXPECT_TRUE(PKRankCanAnimate(Board(3, 6), 5, 3));
    EXPECT_FALSE(PKRankCanAnimate(Board(3, 6), 9, 3)) << "no row of the old rank";
    EXPECT_FALSE(PKRankCanAnimate(Board(3, 6), 3, 0)) << "no row of the new rank";
    // An own rank of 0 marks no row, so there is nothing to slide although both ranks exist.
    EXPECT_FALSE(PKRankCanAnimate(Board(0, 6), 5, 3)) << "no own row";
}

// ---- the after-duel animation and the hand-overs ----

/// Records the interstitials asked for and shows none.
class CountingAds : public AdLogic {
public:
    int asks = 0;
    // The request is noted and answered with false at once, so the hand-over has to go on without
    // an ad having been shown.
    Engine::Task<bool> ShowInterstitial(InterstitialAdFrom from) override {
        ++asks;
        froms.push_back(from);
        co_return false;
    }
    std::vector<InterstitialAdFrom> froms;
};

class PKRankAnimTest : public PKRankUITest {
protected:
    void SetUp() override {
        PKRankUITest::SetUp();
        ads = std::make_shared<CountingAds>();
        // Installed after the base set-up has prepared the manager and before any screen opens.
        // The base's tear-down resets the manager.
        LogicMng::Instance().AdLogic = ads;
    }
    // The last two values of the parameters are the streak before and after the duel; the first
    // two are the scores the tests pair with `LastScore` and `Score`. The wait is the same as in
    // `Open`.
    PKRankUI* OpenWith(const PKRankUIOpenParams& params) {
        logic->ShowRankUI(&params);
        auto* screen = dynamic_cast<PKRankUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI));
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return !screen->waitingNode->activeSelf(); }, 20)) << "the load ends";
        return screen;
    }
    /// Steps frames of 0.05 s until `cond` holds; the seconds it took, or -1 past `limit`.
    static float SecondsUntil(const std::function<bool()>& cond, float limit = 6) {
        float t = 0;
        // The condition is checked before the first frame, so the result is 0 when it already
        // holds. Tests that ask for more than 0 therefore also demand that the event was still to
        // come.
        while (!cond()) {
            if (t > limit) return -1;
            Frame(0.05f);
            t += 0.05f;
        }
        return t;
    }
    static std::string Top() { return Orvane::UI::UIManager::Instance->GetTopUIName(); }
    /// The rank text, content offset and visibility of the pooled rows, by server rank.
    static std::map<int, std::tuple<std::string, float, bool>> Views(PKRankUI* screen) {
        // Looking up a rank that has no view with `[]` adds an empty entry: no text, offset 0, not
        // visible. The map is a snapshot and must be taken again after frames have run.
        std::map<int, std::tuple<std::string, float, bool>> out;
        for (auto& view : screen->ScrollView->ItemsList) {
            auto* row = dynamic_cast<PKRankItem*>(view.get());
            if (!row || !row->gameObject()->activeSelf() || !HasServerRow(row->Data)) continue;
            out[row->Data.RankInfo.rank] = {row->rankText->text(), row->childRoot->transform()->localPosition().y,
                                            row->childRoot->activeSelf()};
        }
        return out;
    }
    std::shared_ptr<CountingAds> ads;
};

TEST_F(PKRankAnimTest, NothingChangedAfterADuelHandsOverToTheLobby) {
    JoinedWith(12, {{"ann", 30}});
    // Scores and streak are the same before and after, so there is nothing to animate and the
    // hand-over starts by itself.
    PKRankUI* screen = OpenWith({12, 12, 2, 2});
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsRankUpAnim());
    const float asked = SecondsUntil([&] { return ads->asks > 0; });
    EXPECT_NEAR(asked, 0.5f, 0.1f);
    EXPECT_EQ(ads->froms, std::vector<InterstitialAdFrom>{InterstitialAdFrom::PKLevelFinish});
    // Timed from the ad request, so the lobby comes about 1.5 s after the load.
    const float lobby = SecondsUntil([&] { return Top() == std::string(UIName::PKActivityUI); });
    EXPECT_NEAR(lobby, 1.0f, 0.1f);
    EXPECT_EQ(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI), nullptr);
    EXPECT_EQ(ads->asks, 1);
}

TEST_F(PKRankAnimTest, OpenedFromTheLobbyWithNothingPendingStays) {
    JoinedWith(12, {{"ann", 30}});
    ASSERT_NE(Open(), nullptr);
    // This runs 3 s, twice as long as the whole hand-over takes after a duel.
    Frames(60, 0.05f);
    EXPECT_EQ(ads->asks, 0);
    EXPECT_EQ(Top(), std::string(UIName::PKRankUI));
}

TEST_F(PKRankAnimTest, ClosingTheScreenStopsAPendingHandOver) {
    JoinedWith(12, {{"ann", 30}});
    struct Case {
        const char* name;
        float closeAt;
        int asks;
    };
    // The ad is asked for at 0.5 s and the lobby opens near 1.5 s. Closing at 0.2 s comes before
    // both, and closing at 1.0 s falls between them.
    for (const Case& c : {Case{"before the interstitial", 0.2f, 0}, Case{"during the last wait", 1.0f, 1}}) {
        // The recorder is shared by both rounds, so its counter starts again.
        ads->asks = 0;
        PKRankUI* screen = OpenWith({12, 12, 2, 2});
        ASSERT_NE(screen, nullptr) << c.name;
        Frames(static_cast<int>(c.closeAt / 0.05f), 0.05f);
        Result(screen->Close());
        // Another 3 s pass, long enough for a hand-over that was still running to open the lobby.
        Frames(60, 0.05f);
        EXPECT_EQ(ads->asks, c.asks) << c.name;
        // An empty stack shows that neither the rank screen nor the lobby came back.
        EXPECT_TRUE(Orvane::UI::UIManager::Instance->GetStackUINames().empty()) << c.name << ": no lobby";
    }
}

TEST_F(PKRankAnimTest, ALostStreakWithNoScoreOpensTheKeepStreakBox) {
    JoinedWith(0, {{"ann", 30}});
    // The streak fell from 3 to 0 with no score on either side of the duel, which leads to the box
    // instead of the lobby.
    PKRankUI* screen = OpenWith({0, 0, 3, 0});
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsRankUpAnim());
    EXPECT_NEAR(SecondsUntil([&] { return Top() == std::string(UIName::PKTryAgainMsgBoxUI); }), 0.5f, 0.1f);
    // The box is handed the duel's outcome, so it stays to offer the keep.
    Frames(20, 0.05f);
    auto* box = dynamic_cast<PKTryAgainMsgBoxUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKTryAgainMsgBoxUI));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->rankUIOpenParams.has_value());
    // The old streak has to reach the box, as the player's current one is already gone.
    EXPECT_EQ(box->rankUIOpenParams->oldStreak, 3);
    EXPECT_EQ(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI), nullptr);
    ASSERT_TRUE(logic->rankOpenParams.has_value());
    EXPECT_EQ(logic->rankOpenParams->oldStreak, 3);
    EXPECT_EQ(logic->rankOpenParams->newStreak, 0);
    // This way out asks for no interstitial, unlike the hand-over to the lobby.
    EXPECT_EQ(ads->asks, 0);
}

TEST_F(PKRankAnimTest, AGainWithTheRankKeptPlaysTheLightsThenTheStreakStep) {
    JoinedWith(12, {{"ann", 30}, {"bob", 20}, {"cid", 5}});
    // Set after `JoinedWith`, which marks the score as already seen. The old rank equals the
    // present one, so only the score and the streak have something to show.
    Data().LastRank = 3;
    Data().LastScore = 9;
    Data().WinningStreakLevel = 3; // as the duel saved it
    PKRankUI* screen = OpenWith({9, 12, 2, 3});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsRankUpAnim());
    EXPECT_TRUE(screen->mask->gameObject()->activeSelf());
    EXPECT_TRUE(screen->MyRankItem->gameObject()->activeSelf()) << "the floating own row";
    // The floating row starts from the old score, although the saved score is already 12.
    EXPECT_EQ(screen->MyRankItem->scoreText->text(), "9");
    EXPECT_FALSE(std::get<2>(Views(screen)[3])) << "the list's own row shows nothing under it";
    // Levels count from 1 and cells from 0. The lambda captures `screen` by reference, so after
    // the reopening below it reads the new screen.
    auto cell = [&](int level) { return screen->streakLevBar->items[static_cast<size_t>(level - 1)]->canvasGroup->alpha(); };
    EXPECT_EQ(cell(2), 1.0f);
    // Lights, then the fades of 0.6 s each.
    ASSERT_GT(SecondsUntil([&] { return Data().LastScore == 12; }), 0);
    EXPECT_EQ(screen->MyRankItem->scoreText->text(), "12");
    EXPECT_EQ(Data().LastRank, 3);
    // The fades run one after the other: the cell of level 2 goes out in 0.6 s while level 3 stays
    // dark, and then level 3 comes up in another 0.6 s.
    const float faded = SecondsUntil([&] { return cell(2) == 0.0f; });
    EXPECT_NEAR(faded, 0.6f, 0.1f);
    EXPECT_EQ(cell(3), 0.0f);
    EXPECT_NEAR(SecondsUntil([&] { return cell(3) == 1.0f; }), 0.6f, 0.1f);
    // Compared with -1 rather than 0, because the animation may already be over when the last fade
    // is seen.
    ASSERT_GT(SecondsUntil([&] { return !screen->IsRankUpAnim(); }), -1);
    EXPECT_FALSE(screen->mask->gameObject()->activeSelf());
    EXPECT_TRUE(screen->StartAutoClose());
    // The stored outcome now holds the new streak on both sides, so the streak step has nothing
    // left to play.
    EXPECT_EQ(logic->rankOpenParams->oldStreak, 3) << "a reopening does not replay the gain";
    EXPECT_GT(SecondsUntil([&] { return Top() == std::string(UIName::PKActivityUI); }), 0);
    EXPECT_EQ(ads->asks, 1);

    // The same parameters again: nothing unseen, no animation.
    Result(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKActivityUI)->Close());
    // Opened with the outcome the logic kept from the run above, not with a fresh one.
    screen = OpenWith(*logic->rankOpenParams);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsRankUpAnim());
    EXPECT_EQ(cell(3), 1.0f);
}

TEST_F(PKRankAnimTest, TheStreakBarAndTheTipAreSetWhenTheScreenOpens) {
    JoinedWith(12, {{"ann", 30}});
    // A failed load runs no animation: the bar shows what the opening set.
    struct Case {
        const char* name;
        std::optional<PKRankUIOpenParams> params;
        // `saved` is the level in the player's data and `shown` the one cell expected to be lit.
        int saved;
        int shown;
    };
    // The old level is shown only while a gain is still to be played, as with 2 -> 3. With 4 -> 4
    // the saved level 2 wins over the parameters.
    const Case cases[] = {
        {"from the lobby: the saved level", std::nullopt, 3, 3},
        {"a gain still to show: the old level", PKRankUIOpenParams{12, 12, 2, 3}, 3, 2},
        {"nothing to show: the saved level", PKRankUIOpenParams{12, 12, 4, 4}, 2, 2},
    };
    for (const Case& c : cases) {
        Data().WinningStreakLevel = c.saved;
        server->InjectFault(kRows, Fault{FaultKind::Status, 500}, 1);
        PKRankUI* screen = c.params ? OpenWith(*c.params) : Open();
        ASSERT_NE(screen, nullptr) << c.name;
        ASSERT_TRUE(screen->errorNode->activeSelf()) << c.name;
        // Each cell is checked, so exactly one is lit and all others are fully transparent.
        for (int level = 1; level <= PKStreakLevBar::MaxLevel; ++level)
            EXPECT_EQ(screen->streakLevBar->items[static_cast<size_t>(level - 1)]->canvasGroup->alpha(),
                      level == c.shown ? 1.0f : 0.0f)
                << c.name << ", cell " << level;
        // A chest tip left open is gone at the next opening.
        const std::vector<RewardData> rewards{{RewardType::Cash, 5}, {RewardType::Hint, 2}};
        // The error view offers no rows to tap, so the handler is called directly with the close
        // button as its anchor.
        screen->OnPkRankItemChestClicked(static_cast<Engine::RectTransform*>(screen->closeBtn->transform()), rewards);
        ASSERT_TRUE(screen->rewardBoxTip->gameObject()->activeSelf());
        // The tip lists what the chest holds.
        ASSERT_EQ(screen->rewardBoxTip->rewardList.size(), rewards.size()) << c.name;
        EXPECT_TRUE(screen->rewardBoxTip->rewardRoot->gameObject()->activeSelf()) << c.name;
        EXPECT_EQ(screen->rewardBoxTip->rewardList[0]->shownType(), InventoryItemType::Cash) << c.name;
        EXPECT_EQ(screen->rewardBoxTip->rewardList[1]->shownType(), InventoryItemType::Hint) << c.name;
        EXPECT_EQ(screen->rewardBoxTip->rewardList[1]->count, 2) << c.name;
        // Each tip entry holds icons for several types; only the one for cash is compared with the
        // shared reward picture.
        for (const PassRewardIconItem* icon : screen->rewardBoxTip->rewardList[0]->rewards)
            if (icon->type == InventoryItemType::Cash) {
                ASSERT_TRUE(icon->icon->sprite()) << c.name;
                EXPECT_EQ(icon->icon->sprite()->name(), RewardBoxLogic::getIconSprite(InventoryItemType::Cash)->name()) << c.name;
            }
        Result(screen->Close());
        Frames(2);
        // The fault was used up by the first opening, so this one loads as usual.
        screen = Open();
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_FALSE(screen->rewardBoxTip->gameObject()->activeSelf()) << c.name;
        Result(screen->Close());
        Frames(2);
    }
}

TEST_F(PKRankAnimTest, AFallShowsTheOldPlacesThenGlidesToTheNewRank) {
    // The scores sort as 30, 20, 15, 14, 12 and 5, so 12 is fifth. The former 16 stood third,
    // ahead of 15 and 14.
    JoinedWith(12, {{"ann", 30}, {"bob", 20}, {"xav", 15}, {"yve", 14}, {"cid", 5}});
    Data().LastRank = 3;
    Data().LastScore = 16;
    PKRankUI* screen = OpenWith({16, 12, 2, 2});
    ASSERT_NE(screen, nullptr);
    // The new rank comes from the fetch; the test sets only the old one.
    ASSERT_EQ(Data().Rank, 5);
    auto views = Views(screen);
    ASSERT_EQ(views.size(), 6u);
    // X and Y at ranks 3 and 4 show 4 and 5 one row lower, where they stood; the own place is empty.
    EXPECT_EQ(std::get<0>(views[3]), "4");
    EXPECT_EQ(std::get<0>(views[4]), "5");
    EXPECT_FLOAT_EQ(std::get<1>(views[3]), -PKRankUI::RowHeight);
    EXPECT_FLOAT_EQ(std::get<1>(views[4]), -PKRankUI::RowHeight);
    // The own row stays hidden in the list while the floating one stands in front with the old
    // rank and score.
    EXPECT_FALSE(std::get<2>(views[5]));
    EXPECT_EQ(std::get<0>(views[2]), "2");
    EXPECT_FLOAT_EQ(std::get<1>(views[2]), 0);
    EXPECT_EQ(screen->MyRankItem->rankText->text(), "3");
    EXPECT_EQ(screen->MyRankItem->scoreText->text(), "16");

    ASSERT_GT(SecondsUntil([&] { return !screen->IsRankUpAnim(); }), 0);
    // Read again, since the first map still holds the places from before the glide.
    views = Views(screen);
    for (int rank = 1; rank <= 6; ++rank) {
        EXPECT_EQ(std::get<0>(views[rank]), std::to_string(rank)) << rank;
        // Any offset left over would remain on a pooled row after the animation, so all six must
        // be back at 0.
        EXPECT_FLOAT_EQ(std::get<1>(views[rank]), 0) << rank;
    }
    EXPECT_TRUE(std::get<2>(views[5])) << "the own row is back in the list";
    // The change is now marked as seen, so the next opening finds nothing to animate.
    EXPECT_EQ(Data().LastRank, 5);
    EXPECT_EQ(Data().LastScore, 12);
    EXPECT_GT(SecondsUntil([&] { return Top() == std::string(UIName::PKActivityUI); }), 0);
}

TEST_F(PKRankAnimTest, ClosingDuringTheAnimationStopsItAndItsHandOver) {
    JoinedWith(12, {{"ann", 30}, {"bob", 20}, {"xav", 15}, {"yve", 14}, {"cid", 5}});
    Data().LastRank = 3;
    Data().LastScore = 16;
    PKRankUI* screen = OpenWith({16, 12, 2, 2});
    ASSERT_NE(screen, nullptr);
    // After 0.2 s the animation is under way, so the closing really interrupts it.
    Frames(4, 0.05f);
    ASSERT_TRUE(screen->IsRankUpAnim());
    Result(screen->Close());
    // These 4 s are enough for an animation that kept running to finish and hand over.
    Frames(80, 0.05f);
    EXPECT_FALSE(screen->IsRankUpAnim());
    EXPECT_EQ(ads->asks, 0);
    EXPECT_TRUE(Orvane::UI::UIManager::Instance->GetStackUINames().empty());
    EXPECT_EQ(Data().LastScore, 12) << "shown in part, not shown again";
}

TEST_F(PKRankAnimTest, AChangeTheRowsCannotShowSkipsTheAnimation) {
    JoinedWith(12, {{"ann", 30}});
    // With two rows on the board there is no rank 9 to start from, so `PKRankCanAnimate` refuses
    // the move.
    Data().LastRank = 9; // no such row
    Data().LastScore = 3;
    PKRankUI* screen = OpenWith({3, 12, 1, 1});
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsRankUpAnim());
    EXPECT_FALSE(screen->MyRankItem->gameObject()->activeSelf() && screen->mask->gameObject()->activeSelf());
    // The skipped change still counts as seen: the old rank moves from 9 to the present 2.
    EXPECT_EQ(Data().LastRank, 2);
    EXPECT_EQ(std::get<0>(Views(screen)[2]), "2");
    // Skipping the animation does not skip the hand-over, or the player would stay here after the
    // duel.
    EXPECT_GT(SecondsUntil([&] { return Top() == std::string(UIName::PKActivityUI); }), 0);
}

TEST_F(PKRankAnimTest, InTheResultStateNoAnimationPlaysAndTheChangeIsSeen) {
    JoinedWith(12, {{"ann", 30}});
    // Opened while the season still runs, so the result state has saved rows to show.
    ASSERT_NE(Open(), nullptr);
    Result(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI)->Close());
    // Changed only after this first opening and closing, so the opening in the result state is the
    // first to meet the unseen change.
    Data().LastScore = 4;
    Data().LastRank = 1;
    logic->activity->updateStatus(GActivityStatus::Result, -1);
    Frames(2);
    PKRankUI* screen = OpenWith({4, 12, 1, 2});
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsRankUpAnim());
    // Marked as seen without having been played, so it will not come up in a later opening.
    EXPECT_EQ(Data().LastScore, 12);
    Frames(60, 0.05f);
    EXPECT_EQ(ads->asks, 0) << "no hand-over in the result state";
    EXPECT_EQ(Top(), std::string(UIName::PKRankUI));
}

TEST_F(PKRankAnimTest, AChestRewardGoesThroughTheChestScreen) {
    auto popups = std::make_shared<CheckPopupLogic>();
    LogicMng::Instance().CheckPopupLogic = popups;
    JoinedWith(12, {{"ann", 30}});
    ASSERT_NE(Open(), nullptr);
    Result(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI)->Close());
    for (PKRankItemData& row : Data().RankList)
        if (row.RankInfo.playerId == Me()) {
            row.rewardList = {{RewardType::Cash, 50}};
            // Box 113 is one of the chest kinds, unlike the 0 used for a plain reward, and this
            // sends the collect through the chest screen.
            row.boxIndex = 113;
        }
    Data().gotReward = false;
    logic->activity->updateStatus(GActivityStatus::Result, -1);
    // With the season already greeted, the after-collect action is to allow popups, so `IsCanPop`
    // shows when it runs.
    logic->PopStart = true;
    popups->IsCanPop = false;
    PKRankUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return screen->CanClick(); }, 60));
    TestSupport::Click(screen->rewardBtn->gameObject());
    Frames(3);
    ASSERT_EQ(Top(), std::string(UIName::PKOpenBoxUI));
    // Marked as collected before the chest is closed, so leaving during the chest screen cannot
    // bring the reward back.
    EXPECT_TRUE(Data().gotReward);
    EXPECT_FALSE(popups->IsCanPop) << "the after-collect action waits for the chest screen";
    // Closing the chest screen is what triggers the after-collect action, even though nothing was
    // pressed on it.
    Result(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKOpenBoxUI)->Close());
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return popups->IsCanPop; }, 20));
    EXPECT_EQ(Orvane::UI::UIManager::Instance->GetUIByName(UIName::PKRankUI), nullptr);
}

} // namespace
