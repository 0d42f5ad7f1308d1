// The level, booster, shop, ad, reward, battle-pass and versus tracking records: their type
// names, property names, order and JSON forms, and their hand-over to the bus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/track/AdTrackEvents.h"
#include "core/track/LevelTrackEvents.h"
#include "core/track/PassTrackEvents.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/ShopTrackEvents.h"
#include "core/track/TrackEventMng.h"
#include "core/track/VersusTrackEvents.h"
#include "support/EngineTest.h"

using Orvane::Track::TrackEvent;

namespace {

// Pairs a factory with the exact JSON its record must produce. It holds a factory rather than a
// record because the cases travel in initializer lists, whose elements are copied into the vector:
// a std::function can be copied, a std::unique_ptr cannot.
struct Case {
    std::function<std::unique_ptr<TrackEvent>()> make;
    std::string json;
};

// Builds a case from an untouched record, so the JSON pins the initial value of each field.
// LevelQuit, for example, must print FinishEnergy as 0 without anyone setting it. R appears in no
// parameter, so callers have to name it.
template <class R>
Case Plain(std::string json) {
    // The lambda returns a std::unique_ptr<R>, which std::function converts to a pointer to
    // TrackEvent. A type that does not derive from TrackEvent therefore fails to compile here.
    return {[] { return std::make_unique<R>(); }, std::move(json)};
}

// Builds a case whose record is changed after default construction. Fields that fill leaves alone
// keep their initial values and still have to appear in the JSON. Because callers name R, a
// generic lambda taking auto& converts to the std::function parameter.
template <class R>
Case Filled(std::function<void(R&)> fill, std::string json) {
    // The callback is captured by value because the factory runs inside Check, long after this
    // function's parameter has gone. A reference capture would dangle.
    return {[fill] {
                auto r = std::make_unique<R>();
                // Filling happens within the factory, so each call of make yields a fresh record
                // with the same contents and no state passes from one call to the next.
                fill(*r);
                return r;
            },
            std::move(json)};
}

// Every test hands its table to the one Check below. The bus is a shared instance that outlives a
// single case, so each case has to take its own listener off again.
class TrackRecordsTest : public TestSupport::EngineTest {
protected:
    // Triggers each record with one listener of its type: one log line with the JSON, one call.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // All records pass through the same assertions, so the expected JSON is attached to
            // failures to tell which case broke.
            SCOPED_TRACE(c.json);
            // Emptied for each case, so the count of one line below covers this record alone and
            // index 0 is its line.
            log.Clear();
            auto record = c.make();
            int heard = 0;
            // Kept for an identity check only: it is compared with the record's address and never
            // dereferenced.
            const TrackEvent* seen = nullptr;
            auto& bus = Orvane::Track::TrackEventMng::Instance();
            // The callback captures heard and seen by reference, and both live for just one pass
            // of the loop. The listener must not stay registered beyond it.
            Orvane::Track::TrackEventListener listener(this, [&](const TrackEvent& e) {
                ++heard;
                seen = &e;
            });
            // The record's own Type() is the key for registering and for removing, and it is also
            // the prefix of the expected log line. One wrong name would thus show up in the log
            // text or the JSON comparison.
            bus.AddEventListener(record->Type(), listener);
            record->Trigger();
            // Removal comes before the assertions on purpose of order: a failing ASSERT returns
            // from Check at once, and a listener still on the bus would then refer to locals that
            // no longer exist.
            bus.RemoveEventListener(record->Type(), listener);
            // Fatal, unlike the checks after it, because the next line indexes the first log
            // entry. A failure leaves Check, so the remaining cases of that table are not run.
            ASSERT_EQ(log.Lines().size(), 1u);
            // Compares the whole line as text, so property order and number format count as well
            // as values. For LevelUp it is <color=yellow>LevelUp: {"Type":"LevelUp"}</color>.
            EXPECT_EQ(log.Lines()[0].text, "<color=yellow>" + record->Type() + ": " + c.json + "</color>");
            EXPECT_EQ(heard, 1);
            // Equal addresses show that the listener received the triggered object itself and not
            // a copy of it.
            EXPECT_EQ(seen, record.get());
        }
    }
};

// In these strings a record's own properties come first and Type closes the object. Shuffle is
// filled to show a cost with the flag set, while Hint, Freeze and the other boosters pin the
// defaults 0 and false. Enumerations print as numbers: ItemKind::Storm becomes 5. StartEnergy is
// set to -1 to show that the sign survives.
TEST_F(TrackRecordsTest, LevelAndBoosterRecords) {
    Check({
        Plain<LevelUpTrackEvent>(R"({"Type":"LevelUp"})"),
        Filled<LevelStartTrackEvent>([](auto& r) { r.StartEnergy = -1; }, R"({"StartEnergy":-1,"Type":"LevelStart"})"),
        Filled<LevelSuccTrackEvent>([](auto& r) { r.FinishEnergy = 4; }, R"({"FinishEnergy":4,"Type":"LevelSucc"})"),
        Filled<LevelFailTimeoutTrackEvent>([](auto& r) { r.FinishEnergy = 3; },
                                           R"({"FinishEnergy":3,"Type":"LevelFailTimeout"})"),
        Plain<LevelFailOutOfCellTrackEvent>(R"({"FinishEnergy":0,"Type":"LevelFailOutOfCell"})"),
        Plain<LevelQuitTrackEvent>(R"({"FinishEnergy":0,"Type":"LevelQuit"})"),
        Filled<ShuffleTrackEvent>([](auto& r) { r.CostCash = 90; r.IsUseCash = true; },
                                  R"({"CostCash":90,"IsUseCash":true,"Type":"Shuffle"})"),
        Plain<HintTrackEvent>(R"({"CostCash":0,"IsUseCash":false,"Type":"Hint"})"),
        Plain<FreezeTrackEvent>(R"({"CostCash":0,"IsUseCash":false,"Type":"Freeze"})"),
        Plain<AddTimeTrackEvent>(R"({"CostCash":0,"IsUseCash":false,"Type":"AddTime"})"),
        Plain<StormTrackEvent>(R"({"CostCash":0,"IsUseCash":false,"Type":"Storm"})"),
        Plain<UndoTrackEvent>(R"({"CostCash":0,"IsUseCash":false,"Type":"Undo"})"),
        Filled<OutOfCellContinueTrackEvent>([](auto& r) { r.CostCash = 100; },
                                            R"({"CostCash":100,"Type":"OutOfCellContinue"})"),
        Plain<TimeoutContinueTrackEvent>(R"({"CostCash":0,"Type":"TimeoutContinue"})"),
        Filled<RefillEnergyTrackEvent>([](auto& r) { r.CostCash = 400; }, R"({"CostCash":400,"Type":"RefillEnergy"})"),
        Filled<ExchangeItemTrackEvent>([](auto& r) { r.ItemKind = ItemKind::Storm; r.CostCash = 250; r.BuyNum = 3; },
                                       R"({"ItemKind":5,"CostCash":250,"BuyNum":3,"Type":"ExchangeItem"})"),
    });
}

// The purchase record sets six of its twelve own properties and leaves the rest at zero, so a
// value written under a neighbour's name changes the string. The From properties print the
// enumerator's number, such as 13 for SimpleShopUI and 10 for LevelFail; renumbering those
// enumerations breaks this test. Empty names still print as "" instead of being left out.
TEST_F(TrackRecordsTest, ShopAndPurchaseRecords) {
    Check({
        Filled<IAPBuySuccTrackEvent>(
            [](auto& r) {
                r.Name = "coin_pack_1";
                r.RewardCash = 1000;
                r.HintNum = 2;
                // Set while StormNum stays 0, so mixing up the count and the time of the same
                // booster would show in the JSON.
                r.StormTime = 30;
                r.TransactionId = "T-1";
                // The field is given a float, yet 4.99 is expected. Widening it to double before
                // printing would give 4.989999771118164, so the record has to write the short
                // decimal form of the float.
                r.Price = 4.99f;
            },
            R"({"Name":"coin_pack_1","RewardCash":1000,"ShuffleNum":0,"HintNum":2,"FreezeNum":0,"AddTimeNum":0,)"
            R"("StormNum":0,"UndoNum":0,"AddTimeTime":0,"StormTime":30,"TransactionId":"T-1","Price":4.99,)"
            R"("Type":"IAPBuySucc"})"),
        Filled<IAPReceiptTrackEvent>([](auto& r) { r.Receipt = "r"; }, R"({"Receipt":"r","Type":"IAPReceipt"})"),
        Filled<OpenShopUITrackEvent>([](auto& r) { r.From = OpenShopUIFrom::SimpleShopUI; },
                                     R"({"From":13,"Type":"OpenShopUI"})"),
        Plain<CloseShopUITrackEvent>(R"({"Type":"CloseShopUI"})"),
        Filled<ClickShopItemTrackEvent>([](auto& r) { r.Name = "a"; }, R"({"Name":"a","Type":"ClickShopItem"})"),
        Filled<OpenSimpleShopUITrackEvent>([](auto& r) { r.From = OpenShopUIFrom::LevelFail; },
                                           R"({"From":10,"Type":"OpenSimpleShopUI"})"),
        Plain<CloseSimpleShopUITrackEvent>(R"({"Type":"CloseSimpleShopUI"})"),
        Filled<ClickSimpleShopItemTrackEvent>([](auto& r) { r.Name = "b"; },
                                              R"({"Name":"b","Type":"ClickSimpleShopItem"})"),
        Filled<OpenLimitedSaleUITrackEvent>([](auto& r) { r.From = OpenLimitedSaleUIFrom::GameButton; },
                                            R"({"From":2,"Type":"OpenLimitedSaleUI"})"),
        Plain<CloseLimitedSaleUITrackEvent>(R"({"Type":"CloseLimitedSaleUI"})"),
        Plain<ClickLimitedSaleItemTrackEvent>(R"({"Name":"","Type":"ClickLimitedSaleItem"})"),
        Plain<OpenRemoveAdUITrackEvent>(R"({"From":0,"Type":"OpenRemoveAdUI"})"),
        Plain<CloseRemoveAdUITrackEvent>(R"({"Type":"CloseRemoveAdUI"})"),
        Plain<ClickRemoveAdItemTrackEvent>(R"({"Name":"","Type":"ClickRemoveAdItem"})"),
        Filled<ClickRemoveAdItemInMainTrackEvent>([](auto& r) { r.Name = "noAd"; },
                                                  R"({"Name":"noAd","Type":"ClickRemoveAdItemInMain"})"),
        Filled<OpenPiggyBankUITrackEvent>([](auto& r) { r.From = OpenPiggyBankUIFrom::NextButton; },
                                          R"({"From":1,"Type":"OpenPiggyBankUI"})"),
        Filled<ClickPiggyBankItemTrackEvent>([](auto& r) { r.Name = "piggyBank"; },
                                             R"({"Name":"piggyBank","Type":"ClickPiggyBankItem"})"),
    });
}

// Property names must match letter for letter, including earnedRewardTime with its small first
// letter. The Data object expects revenue before adNetwork, which is the order of insertion and
// not the alphabetical one, so a JSON type that sorts its keys would fail here. The
// CrossPromotionClearImpression case covers lists, which print as JSON arrays in the order given.
TEST_F(TrackRecordsTest, AdBannerAndCrossPromotionRecords) {
    Check({
        Filled<InterstitialAdTrackEvent>(
            [](auto& r) {
                r.NotShowReason = InterstitialNotShowReason::NoFill;
                // This millisecond value is far above the 32-bit range, so narrowing the field
                // anywhere on the way to the JSON would change the digits.
                r.ShowTime = 1700000000123;
                r.From = InterstitialAdFrom::PKLevelFinish;
            },
            R"({"NetworkName":"","IsShow":false,"NotShowReason":4,"ShowTime":1700000000123,"From":5,)"
            R"("Type":"InterstitialAd"})"),
        Filled<RewardedAdTrackEvent>([](auto& r) { r.ShowTime = 5; },
                                     R"({"NetworkName":"","ShowTime":5,"earnedRewardTime":0,"Type":"RewardedAd"})"),
        Filled<AdImpressionDataTrackEvent>([](auto& r) { r.Data = {{"revenue", 0.5}, {"adNetwork", "net"}}; },
                                           R"({"Data":{"revenue":0.5,"adNetwork":"net"},"Type":"AdImpressionData"})"),
        Filled<Orvane::Track::CheckBannerTrackEvent>([](auto& r) { r.UIName = "ShopUI"; },
                                                     R"({"UIName":"ShopUI","Type":"CheckBanner"})"),
        Filled<Orvane::Track::BannerAdTrackEvent>(
            [](auto& r) { r.AdUnitId = "u3"; r.LevelName = "level_3"; },
            R"({"AdUnitId":"u3","LevelName":"level_3","Type":"BannerAd"})"),
        Plain<CrossPromotionUpdateServerInfoFinishedTrackEvent>(R"({"Type":"CrossPromotionUpdateServerInfoFinished"})"),
        Filled<CrossPromotionMainImpressionTrackEvent>(
            [](auto& r) { r.AppName = "app"; r.AdName = "ad"; },
            R"({"AppName":"app","AdName":"ad","Type":"CrossPromotionMainImpression"})"),
        Plain<CrossPromotionMainClickTrackEvent>(R"({"AppName":"","AdName":"","Type":"CrossPromotionMainClick"})"),
        Filled<CrossPromotionClearImpressionTrackEvent>(
            [](auto& r) { r.AppNames = {"a", "b"}; r.AdNames = {"x", "y"}; },
            R"({"AppNames":["a","b"],"AdNames":["x","y"],"Type":"CrossPromotionClearImpression"})"),
        Filled<CrossPromotionClearClickTrackEvent>(
            [](auto& r) { r.AdPos = 2; },
            R"({"AppName":"","AdName":"","AdPos":2,"Type":"CrossPromotionClearClick"})"),
    });
}

// Most of these records start with the same block of reward amounts and add their own property and
// Type after it. RankReward differs: it puts Rank first and carries no time amounts or LifeTime,
// so its JSON is written out in full. RateReward and UpdateVersionReward carry only RewardCash
// from that block.
TEST_F(TrackRecordsTest, RewardRecords) {
    // The fifteen shared properties in their required order. The text has no opening brace and
    // ends in a comma, so a case puts "{" in front and its own properties directly behind.
    // ATTReward adds nothing but Type.
    const std::string zeros = R"("RewardCash":0,"LifeTime":0,"ShuffleNum":0,"HintNum":0,"FreezeNum":0,"AddTimeNum":0,)"
                              R"("StormNum":0,"UndoNum":0,"HintTime":0,"UndoTime":0,"ShuffleTime":0,"FreezeTime":0,)"
                              R"("AddTimeTime":0,"StormTime":0,"DoubleWeeklyTime":0,)";
    Check({
        Filled<DailyRewardTrackEvent>([](auto& r) { r.YmdDate = "20240131"; },
                                      "{" + zeros + R"("YmdDate":"20240131","Type":"DailyReward"})"),
        Filled<StarChestRewardTrackEvent>([](auto& r) { r.StarLimit = 30; },
                                          "{" + zeros + R"("StarLimit":30,"Type":"StarChestReward"})"),
        Filled<LevelChestRewardTrackEvent>([](auto& r) { r.ClaimCount = 3; },
                                           "{" + zeros + R"("ClaimCount":3,"Type":"LevelChestReward"})"),
        Filled<RewardedAdRewardTrackEvent>([](auto& r) { r.From = RewardedAdFrom::PKStackRevive; },
                                           "{" + zeros + R"("From":8,"Type":"RewardedAdReward"})"),
        Plain<ATTRewardTrackEvent>("{" + zeros + R"("Type":"ATTReward"})"),
        Filled<RankRewardTrackEvent>(
            [](auto& r) { r.Rank = 2; r.HintNum = 2; },
            R"({"Rank":2,"RewardCash":0,"ShuffleNum":0,"HintNum":2,"FreezeNum":0,"AddTimeNum":0,"StormNum":0,)"
            R"("UndoNum":0,"Type":"RankReward"})"),
        Filled<RateRewardTrackEvent>([](auto& r) { r.Level = 20; r.RewardCash = 125; },
                                     R"({"Level":20,"RewardCash":125,"Type":"RateReward"})"),
        Plain<UpdateVersionRewardTrackEvent>(R"({"RewardCash":0,"Type":"UpdateVersionReward"})"),
        Filled<DailyRewardOpenTrackEvent>([](auto& r) { r.IsHaveRVDoubleButton = true; r.DailyBonusId = 4; },
                                          R"({"IsHaveRVDoubleButton":true,"DailyBonusId":4,"Type":"DailyRewardOpen"})"),
        Plain<DailyRewardRVClickTrackEvent>(R"({"Type":"DailyRewardRVClick"})"),
    });
}

// Here rewards are a map keyed by kind, printed as a nested object, and an empty map prints as {}.
// Enumerators are numbered per enumeration: SimpleShopUI is 3 in BattlePassBuyUIFrom but 13 in
// OpenShopUIFrom. PKUseItem takes an ItemType made by a cast from 5 and has to print that same
// number under the small-lettered name itemType.
TEST_F(TrackRecordsTest, BattlePassAndVersusRecords) {
    // Only PKCollectRankRewards uses this block in this test; the battle-pass reward lists its
    // amounts in its own map instead.
    const std::string zeros = R"("RewardCash":0,"LifeTime":0,"ShuffleNum":0,"HintNum":0,"FreezeNum":0,"AddTimeNum":0,)"
                              R"("StormNum":0,"UndoNum":0,"HintTime":0,"UndoTime":0,"ShuffleTime":0,"FreezeTime":0,)"
                              R"("AddTimeTime":0,"StormTime":0,"DoubleWeeklyTime":0,)";
    Check({
        Filled<BattlePassRewardTrackEvent>(
            [](auto& r) {
                // Cash goes in first but is expected second, after None. The output follows
                // neither insertion nor the alphabet, so the order has to come from the map's
                // keys.
                r.rewards[ItemKind::Cash] = 250;
                // An entry for None is printed like the others; the conversion must not filter it
                // out.
                r.rewards[ItemKind::None] = 1;
                // Map keys print as enumerator names, with this exact spelling, whereas an
                // ItemKind held as a plain property prints as a number.
                r.rewards[ItemKind::UnlimitedAddtime] = 30;
                r.BattlePassId = "20240101";
                r.BattlePassStage = 31;
                // The price is text in the battle-pass records and prints in quotes, unlike the
                // numeric Price of a purchase.
                r.BattlePassPrice = "4.99";
                r.ChestNum = 5;
            },
            R"({"rewards":{"None":1,"Cash":250,"UnlimitedAddtime":30},"BattlePassId":"20240101",)"
            R"("BattlePassStage":31,"BattlePassPrice":"4.99","IsFree":false,"ChestNum":5,"LeftTime":0,)"
            R"("OpenTime":0,"Type":"BattlePassReward"})"),
        Plain<BattlePassRewardTrackEvent>(
            R"({"rewards":{},"BattlePassId":"","BattlePassStage":0,"BattlePassPrice":"","IsFree":false,)"
            R"("ChestNum":0,"LeftTime":0,"OpenTime":0,"Type":"BattlePassReward"})"),
        Filled<BattlePassOpenTrackEvent>([](auto& r) { r.From = BattlePassBuyUIFrom::OutOfTime; },
                                         R"({"From":5,"Type":"BattlePassOpen"})"),
        Filled<BattlePassClickTrackEvent>([](auto& r) { r.Name = "pass"; },
                                          R"({"Name":"pass","Type":"BattlePassClick"})"),
        Filled<BattlePassBuyTrackEvent>(
            [](auto& r) { r.BattlePassBuyUI = BattlePassBuyUIFrom::SimpleShopUI; r.LeftTime = 86400; },
            R"({"BattlePassId":"","BattlePassStage":0,"BattlePassPrice":"","BattlePassBuyUI":3,"LeftTime":86400,)"
            R"("OpenTime":0,"Type":"BattlePassBuy"})"),
        Filled<BattlePassUnlockTrackEvent>(
            [](auto& r) { r.BattlePassStage = 1; r.OpenTime = 60; },
            R"({"BattlePassId":"","BattlePassStage":1,"BattlePassPrice":"","LeftTime":0,"OpenTime":60,)"
            R"("Type":"BattlePassUnlock"})"),
        Filled<PKReviveTrackEvent>([](auto& r) { r.ReviveCount = 2; r.LevelID = 301; },
                                   R"({"ReviveCount":2,"LevelID":301,"Type":"PKRevive"})"),
        Filled<PKCollectRankRewardsTrackEvent>([](auto& r) { r.Rank = 1; },
                                               "{" + zeros + R"("Rank":1,"Type":"PKCollectRankRewards"})"),
        Filled<PKWinGameCashTrackEvent>([](auto& r) { r.PlayingLev = 9; r.StreakLevel = 2; r.Cash = 200; },
                                        R"({"PlayingLev":9,"StreakLevel":2,"Cash":200,"Type":"PKWinGameCash"})"),
        Plain<PKCostEntryFeeTrackEvent>(R"({"PlayingLev":0,"StreakLevel":0,"Cash":0,"Type":"PKCostEntryFee"})"),
        Plain<PKCostReviveStreakLevelTrackEvent>(
            R"({"PlayingLev":0,"StreakLevel":0,"Cash":0,"Type":"PKCostReviveStreakLevel"})"),
        Filled<PKUseItemTrackEvent>([](auto& r) { r.itemType = static_cast<ItemType>(5); r.CostCash = 60; r.IsUseCash = true; },
                                    R"({"PlayingLev":0,"itemType":5,"CostCash":60,"IsUseCash":true,"Type":"PKUseItem"})"),
        Filled<PKLevelStartTrackEvent>([](auto& r) { r.PlayingLev = 4; },
                                       R"({"PlayingLev":4,"PKCost":0,"Type":"PKLevelStart"})"),
        Plain<PKLevelResultTrackEvent>(R"({"PlayingLev":0,"Type":"PKLevelResult"})"),
        Plain<PKJoinRankTrackEvent>(R"({"Type":"PKJoinRank"})"),
        Plain<PKActivityEndTrackEvent>(R"({"Type":"PKActivityEnd"})"),
    });
}

// A kind without a name must not lose its count or fail. JSON object keys have to be strings, so
// the number 42 becomes the key "42".
TEST_F(TrackRecordsTest, RewardCountsOfAKindOutsideTheEnumerationUseItsNumber) {
    ItemKindCounts counts;
    // The cast makes a value that has no enumerator, which is the only way to reach the fallback
    // from a name to digits.
    counts[static_cast<ItemKind>(42)] = 1;
    // Converts the counts directly, with no record or bus in between, so a failure points at the
    // map's own conversion.
    nlohmann::json json = counts;
    EXPECT_EQ(json.dump(), R"({"42":1})");
}

} // namespace
