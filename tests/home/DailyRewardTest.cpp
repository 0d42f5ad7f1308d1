// The daily bonus: the gate by level and calendar day, the draw by coin band, and the claim.
#include <gtest/gtest.h>

#include <chrono>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/TrackEventMng.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "data/tables/DailyBonusTable.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "home/DailyRewardLogic.h"
#include "home/DailyRewardUI.h"
#include "home/HomeScreens.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "play/LevelFlowFixture.h"

namespace {

using LevelFlowTest::LevelFlowFixture;
using Orvane::DateTime;

// Builds a bonus row from text cells, in the order id, weight, type, reward, from, to. The band is
// in hundreds of coins, with the lower end excluded and the upper included: 0 to 2 takes 1 to 200
// coins. A `from` of -1 therefore lets a player with no coins in as well.
std::shared_ptr<DailyBonusElement> Row(int id, int type, float reward, float from, float to, int weight = 10) {
    const std::string cells[] = {std::to_string(id), std::to_string(weight), std::to_string(type),
                                 std::to_string(reward), std::to_string(from), std::to_string(to)};
    ElementBase::Cells view(std::begin(cells), std::end(cells));
    return std::make_shared<DailyBonusElement>(view);
}

// Runs the bonus logic under a fake clock and a fixed ratio, so days and prize counts come out the
// same on any machine.
class DailyRewardTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        DateTimeUtil::IsDebug = true;
        // The gate compares calendar days, so the zone is fixed. With the machine's own zone,
        // times close to midnight could fall on another day.
        Engine::DeviceClock::SetFakeTimeZone("UTC");
        logic.Init();
        // Set after `Init` so that the constant is the one in force. With it a coin reward of 1 is
        // worth 120 coins and 1.5 is worth 180.
        logic.ratio = [] { return 1.2f; };
    }
    // The debug flag and the device clock are global, so both are put back before the base fixture
    // is torn down.
    void TearDown() override {
        DateTimeUtil::IsDebug = false;
        Engine::DeviceClock::Reset();
        LevelFlowFixture::TearDown();
    }
    // Reads the fields of `t` as UTC, whatever kind it carries, and hands them to the clock as
    // milliseconds. As the zone is UTC too, the game sees exactly the time written in the test.
    static void SetNow(const DateTime& t) {
        Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(
            std::chrono::milliseconds(DateTime::SpecifyKind(t, Orvane::DateTimeKind::Utc).ToUnixTimeMilliseconds())));
    }
    static OtherData& other() { return *DataMng::Instance().OtherData; }
    DailyRewardLogic logic;
};

TEST_F(DailyRewardTest, TheGateOpensOncePerCalendarDayFromLevelNineOrFourteenOnTheFirstDay) {
    // The first access is at 09:00. The case at 00:01 the next morning is only about 15 hours
    // later and still counts as the next day.
    const DateTime first(2026, 5, 10, 9, 0, 0);
    struct Case {
        const char* label;
        int level;
        DateTime now;
        // A default value here means that the bonus has not been claimed yet.
        DateTime lastClaim;
        // On the first day level 14 is needed, afterwards level 9. A claim blocks the rest of its
        // calendar day and not 24 hours: 23:50 is followed by a new bonus at 00:05, while a claim
        // at 00:05 still blocks 18:00. A clock set before the first access is treated like the
        // first day, so 13 fails and 14 passes.
        bool due;
    } cases[] = {
        {"first day, level 8", 8, DateTime(2026, 5, 11, 9, 0, 0), DateTime(), false},
        {"first day, level 9", 9, DateTime(2026, 5, 10, 18, 0, 0), DateTime(), false},
        {"first day, level 13", 13, DateTime(2026, 5, 10, 18, 0, 0), DateTime(), false},
        {"first day, level 14", 14, DateTime(2026, 5, 10, 18, 0, 0), DateTime(), true},
        {"next day, level 9", 9, DateTime(2026, 5, 11, 0, 1, 0), DateTime(), true},
        {"claimed yesterday 23:50", 20, DateTime(2026, 5, 12, 0, 5, 0), DateTime(2026, 5, 11, 23, 50, 0), true},
        {"claimed today 00:05", 20, DateTime(2026, 5, 12, 18, 0, 0), DateTime(2026, 5, 12, 0, 5, 0), false},
        {"clock before the first day, level 13", 13, DateTime(2026, 5, 8, 12, 0, 0), DateTime(), false},
        {"clock before the first day, level 14", 14, DateTime(2026, 5, 8, 12, 0, 0), DateTime(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The level, the first access, the last claim and the clock are set anew for each case, so
        // the order of the cases does not matter.
        player().Level = c.level;
        player().FirstAccessTime = first;
        other().LastDailyBonusTime = c.lastClaim;
        SetNow(c.now);
        EXPECT_EQ(logic.IsNeedToShow(), c.due);
    }
}

// Rows of an unknown kind are dropped before the fallback to the full list applies. With 100 coins
// and the first band's row unknown, no usable row fits, so the draw falls back to the remaining
// known one, row 2, although its band starts above 200 coins.
TEST_F(DailyRewardTest, TheDrawTakesTheRowsOfTheCoinBandElseAllAndNeverAnUnknownKind) {
    struct Case {
        const char* label;
        int cash;
        std::vector<std::shared_ptr<const DailyBonusElement>> rows;
        // The ids are compared in table order, so the filter has to keep the order of the rows.
        std::vector<int> ids;
    } cases[] = {
        {"200 coins: the first band only", 200, {Row(1, 0, 1, 0, 2), Row(2, 0, 1, 2, 5)}, {1}},
        {"201 coins: the second band", 201, {Row(1, 0, 1, 0, 2), Row(2, 0, 1, 2, 5)}, {2}},
        {"no coins fit no band: all rows", 0, {Row(1, 0, 1, 0, 2), Row(2, 0, 1, 2, 5)}, {1, 2}},
        {"an unknown kind is never a candidate", 100, {Row(1, 99, 1, 0, 2), Row(2, 0, 1, 2, 5)}, {2}},
        {"only unknown kinds: nothing to draw", 100, {Row(1, 99, 1, 0, 2)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<int> ids;
        for (const auto& row : DailyRewardLogic::Candidates(c.rows, c.cash)) ids.push_back(row->Id);
        EXPECT_EQ(ids, c.ids);
    }
    // With nothing to draw the gift could not open: the bonus is not due.
    player().Level = 30;
    // With a high level and a first access months earlier, the other conditions of the gate hold
    // and the rows alone decide the two results below.
    player().FirstAccessTime = DateTime(2026, 1, 1);
    SetNow(DateTime(2026, 5, 1, 12, 0, 0));
    logic.rewardElements = {Row(1, 99, 1, 0, 2)};
    EXPECT_FALSE(logic.IsNeedToShow());
    logic.rewardElements = {Row(1, 0, 1, -1, 2)};
    EXPECT_TRUE(logic.IsNeedToShow());
}

// Coin rewards are multiplied by the ratio and by 100, so 1.5 gives 1.5 x 1.2 x 100 = 180. Other
// kinds ignore the ratio and lose their fraction: 2.9 becomes 2, and 30 minutes stay 30.
TEST_F(DailyRewardTest, PrizeCountsTakeTheRatioForCoinsAndTheWholePartForTheRest) {
    struct Case {
        int type;
        float reward;
        int count;
    } cases[] = {{0, 1.5f, 180}, {0, 1, 120}, {2, 2.9f, 2}, {7, 30, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        player().Cash = 100;
        // With a single row that fits 100 coins the weighted draw has one possible outcome, so the
        // test needs no fixed random seed.
        logic.rewardElements = {Row(5, c.type, c.reward, -1, 3)};
        const auto& prize = logic.GenerateTodayReward();
        ASSERT_EQ(prize.size(), 1u);
        EXPECT_EQ(static_cast<int>(prize[0].type), c.type);
        EXPECT_EQ(prize[0].count, c.count);
        EXPECT_EQ(logic.todayRewardId, 5);
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "<color=green>DailyRewardLogic-->GenerateTodayReward</color> Cash"));
}

TEST_F(DailyRewardTest, ThePlainClaimIsSavedAtOnceAndTheVideoClaimGrantsThePrizeAgain) {
    std::vector<std::string> records;
    // Stays at -1 if the video record never arrives or lacks its coin field, so neither case can
    // pass for a real amount.
    int rewardedCash = -1;
    auto& bus = Orvane::Track::TrackEventMng::Instance();
    // Both kinds of record go into one list, in order of arrival. The plain claim should come
    // first and the video claim second.
    for (const char* type : {"DailyReward", "RewardedAdReward"})
        bus.AddEventListener(type, Orvane::Track::TrackEventListener(this, [&](const Orvane::Track::TrackEvent& e) {
                                 records.push_back(e.ToJson().dump());
                                 if (e.ToJson().value("Type", "") == "RewardedAdReward")
                                     rewardedCash = e.ToJson().value("RewardCash", -1);
                             }));
    SetNow(DateTime(2026, 5, 12, 0, 5, 0));
    player().Cash = 100;
    logic.rewardElements = {Row(1, 0, 1.5f, -1, 3)};
    logic.GenerateTodayReward();
    // Grants the generated prize and stamps the day: 100 + 180 = 280.
    logic.Claim(false);
    EXPECT_EQ(player().Cash, 280);
    EXPECT_EQ(other().LastDailyBonusTime, DateTime(2026, 5, 12, 0, 5, 0));
    // Saved at the tap: a fresh load of the record does not bring the bonus back today.
    auto reloaded = std::make_shared<OtherData>();
    // Loads into a separate object, so the value can only come from storage. Checking the record
    // in memory would not notice a missing save.
    Orvane::Data::StorageHelp::Load(reloaded);
    EXPECT_EQ(reloaded->LastDailyBonusTime, DateTime(2026, 5, 12, 0, 5, 0));
    // Grants the same prize once more, 280 + 180 = 460. It must work although today's bonus is
    // already marked as claimed.
    logic.Claim(true);
    EXPECT_EQ(player().Cash, 460);
    EXPECT_EQ(other().LastDailyBonusTime, DateTime(2026, 5, 12, 0, 5, 0)) << "the video claim keeps the day";
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(records[0].find("\"YmdDate\":\"20260512\""), std::string::npos) << records[0];
    EXPECT_EQ(rewardedCash, 180) << records[1];
}

TEST_F(DailyRewardTest, TimedItemRowsGrantMinutesAndUnknownKindsAreRefused) {
    SetNow(DateTime(2026, 5, 12, 10, 0, 0));
    // The prize is put in place directly, which skips the draw and lets `Claim` be tested with any
    // kind.
    logic.todayRewards = {RewardData{RewardType::UnlimitedHint, 30}};
    logic.Claim(false);
    // The clock stands still at the time set above, so the full 1800 seconds are left and can be
    // compared exactly.
    EXPECT_EQ(player().GetUnlimitedItemLeftSeconds(ItemType::UnlimitedHint), 30 * 60);

    // This is a copy, so a change made by the claim would show in the comparison.
    const auto before = player().ItemNums;
    // The value 99 lies outside the known kinds. The claim must refuse it with a warning and leave
    // the item counts alone.
    logic.todayRewards = {RewardData{static_cast<RewardType>(99), 3}};
    logic.Claim(false);
    EXPECT_EQ(player().ItemNums, before);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "DailyRewardLogic: the prize type 99 cannot be granted"));
}

// Tests the screen on top of the logic. The screen works with the instance held by `LogicMng`, so
// that one is prepared here and the inherited `logic` plays no part.
class DailyRewardScreenTest : public DailyRewardTest {
protected:
    void SetUp() override {
        DailyRewardTest::SetUp();
        HomeScreens::Register();
        shared = std::make_shared<DailyRewardLogic>();
        shared->Init();
        shared->ratio = [] { return 1.2f; };
        // One row that fits the 100 coins makes the prize certain: 180 coins, whichever gift is
        // tapped.
        shared->rewardElements = {Row(1, 0, 1.5f, -1, 3)};
        LogicMng::Instance().DailyRewardLogic = shared;
        SetNow(DateTime(2026, 5, 12, 0, 5, 0));
        player().Cash = 100;
    }
    void TearDown() override {
        // Drops the shared logic before the clock and the base fixture are reset, so the next test
        // does not find it.
        LogicMng::Reset();
        DailyRewardTest::TearDown();
    }
    /// Opens the screen, taps the first gift and waits for the reward panel.
    DailyRewardUI* OpenAndChoose() {
        auto* opened = UIHelp::Open(UIName::DailyRewardUI);
        auto* ui = dynamic_cast<DailyRewardUI*>(opened);
        EXPECT_NE(ui, nullptr) << (opened ? typeid(*opened).name() : "none");
        // The failed expectation above does not stop the helper, so it returns null and the
        // calling test must assert on that.
        if (!ui) return nullptr;
        StepUntil([&] { return ui->CanClick(); }, 60);
        TestSupport::Click(ui->GiftBtn[0]->gameObject());
        // Granted and saved at the tap, before any animation.
        EXPECT_EQ(player().Cash, 280);
        EXPECT_EQ(other().LastDailyBonusTime, DateTime(2026, 5, 12, 0, 5, 0));
        // The panel appears after the opening animation, by which time the gifts must be hidden
        // and the chosen one enlarged.
        StepUntil([&] { return ui->rewardPanel->gameObject()->activeSelf(); }, 200);
        EXPECT_FALSE(ui->ChoosePanel->activeSelf());
        EXPECT_EQ(ui->GiftBtn[0]->transform()->localScale().x, 1.4f);
        return ui;
    }
    std::shared_ptr<DailyRewardLogic> shared;
};

TEST_F(DailyRewardScreenTest, CollectFliesThePrizeAndCloses) {
    DailyRewardUI* ui = OpenAndChoose();
    ASSERT_NE(ui, nullptr);
    // Despite its name this button is the plain collect. It starts the flight and closes the
    // screen but grants nothing, so the balance stays at 280.
    TestSupport::Click(ui->rewardPanel->CollectRVBtn->gameObject());
    EXPECT_FALSE(ui->rewardPanel->IsCanCtrl) << "the video offer is gone";
    EXPECT_TRUE(IsOpen(UIName::FlyCashUI));
    StepUntil([&] { return !IsOpen(UIName::DailyRewardUI); }, 300);
    EXPECT_EQ(player().Cash, 280);
}

TEST_F(DailyRewardScreenTest, AnEarnedVideoGrantsThePrizeAgainAndShowsTheDoubledCount) {
    // The video finishes at once as earned, so the second grant can be checked right after the
    // click without stepping frames.
    flow->watchRV = [](RewardedAdFrom) -> Engine::Task<bool> { co_return true; };
    DailyRewardUI* ui = OpenAndChoose();
    ASSERT_NE(ui, nullptr);
    TestSupport::Click(ui->rewardPanel->WtachVideoToGet->gameObject());
    EXPECT_EQ(player().Cash, 460);
    StepUntil([&] { return IsOpen(UIName::FlyCashUI); }, 200);
    // The label shows both grants together, 2 x 180 = 360, while the balance grew by 180 for each:
    // 100, 280, 460.
    EXPECT_EQ(ui->rewardPanel->items[0]->countText->text(), "x360");
    StepUntil([&] { return !IsOpen(UIName::DailyRewardUI); }, 300);
    EXPECT_EQ(player().Cash, 460);
}

TEST_F(DailyRewardScreenTest, EachPrizeShowsItsOwnPictureAndCountOnTheOpenedGiftAndInThePanel) {
    const struct {
        RewardType type;
        float reward;
        const char* sprite;
        // Coins show their amount, 2 x 1.2 x 100 = 240. Timed prizes are given in minutes and
        // shown as "30m" below an hour, then in hours: 60 is "1h" and 90 is "1.5h".
        const char* count;
    } cases[] = {{RewardType::Cash, 2, "coin", "x240"},
                 {RewardType::Shuffle, 2, "icon_shuffle", "x2"},
                 {RewardType::Hint, 2, "icon_hint", "x2"},
                 {RewardType::Undo, 2, "icon_undo", "x2"},
                 {RewardType::UnlimitedLife, 30, "icon_ribbon_unlimitedlife", "30m"},
                 {RewardType::UnlimitedLife, 60, "icon_ribbon_unlimitedlife", "1h"},
                 {RewardType::UnlimitedStorm, 90, "icon_storm_unlimited", "1.5h"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The coin case raises the balance from 100 to 340, above this row's band. The row is
        // still drawn afterwards, because the draw falls back to the full list when no band fits.
        shared->rewardElements = {Row(1, static_cast<int>(c.type), c.reward, -1, 3)};
        // Opened directly, so the claims of earlier cases on the same fake day do not stand in the
        // way.
        auto* ui = dynamic_cast<DailyRewardUI*>(UIHelp::Open(UIName::DailyRewardUI));
        ASSERT_NE(ui, nullptr);
        StepUntil([&] { return ui->CanClick(); }, 60);
        Engine::Transform* prize = ui->GiftBtn[0]->transform()->Find("Image (2)/Image (1)");
        ASSERT_NE(prize, nullptr);
        // The screen opens again for each case, so a picture left visible by the previous one
        // would fail here.
        EXPECT_FALSE(prize->gameObject()->activeSelf()) << "a closed gift shows no empty picture";
        const float left = ui->GiftBtn[0]->transform()->position().x, middle = ui->GiftBtn[1]->transform()->position().x,
                    right = ui->GiftBtn[2]->transform()->position().x;
        EXPECT_TRUE(left < middle && middle < right) << "the gifts stand side by side, also on a new opening";
        TestSupport::Click(ui->GiftBtn[0]->gameObject());
        StepUntil([&] { return ui->rewardPanel->gameObject()->activeSelf(); }, 200);
        EXPECT_TRUE(prize->gameObject()->activeSelf());
        auto shown = prize->gameObject()->GetComponent<Engine::Image>()->sprite();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name(), c.sprite);
        auto listed = ui->rewardPanel->items.at(0)->icon->sprite();
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->name(), c.sprite);
        EXPECT_EQ(ui->rewardPanel->items.at(0)->countText->text(), c.count);
        // The next case must find a closed screen, otherwise it would not test a new opening.
        UIHelp::Close(UIName::DailyRewardUI);
        StepUntil([&] { return !IsOpen(UIName::DailyRewardUI); }, 200);
    }
}

} // namespace
