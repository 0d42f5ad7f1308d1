// The economy events of the product-analytics tracker, over their sources.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnalyticsTestSupport.h"
#include "core/track/AppTrackEvents.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "data/records/DataMng.h"

using AnalyticsTest::EconomyCase;
using AnalyticsTest::Json;
using AnalyticsTest::Sent;
using Strings = std::vector<std::string>;

namespace {

// Runs each source of coins and items through the product-analytics tracker and checks the cash
// and item events that come out. The main test is a table: a row triggers one event record, and
// the lines recorded after its mark are turned into short texts and compared in order. The other
// tests cover what those texts leave out, namely the context keys and the unit price, and the case
// where an event type arrives with a record of the wrong class.
class TAEconomyTest : public AnalyticsTest::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        DataMng::Instance().PlayerData->MakeMissingIds();
        StartTrackers();
    }
    /// "event type param amount [kind]" of each economy event from `from` on.
    Strings Economy(size_t from) const {
        Strings out;
        for (const Json& line : EconomyCalls(from)) {
            const std::string name = line["name"];
            Json p = Params(line);
            // The amount key is built from the event name, so cash_get is read from
            // cash_get_amount. A line for 15 minutes of unlimited storm becomes "item_get
            // levelChest 2 15 UnlimitedStorm". A missing param shows as "-", while one that is
            // present but empty leaves two blanks in a row.
            std::string text = name + " " + p["type"].get<std::string>() + " " +
                               (p.contains("param") ? p["param"].get<std::string>() : "-") + " " +
                               std::to_string(p[name + "_amount"].get<int>());
            if (p.contains("kind")) text += " " + p["kind"].get<std::string>();
            out.push_back(text);
        }
        return out;
    }
};

template <class R>
std::function<void()> Booster(bool useCash, int cost) {
    // Captures by value, since the arguments are gone when the table row runs. The record is built
    // anew on each call, and R needs the members IsUseCash and CostCash.
    return [=] {
        R r;
        r.IsUseCash = useCash;
        r.CostCash = cost;
        r.Trigger();
    };
}

TEST_F(TAEconomyTest, EachSourceSendsItsEventsInOrder) {
    // A cost of zero is not treated alike everywhere: the free continue sends nothing, while the
    // free refill still sends a cash_consume of 0. A booster paid with coins gives cash_consume,
    // one from stock gives item_consume with amount 1. An exchange gives two events from one
    // record, first the 150 coins spent and then the 3 items received.
    const EconomyCase cases[] = {
        {"booster for coins", Booster<HintTrackEvent>(true, 60), {"cash_consume hint regular 60"}},
        {"booster from stock", Booster<StormTrackEvent>(false, 0), {"item_consume storm regular 1 Storm"}},
        {"undo from stock", Booster<UndoTrackEvent>(false, 0), {"item_consume undo regular 1 Undo"}},
        {"free continue", Sent<OutOfCellContinueTrackEvent>([](auto& r) { r.CostCash = 0; }), {}},
        {"paid continue",
         Sent<TimeoutContinueTrackEvent>([](auto& r) { r.CostCash = 90; }),
         {"cash_consume outOfTimeContinue regular 90"}},
        {"free refill", Sent<RefillEnergyTrackEvent>([](auto& r) { r.CostCash = 0; }), {"cash_consume life regular 0"}},
        {"exchange",
         Sent<ExchangeItemTrackEvent>([](auto& r) { r.ItemKind = ItemKind::AddTime; r.CostCash = 150; r.BuyNum = 3; }),
         {"cash_consume addtime regular 150", "item_get cashPurchase  3 AddTime"}},
        {"reward of coins and two boosters",
         Sent<DailyRewardTrackEvent>([](auto& r) {
             r.YmdDate = "20260302";
             r.RewardCash = 50;
             // Shuffle is filled before Hint, but Hint is expected first: the order comes from the
             // tracker, not from the order of assignment.
             r.ShuffleNum = 2;
             r.HintNum = 1;
         }),
         {"cash_get daily 20260302 50", "item_get daily 20260302 1 Hint", "item_get daily 20260302 2 Shuffle"}},
        {"empty reward", [] { StarChestRewardTrackEvent().Trigger(); }, {}},
        {"tracking reward reports coins and freezes only",
         Sent<ATTRewardTrackEvent>([](auto& r) {
             r.RewardCash = 100;
             r.FreezeNum = 2;
             // These last three amounts are filled, yet no event is expected for them, although
             // HintNum does give an item_get in the daily reward above.
             r.LifeTime = 30;
             r.HintNum = 4;
             r.HintTime = 15;
         }),
         {"cash_get att  100", "item_get att  2 Freeze"}},
        {"rate reward",
         Sent<RateRewardTrackEvent>([](auto& r) { r.Level = 5; r.RewardCash = 20; }),
         {"cash_get rate 5 20"}},
        {"update reward",
         Sent<UpdateVersionRewardTrackEvent>([](auto& r) { r.RewardCash = 30; }),
         {"cash_get updateVersion 5 30"}},
        {"level chest with unlimited minutes",
         Sent<LevelChestRewardTrackEvent>([](auto& r) { r.ClaimCount = 2; r.StormTime = 15; }),
         {"item_get levelChest 2 15 UnlimitedStorm"}},
    };
    for (const EconomyCase& c : cases) {
        // A mark for each row keeps the lines of earlier rows out of the comparison; the row's
        // name is printed when it fails.
        const size_t from = Mark();
        c.trigger();
        EXPECT_EQ(Economy(from), c.expected) << c.what;
    }
}

TEST_F(TAEconomyTest, EventsCarryTheGameContextInTheirKeyOrder) {
    // The event reports the balance as it stands. It sends 340 and does not take off the cost of
    // 80, so whoever triggers it must have charged the player already.
    DataMng::Instance().PlayerData->Cash = 340;
    size_t from = Mark();
    // Booster only builds the function; the second pair of parentheses runs it.
    Booster<FreezeTrackEvent>(true, 80)();
    auto lines = Calls("ThinkingAnalytics", "Track", "cash_consume", from);
    ASSERT_EQ(lines.size(), 1u);
    Strings names = ParamNames(lines[0]);
    // Only the first eight keys are compared. A shorter list would be padded with empty names and
    // fail.
    names.resize(8);
    EXPECT_EQ(names, (Strings{"cash_consume_amount", "cash_change_after", "level_kind", "level_id", "playing_level_id",
                              "type", "level_diff", "param"}));
    EXPECT_EQ(Params(lines[0])["cash_change_after"], 340);
    EXPECT_EQ(Params(lines[0])["level_kind"], "None") << "before any level start";
    EXPECT_EQ(Params(lines[0])["level_diff"], 0) << "no level data loaded";

    // An unlimited kind's unit price grows with the minutes.
    auto unitCash = [&](int minutes) {
        // Each call takes its own mark, so at(0) is the event of this call and not that of the
        // previous one.
        size_t mark = Mark();
        LevelChestRewardTrackEvent r;
        r.HintTime = minutes;
        r.Trigger();
        return Params(Calls("ThinkingAnalytics", "Track", "item_get", mark).at(0))["item_unit_cash"].get<int>();
    };
    // Only the direction is fixed here, so the price formula can change as long as 60 minutes cost
    // more than 10.
    EXPECT_LT(unitCash(10), unitCash(60));
}

TEST_F(TAEconomyTest, ARecordOfTheWrongClassIsLoggedAndSendsNothing) {
    const std::pair<std::string_view, const char*> cases[] = {
        {TrackEventType::Storm, "OnStorage Error Type:Storm"},
        {TrackEventType::ATTReward, "onATTReward Error Type:ATTReward"},
        {TrackEventType::ExchangeItem, "OnExchangeItem Error Type:ExchangeItem"},
    };
    for (const auto& [type, error] : cases) {
        // Cleared in each pass, so a message has to come from the type under test.
        log.Clear();
        const size_t from = Mark();
        // A plain TrackEvent has the type name the tracker listens for but not the fields of the
        // derived record. The tracker has to notice this before it reads them, log the error and
        // send nothing.
        Orvane::Track::TrackEvent(type).Trigger();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, error)) << type;
        EXPECT_TRUE(Economy(from).empty()) << type;
    }
}

} // namespace
