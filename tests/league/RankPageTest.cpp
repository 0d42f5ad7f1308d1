// The league page, the rank badge and the league screens against the loopback server with a fake
// trusted clock: views, rows, the pinned own row, the climb animation, the collect.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/event/YarvEventManager.h"
#include "core/net/GameNetwork.h"
#include "core/tween/Tweens.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/TrackEventMng.h"
#include "core/util/DisplayUtil.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/RewardIconItem.h"
#include "league/LeagueScreens.h"
#include "league/LeagueServerFixture.h"
#include "league/RankIconWidget.h"
#include "league/RankItem.h"
#include "league/RankLogic.h"
#include "league/RankPage.h"
#include "league/RankScreens.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "support/UIHarness.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIScrollView.h"

namespace {

using namespace LeagueTests;
using nlohmann::json;
using Orvane::EventManager::YarvEventManager;
using TestServer::FaultKind;

/// Records the tracking records of one type.
class TrackSeen {
public:
    // The listener is the pair of this object and On. The destructor builds an equal pair to
    // remove it, so the object must stay at one address while subscribed.
    explicit TrackSeen(std::string_view type) : type_(type) {
        Orvane::Track::TrackEventMng::Instance().AddEventListener(type, Orvane::Track::TrackEventListener(this, &TrackSeen::On));
    }
    // Unsubscribes before the object goes, since the event manager would otherwise keep a listener
    // pointing at a dead object after a test's scope ends.
    ~TrackSeen() {
        Orvane::Track::TrackEventMng::Instance().RemoveEventListener(
            type_, Orvane::Track::TrackEventListener(this, &TrackSeen::On));
    }
    // Stores the record as JSON, in order of arrival, so a test can count the records and read
    // their fields after the event itself is over.
    void On(const Orvane::Track::TrackEvent& record) { seen.push_back(record.ToJson()); }
    std::vector<json> seen;

private:
    // An owned copy of the type: the constructor gets a view, and the destructor needs the text
    // again later.
    std::string type_;
};

// Builds a page on its own canvas, outside the UI manager, with a fresh RankLogic. Tests drive it
// either through Load, which goes to the server, or through Rows and Viewport, which fill it by
// hand without a request.
class RankPageTest : public LeagueServerFixture {
protected:
    // The logic is registered with LogicMng before the page is built, so that the page and the
    // tests work on the same RankLogic.
    void SetUp() override {
        LeagueServerFixture::SetUp();
        // One level above the opening level of 15, so a test sees the locked view only after
        // lowering the level itself.
        DataMng::Instance().PlayerData->Level = 16;
        Online(true);
        canvas = TestSupport::MakeScreenCanvas();
        logic = std::make_shared<RankLogic>();
        LogicMng::Instance().RankLogic = logic;
        page = RankPage::Build(TestSupport::MakeUIObject("Page", canvas->transform(), true));
    }
    // Tweens are killed first, while the objects they move still exist. The logic is then dropped
    // from LogicMng and from the fixture, and the event handlers are cleared so that none carries
    // over into the next test. Online is restored because some tests end offline.
    void TearDown() override {
        Tweening::Tweens::KillAll();
        LogicMng::Reset();
        logic.reset();
        YarvEventManager::Instance().UnRegisterAllEventMessage();
        Online(true);
        LeagueServerFixture::TearDown();
    }

    // Returns the live record, not a copy: writing through it sets up the state that the page and
    // the logic then read.
    static RankData& Rank() { return *DataMng::Instance().RankData; }
    /// Season `times` runs until a day from now, the next one after it.
    void Running(int times) {
        // The two windows touch at kNow + kDay. A clock set just past that point is therefore
        // after the end of season `times` and already inside season `times` + 1, which the
        // finished-season tests depend on.
        server->SetStarSeasons(Window(times, kNow - kDay, kNow + kDay), Window(times + 1, kNow + kDay, kNow + 8 * kDay));
        // Waits for the season reply, so the caller can read the season's fields, such as
        // GroupType, right away.
        Result(Finish(logic->C2SGetRankInfo()));
    }
    /// Focuses the page, starts its load and waits for it to end.
    void Load() {
        page->isFocus = true;
        page->canClick = true;
        page->initView();
        // The waiting overlay is the sign of a load in progress. It goes away on success and on
        // failure alike, so callers still have to check which view is showing.
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return !page->waitingNode->activeSelf(); }, 20)) << "the load ends";
    }
    // `k` counts the item views, not the data rows. The two agree while the list stands at its top
    // with a view for each row; after scrolling, find a row by its player id instead. `k` must be
    // below ItemCount.
    RankItem* View(size_t k) const { return static_cast<RankItem*>(page->ScrollView->ItemsList[k].get()); }
    /// `n` rows with the own row at rank `mine`, as the page shows them.
    void Rows(int n, int mine) {
        // Ranks start at 1 and scores fall with them (999, 998, ...), so the list is already in
        // rank order. Passing a `mine` outside 1 to `n` would give a list without an own row.
        page->RankList.clear();
        for (int i = 1; i <= n; ++i) {
            RankItemData row;
            row.RankInfo.playerId = i == mine ? Me() : "p" + std::to_string(i);
            row.RankInfo.score = 1000 - i;
            row.PlayerRank = i;
            row.PlayerName = i == mine ? "YOU" : "N" + std::to_string(i);
            row.isSelf = i == mine;
            page->RankList.push_back(row);
        }
        // The record gets the same rows as the page, so code that reads either one finds the same
        // own row.
        Rank().RankList = page->RankList;
        page->RefreshListView();
    }
    /// Sets the viewport's height by moving the list's top edge.
    void Viewport(float height) {
        // The height depends on the parent, so it is measured first with the top offset at 0, and
        // then the top edge is lowered by the surplus. With a full height of 1500 and a wanted
        // 1095, the top offset becomes -405. The bottom edge stays at 185.
        auto* r = static_cast<Engine::RectTransform*>(page->ScrollRect->transform());
        r->setOffsetMin({-520, 185});
        r->setOffsetMax({520, 0});
        float full = r->rect().height;
        r->setOffsetMax({520, -(full - height)});
    }
    // Measured from the parent's origin, with up as positive: the expected values place a row at
    // the top edge at plus half the viewport and one at the bottom edge at minus half.
    float PinnedY() const { return page->MyRankItem->transform()->localPosition().y; }
    float ContentOffset() const { return page->ScrollRect->content()->anchoredPosition().y; }
    int Requests(const std::string& route) const { return server->RequestCount(route); }

    Engine::Canvas* canvas = nullptr;
    // Shared with LogicMng, so TearDown has to release both references before the logic is
    // destroyed.
    std::shared_ptr<RankLogic> logic;
    RankPage* page = nullptr;
};

TEST_F(RankPageTest, LockedOfflineAndErrorViews) {
    // Below the opening level: the locked view, and nothing asked of the server.
    DataMng::Instance().PlayerData->Level = 14;
    page->isFocus = true;
    page->initView();
    // A few frames give a wrongly sent request time to reach the server before the count is
    // checked.
    Frames(5);
    EXPECT_TRUE(page->lockNode->activeSelf());
    EXPECT_EQ(page->lockText->text(), "Unlock at level 15");
    EXPECT_FALSE(page->rankNode->activeSelf());
    EXPECT_EQ(server->Requests().size(), 0u);

    // Offline: the offline view; its one-shot callback runs once.
    DataMng::Instance().PlayerData->Level = 16;
    page->isFocus = false; // the season's arrival reloads only a focused page
    Running(7);
    page->isFocus = true;
    Online(false);
    int calls = 0;
    // The callback is set once and initView runs twice, so a count of 1 shows that the first run
    // used it up.
    page->showNoneAction = [&] { ++calls; };
    page->initView();
    page->initView();
    EXPECT_TRUE(page->noneNode->activeSelf());
    EXPECT_FALSE(page->lockNode->activeSelf());
    EXPECT_EQ(calls, 1);

    // Server faults: the error view, the waiting overlay gone and no record changed; the next load works.
    Online(true);
    struct Case {
        const char* name;
        const char* route;
        TestServer::Fault fault;
    };
    // The cases cover a failing status, an unreadable body and a dropped connection, on both
    // requests that a first load makes: the score upload and the rows fetch.
    const Case cases[] = {
        {"rows 500", "Activity/getGroupRankInfo", {FaultKind::Status, 500}},
        {"rows garbage", "Activity/getGroupRankInfo", {FaultKind::Garbage}},
        {"upload closed early", "Activity/updateScore", {FaultKind::Close}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->InjectFault(c.route, c.fault);
        if (std::string(c.route) == "Activity/updateScore") server->InjectFault(c.route, c.fault); // two attempts
        // Taken before the failing load, so the row list can be compared with it afterwards.
        const auto before = Rank().GetJObject();
        // Set again for each case because the error view uses the callback up, just as the offline
        // view does. The counter restarts at 0 since the previous case or the offline part left it
        // at 1.
        page->showNoneAction = [&] { ++calls; };
        calls = 0;
        logic->isRankInited = false; // the run's first load
        Load();
        EXPECT_TRUE(page->errorNode->activeSelf());
        EXPECT_FALSE(page->rankNode->activeSelf());
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(logic->isRankInited) << "the next load uploads and fetches again";
        EXPECT_EQ(Rank().GetJObject()["RankList"], before["RankList"]);
        // Removes the set replies so that the second load gets the server's normal answer, which
        // shows that a failure doesn't block a retry.
        server->ClearReplies();
        Load();
        EXPECT_TRUE(page->rankNode->activeSelf());
        EXPECT_FALSE(page->errorNode->activeSelf());
    }

    // A refused rows reply shows the error view too.
    server->SetReply("Activity/getGroupRankInfo", {{"result", {{{"playerId", "q"}, {"score", -1}}}}});
    // This reply arrives intact with a good status, unlike the faults above. It is turned down for
    // the content of its row, and the page has to end in the same view.
    Load();
    EXPECT_TRUE(page->errorNode->activeSelf());
    server->ClearReplies();
}

// Running is not called here, so no season is known and the load has to ask for one before it can
// fetch rows.
TEST_F(RankPageTest, ASeasonTimeOutShowsTheErrorView) {
    // Status None: the load asks for the season; a reply that never ends times out.
    server->InjectFault("Activity/getBothActivitiesInfo", {FaultKind::NeverEnd});
    Load();
    EXPECT_TRUE(page->errorNode->activeSelf());
    // A timed-out request must leave the season number and the status as they were, so that a
    // later load asks again.
    EXPECT_EQ(Rank().Times, 0);
    EXPECT_EQ(logic->CurrentStatus, RankActivityStatus::None);
}

TEST_F(RankPageTest, TheListShowsTheGroupsRowsWithTheOwnRow) {
    Running(7);
    // Read after Running, because the players must be placed in the same group type and season
    // that the page will ask for.
    const int type = Rank().GroupType;
    // The own score of 5 falls between 10 and 1, which gives rank 4 of 5, or index 3 in the list.
    for (auto [id, score] : std::vector<std::pair<std::string, int>>{{"a", 30}, {"b", 20}, {"c", 10}, {"d", 1}})
        server->PlaceStarPlayer(type, 7, id, score);
    // Set on the local record alone; the server learns it from the upload that the load makes.
    Rank().Score = 5;
    Load();
    ASSERT_TRUE(page->rankNode->activeSelf());
    EXPECT_FALSE(page->errorNode->activeSelf());
    EXPECT_TRUE(page->timeBgNode->activeSelf());
    EXPECT_FALSE(page->rankBgNode->activeSelf());
    EXPECT_EQ(page->countdownText->text(),
              DisplayUtil::GetSecondsToSting(static_cast<int>(std::lrint(logic->CurrentStatusLeftTime))));
    // The season ends 24 hours after kNow. The bound of 23 hours leaves room for time that passes
    // during the load.
    EXPECT_GT(logic->CurrentStatusLeftTime, 23 * 3600);
    EXPECT_FALSE(page->RewardBtn->gameObject()->activeSelf()) << "no reward button while the season runs";
    // The upload that joins the group, then the score.
    std::vector<int> scores;
    // Picks the upload bodies out of the request log in the order they arrived: first 0 to join
    // the group, then the real score of 5.
    for (const auto& r : server->Requests())
        if (r.route == "Activity/updateScore") scores.push_back(json::parse(r.plain)["score"]);
    EXPECT_EQ(scores, (std::vector<int>{0, 5}));

    // Five rows with five views mean that the whole list is in view, so View(k) below is the row
    // of rank k + 1.
    ASSERT_EQ(page->ScrollView->DataCount(), 5);
    ASSERT_EQ(page->ScrollView->ItemCount(), 5);
    const std::vector<std::string> scoresShown = {"30", "20", "10", "5", "1"};
    std::set<std::string> names;
    for (size_t k = 0; k < 5; ++k) {
        RankItem* row = View(k);
        EXPECT_TRUE(row->rankNode->activeSelf());
        EXPECT_EQ(row->rankText->text(), std::to_string(k + 1));
        EXPECT_EQ(row->scoreText->text(), scoresShown[k]);
        // A set drops duplicates, so a size of 5 after the loop proves that no two rows show the
        // same name.
        names.insert(row->nameText->text());
        EXPECT_EQ(row->itemBg->sprite(), row->bgSprite[k == 3 ? 1 : 0]) << "the own row has its own style";
    }
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(View(3)->nameText->text(), "YOU");
    EXPECT_EQ(View(0)->rewardList.size(), 7u) << "rank 1 shows its seven rewards";
    {
        // Seven 90-wide icons 10 apart would run past the row's right edge: they shrink to the slot.
        auto* slot = static_cast<Engine::RectTransform*>(View(0)->rewardRoot->transform());
        const float slotWidth = View(0)->rewardSlotWidth;
        // Unscaled, the icons take 7 * 90 + 6 * 10 = 690 units. The scale times 690 must fit the
        // slot, with half a unit allowed for rounding.
        EXPECT_LE(slot->localScale().x * (7 * 90.0f + 6 * 10.0f), slotWidth + 0.5f);
        // The lower bound catches a scale that has collapsed to almost nothing, which would pass
        // the check above.
        EXPECT_GT(slot->localScale().x, 0.3f);
        // Laid out, the shrunk icons stand inside the slot, centred on it, and inside the row.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(slot);
        // Turns a corner into the row's own space, so the row's edges and the slot's position can
        // be compared with it whatever the canvas scale. Corner 0 is the lower left one and corner
        // 2 the upper right one.
        const auto toRow = [&](Engine::RectTransform* r, int corner) {
            auto* row = static_cast<Engine::RectTransform*>(View(0)->itemBg->transform());
            return row->InverseTransformPoint(r->GetWorldCorners()[static_cast<size_t>(corner)]).x;
        };
        // Starts from an inverted range, so the first icon sets both ends.
        float left = 1e9f, right = -1e9f;
        for (const auto& icon : View(0)->rewardList) {
            auto* r = static_cast<Engine::RectTransform*>(icon->transform());
            left = std::min(left, toRow(r, 0));
            right = std::max(right, toRow(r, 2));
        }
        const float centre = slot->anchoredPosition().x;
        EXPECT_GE(left, centre - slotWidth / 2 - 0.5f);
        EXPECT_LE(right, centre + slotWidth / 2 + 0.5f);
        EXPECT_LE(right, RankPage::RowWidth / 2);
        EXPECT_NEAR((left + right) / 2, centre, 1.0f);
    }
    EXPECT_EQ(Rank().Rank, 4);
    // LastRank already equals Rank after the first view, so a later load has no old rank to climb
    // from.
    EXPECT_EQ(Rank().LastRank, 4);
    EXPECT_FALSE(page->MyRankItem->gameObject()->activeSelf()) << "a list shorter than the viewport pins nothing";
    EXPECT_FALSE(page->isRankUpAnim) << "the first view of a season does not animate";

    // The own name, when set, replaces "YOU".
    Rank().PlayerName = "Mia";
    page->isRankUpAnim = false;
    Load();
    EXPECT_EQ(View(3)->nameText->text(), "Mia");
}

TEST_F(RankPageTest, PinnedOwnRowFollowsTheScrolling) {
    struct Case {
        const char* name;
        int rows, rank;
        float viewport, offset;
        bool pinned;
        float y; // V/2 - 90 at the top, H/2 - V/2 at the bottom
    };
    const float H = RankPage::RowHeight;
    // Positions count from the viewport's centre. For a height of 1095 the top slot is 547.5 - 90
    // = 457.5, and the bottom slot is half a row above -547.5. Rank 1 is pinned even at offset 0,
    // while a list that fits the viewport pins nothing whatever the rank.
    const Case cases[] = {
        {"wholly in view", 30, 3, 1095, 0, false, 0},
        {"under the bottom edge", 30, 8, 1095, 0, true, H / 2 - 1095 / 2.0f},
        {"first row at the top", 30, 1, 1095, 0, true, 1095 / 2.0f - 90},
        {"scrolled above the top", 30, 5, 1095, 600, true, 1095 / 2.0f - 90},
        {"in view after scrolling", 30, 10, 1095, 600, false, 0},
        {"bottom of a small viewport", 30, 5, 600, 0, true, H / 2 - 300},
        {"list shorter than the viewport", 5, 5, 1095, 0, false, 0},
    };
    page->isFocus = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's result, so an active pinned row afterwards comes from this
        // case.
        page->MyRankItem->gameObject()->SetActive(false);
        // The height is set before the rows, so that the list refresh lays its views out for this
        // case's viewport.
        Viewport(c.viewport);
        Rows(c.rows, c.rank);
        // Checked first, because the expected positions below are computed from this height.
        ASSERT_FLOAT_EQ(page->ViewportHeight(), c.viewport);
        page->ScrollView->SetContentOffsetY(c.offset);
        // OnScroll takes a scroll position rather than an offset, so PositionAt converts it. The
        // direct call updates the pinned row at once, without waiting for a scroll event.
        page->OnScroll(page->PositionAt(c.offset));
        EXPECT_EQ(page->MyRankItem->gameObject()->activeSelf(), c.pinned);
        if (c.pinned) {
            EXPECT_FLOAT_EQ(PinnedY(), c.y);
            EXPECT_EQ(page->MyRankItem->nameText->text(), "YOU");
        }
        // The views are searched by player id because their order need not match the rows after
        // scrolling. When the own row is far outside the viewport it may have no view, and then
        // there is nothing to check.
        for (size_t k = 0; k < static_cast<size_t>(page->ScrollView->ItemCount()); ++k)
            if (View(k)->Data.RankInfo.playerId == Me()) {
                EXPECT_EQ(View(k)->rankNode->activeSelf(), !c.pinned) << "the list's copy hides while pinned";
            }
    }
}

// The length is the number of places gained: 20 to 3 is 17 and takes the long scroll, 8 to 3 is 5
// and takes the short one. In both, the pinned row's final move starts 0.3 seconds before the
// scroll ends.
TEST_F(RankPageTest, AClimbAnimatesByItsLength) {
    struct Case {
        const char* name;
        int lastRank, rank;
        bool animates;
        float scrollEnds, finalMoveAt;
    };
    const Case cases[] = {
        {"six places or more", 20, 3, true, 1.2f, 0.9f},
        {"up to five places", 8, 3, true, 0.6f, 0.3f},
        {"a worse rank", 3, 5, false, 0, 0},
        {"an equal rank", 4, 4, false, 0, 0},
    };
    page->isFocus = true;
    // The rows are filled by hand and no load runs, so the node that a successful load would show
    // is switched on here.
    page->rankNode->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows(30, c.rank);
        Rank().Rank = c.rank;
        // Both ranks must be in place before CheckRankUpAnim, which compares them to decide
        // whether to animate.
        Rank().LastRank = c.lastRank;
        page->CheckRankUpAnim();
        EXPECT_EQ(page->isRankUpAnim, c.animates);
        // The old rank is overwritten as soon as the check has run, not when the animation ends,
        // so the same climb isn't played twice.
        EXPECT_EQ(Rank().LastRank, c.rank);
        if (!c.animates) {
            // The list settles with the own row's lower edge at the viewport's middle.
            const float want = page->ScrollView->GetIndexOffset(c.rank - 1, RankPage::RowHeight - page->ViewportHeight() / 2);
            EXPECT_FLOAT_EQ(ContentOffset(), want);
            continue;
        }
        // Read before the first frame, as the reference for noticing when the pinned row starts to
        // move.
        const float startY = PinnedY();
        const float dt = 0.05f;
        // -1 means not seen yet. If a phase never happens the value stays negative and the checks
        // after the loop fail.
        float moved = -1, settled = -1, lastOffset = ContentOffset();
        // Runs until the animation ends, with a limit of 2.5 seconds so that one that never ends
        // fails the test instead of hanging it.
        for (float t = dt; t < 2.5f && page->isRankUpAnim; t += dt) {
            Frame(dt);
            if (moved < 0 && PinnedY() != startY) moved = t;
            // An unchanged offset means the scroll stopped one step earlier, hence t - dt: a
            // scroll ending at 0.6 is noticed at 0.65. The first 0.2 seconds are left out, since
            // an offset that hasn't started to change would look settled.
            if (settled < 0 && t > 0.2f && ContentOffset() == lastOffset) settled = t - dt;
            lastOffset = ContentOffset();
        }
        EXPECT_FALSE(page->isRankUpAnim);
        // A move that starts at 0.9 first shows in the frame at 0.95, so one step is added. The
        // tolerance covers about two frames.
        EXPECT_NEAR(moved, c.finalMoveAt + dt, 0.11f) << "the final move starts";
        EXPECT_NEAR(settled, c.scrollEnds, 0.11f) << "the scroll ends";
        EXPECT_FALSE(page->MyRankItem->gameObject()->activeSelf());
        EXPECT_EQ(DataMng::Instance().RankData->LastRank, c.rank);
    }
}

TEST_F(RankPageTest, AFinishedSeasonShowsTheResultAndCollectsOnce) {
    Running(7);
    // The score is uploaded and the rank fetched while the season still runs, because a finished
    // season leads to Result and a reward through the rank held at its end.
    Rank().Score = 50;
    Result(logic->C2SActivityUpdateScore());
    Result(Finish(logic->C2SGetRank()));
    ASSERT_EQ(Rank().Rank, 1);
    // Just past the end of season 7 and inside season 8.
    SetNow(kNow + kDay + 1000);
    Result(Finish(logic->ToNextRankData()));
    ASSERT_EQ(logic->CurrentStatus, RankActivityStatus::Result);
    // The record already carries the new season's number while the standing is still that of
    // season 7, so the page has to ask for 7 rather than for Times.
    ASSERT_EQ(Rank().Times, 8);
    // Makes the load fetch the rows again instead of relying on the fetch above.
    logic->isRankInited = false;

    Load();
    ASSERT_TRUE(page->rankNode->activeSelf());
    std::string asked;
    // The last match wins, since the fetch made before the season ended is in the log too.
    for (const auto& r : server->Requests())
        if (r.route == "Activity/getGroupRankInfo") asked = r.plain;
    EXPECT_EQ(json::parse(asked)["times"], 7) << "the finished season's rows";
    EXPECT_EQ(page->countdownText->text(), "FINISHED");
    EXPECT_TRUE(page->rankBgNode->activeSelf());
    EXPECT_FALSE(page->timeBgNode->activeSelf());
    EXPECT_EQ(page->rankText->text(), "1");
    EXPECT_TRUE(page->rewardIcon->gameObject()->activeSelf());
    EXPECT_EQ(page->rewardText->text(), "1000");
    EXPECT_FALSE(page->noRewardNode->activeSelf());
    EXPECT_TRUE(page->RewardBtn->gameObject()->activeSelf());
    EXPECT_EQ(page->RewardText->text(), "Claim");
    EXPECT_FALSE(page->clockAnim->enabled());

    // An own row without a reward: the header says so.
    auto saved = Rank().RankList;
    // The own row is at index 0, because its rank is 1.
    Rank().RankList[0].rewardList.clear();
    // Redraws the header from the record without a new load, so the emptied reward list shows at
    // once.
    page->refreshtCountdownText();
    EXPECT_TRUE(page->noRewardNode->activeSelf());
    EXPECT_FALSE(page->rewardIcon->transform()->parent()->gameObject()->activeSelf());
    // Put back before the collect below, which expects the full rewards.
    Rank().RankList = saved;

    // Two taps: the rewards come once, with one "RankReward" record of the counts.
    TrackSeen track("RankReward");
    // Noted before the taps, so the check measures the gain and doesn't depend on the starting
    // cash.
    const int cash = DataMng::Instance().PlayerData->Cash;
    TestSupport::Tap(page->RewardBtn->gameObject());
    // The second call goes straight to the handler, past anything the button itself might block,
    // while the first collect is still under way. The handler has to ignore it.
    page->onRewardBtnClick();
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return logic->CurrentStatus == RankActivityStatus::Go; }, 10));
    // Go alone isn't enough: the page is ready once the reload has ended and the running season's
    // countdown box is back.
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return !page->waitingNode->activeSelf() && page->timeBgNode->activeSelf(); }, 20))
        << "the status change reloads the page";
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + 1000);
    // Stops the test here if there is no record, since the next line reads the first one.
    ASSERT_EQ(track.seen.size(), 1u);
    const json& r = track.seen[0];
    EXPECT_EQ(r["Rank"], 1);
    EXPECT_EQ(r["RewardCash"], 1000);
    EXPECT_EQ(r["ShuffleNum"], 2);
    EXPECT_EQ(r["HintNum"], 2);
    EXPECT_EQ(r["FreezeNum"], 2);
    EXPECT_EQ(r["AddTimeNum"], 1);
    EXPECT_EQ(r["StormNum"], 1);
    EXPECT_EQ(r["UndoNum"], 2);
    EXPECT_EQ(Rank().RankTimes, 8) << "the standing moved to the next season";
    EXPECT_EQ(Rank().Score, 0);
}

// Takes the canvas, the logic and the Running helper from the page's fixture.
class RankBadgeTest : public RankPageTest {
protected:
    // The widget gets its text child before the badge is attached, so that the badge has a text to
    // show the rank in.
    RankIconWidget* Badge() {
        Engine::GameObject* widget = TestSupport::MakeUIObject("RankWidget", canvas->transform());
        Engine::GameObject* text = TestSupport::MakeUIObject("RankText", widget->transform());
        text->AddComponent<Engine::Text>();
        return RankIconWidget::On(widget);
    }
    // The countdown's parent is the box that is shown or hidden with the status, so visibility is
    // checked on it and not on the text.
    static Engine::GameObject* Box(RankIconWidget* badge) { return badge->rankCountdownText->transform()->parent()->gameObject(); }
};

TEST_F(RankBadgeTest, RankAndCountdownFollowTheStatus) {
    RankIconWidget* badge = Badge();
    EXPECT_EQ(RankIconWidget::On(badge->gameObject()), badge) << "one badge per widget";
    // A rank is set although no season is known, to show that the status decides and not the
    // number alone.
    Rank().Rank = 3;
    badge->updateRankText();
    EXPECT_EQ(badge->rankText->text(), "") << "no rank while None";
    EXPECT_FALSE(Box(badge)->activeSelf());

    Running(7);
    Rank().Rank = 0;
    badge->updateRankText();
    EXPECT_EQ(badge->rankText->text(), "") << "no rank for rank 0";
    EXPECT_TRUE(Box(badge)->activeSelf());
    Rank().Rank = 3;
    badge->updateRankText();
    EXPECT_EQ(badge->rankText->text(), "3");

    // Right after a change to Go the countdown reads 0 seconds until the next update.
    YarvEventManager::Instance().SendEventMessage(YarvEventName::StatusChange);
    EXPECT_EQ(badge->rankCountdownText->text(), DisplayUtil::GetSecondsToSting(0));
    Frame(1.0f);
    // The season has 24 * 3600 = 86400 seconds left at kNow, and one frame of a second brings the
    // countdown to 86399.
    EXPECT_EQ(badge->rankCountdownText->text(), DisplayUtil::GetSecondsToSting(24 * 3600 - 1));

    // Hidden and shown again, it keeps one set of handlers.
    badge->gameObject()->SetActive(false);
    badge->gameObject()->SetActive(true);
    // Counts the entries equal to this badge's own handler. A badge that subscribed again when
    // shown, without unsubscribing when hidden, would give 2 and update twice per tick.
    size_t handlers = 0;
    for (const auto& h : YarvEventManager::Instance().EventCallback().at(std::string(YarvEventName::StatusTimerUpdate)))
        if (h == Orvane::EventManager::YarvEventHandle(badge, &RankIconWidget::OnTimerUpdate)) ++handlers;
    EXPECT_EQ(handlers, 1u);

    // The season ends with a rank: "FINISHED" in the finish colour.
    SetNow(kNow + kDay + 1000);
    // The clock has just passed the season's end, and the refresh derives the new status at once.
    // The rank is still the 3 set above, which is what makes it Result.
    logic->refreshData();
    ASSERT_EQ(logic->CurrentStatus, RankActivityStatus::Result);
    EXPECT_EQ(badge->rankCountdownText->text(), "FINISHED");
    EXPECT_EQ(badge->rankCountdownText->color(), badge->finishColor);
}

// Adds the UI manager's root and the registered league screens, which opening a screen by name
// needs.
class RankScreensTest : public RankPageTest {
protected:
    void SetUp() override {
        RankPageTest::SetUp();
        Orvane::UI::UIManager::CreateRoot();
        LeagueScreens::Register();
    }
};

TEST_F(RankScreensTest, TheLeagueScreenHidesItsCloseButtonUntilTheCollect) {
    Running(7);
    Rank().Score = 50;
    Result(logic->C2SActivityUpdateScore());
    Result(Finish(logic->C2SGetRank()));
    SetNow(kNow + kDay + 1000);
    Result(Finish(logic->ToNextRankData()));
    ASSERT_EQ(logic->CurrentStatus, RankActivityStatus::Result);

    // The cast gives null if another type of screen was opened, and the assert then stops the test
    // before it is used.
    auto* screen = dynamic_cast<RankGameUI*>(UIHelp::Open(UIName::RankGameUI));
    ASSERT_NE(screen, nullptr);
    int closed = 0;
    screen->closeAction = [&] { ++closed; };
    // The screen has a page of its own. The fixture's `page` is a different object and plays no
    // part in these checks.
    RankPage* own = screen->rankPage.get();
    EXPECT_TRUE(own->notUpdateScore);
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return !own->waitingNode->activeSelf(); }, 20));
    EXPECT_FALSE(screen->closeBtn->gameObject()->activeSelf()) << "in Result the player leaves after the collect";
    ASSERT_TRUE(own->RewardBtn->gameObject()->activeSelf());
    own->onRewardBtnClick();
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return logic->CurrentStatus == RankActivityStatus::Go; }, 10));
    EXPECT_TRUE(screen->closeBtn->gameObject()->activeSelf());
    // The screen doesn't take taps right away, so the tap waits for CanClick; sent too early it
    // could be lost and `closed` would stay 0.
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return screen->CanClick(); }, 60));
    TestSupport::Tap(screen->closeBtn->gameObject());
    EXPECT_EQ(closed, 1);

    // Offline, the one-shot callback shows the close button also in Result.
    screen = dynamic_cast<RankGameUI*>(UIHelp::Open(UIName::RankGameUI));
    ASSERT_NE(screen, nullptr);
    // The collect above moved the status to Go, so Result is set directly to get back to the state
    // in which the close button is normally hidden.
    logic->CurrentStatus = RankActivityStatus::Result;
    Online(false);
    // Without a connection there can be no collect, so a button that stayed hidden would leave the
    // player with no way out of the screen.
    screen->initView();
    EXPECT_TRUE(screen->rankPage->noneNode->activeSelf());
    EXPECT_TRUE(screen->closeBtn->gameObject()->activeSelf());
}

} // namespace
