// Tests of the tunables: defaults, remote values, fallbacks and first-use copies.
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/Singleton.h"
#include "shell/GameConfig.h"
#include "shell/RemoteConfigClient.h"
#include "support/EngineTest.h"
#include "support/RemoteConfigFetch.h"

namespace {

using Value = std::variant<int, float, bool, std::string>;
// Checks the tunables through one table: the same row gives a getter's value before any fetch,
// after a fetch that changes its key, and after a fetch without that key. Values go as JSON into
// the installed service, reach the config through Fetch, and are compared as Value variants, so
// getters of four types can share one loop. The later tests use small tables of their own for the
// origin of an answer, for odd or out-of-range values, and for values copied at their first read.
// Where a test calls Singletons::ResetAll, it installs the service again and takes the new pointer
// before it sets values and fetches.
template <class T>
Value V(T v) { return Value(v); }
// For a std::string argument this plain overload wins over the template, and the text is moved
// into the variant. A const char* would still pick the template, so rows and getters with text
// have to supply a std::string.
Value V(std::string v) { return Value(std::move(v)); }

// Names the alternative that a row's Value holds: int, float, bool or std::string in that order.
// Changed and AsValue branch on it, and std::get throws std::bad_variant_access if a row's kind
// and default disagree.
enum class Kind { Int, Float, Bool, Text };

// One row per remote getter, filled in member order by the braces of kRemote, so the order of the
// fields matters.
struct Remote {
    // Serves only the failure messages. Nested getters are written with dots, as in
    // Ad.Banner.Level.
    const char* getter;
    // The name looked up in the fetched JSON. It can differ from the getter: Ad.Banner.Level reads
    // AdBannerLevel, and GoldenPass.ActivityKeepSeconds reads GoldenPassKeepTime. Keys must be
    // unique in the table, because a second row with the same key would overwrite the first one's
    // changed value.
    const char* key;
    // Must match the type of defaultValue, since nothing else ties the two together.
    Kind kind;
    // Variants compare equal only when they hold the same alternative, so an int 1 never equals a
    // float 1.0f. That is why float rows carry the f suffix and the text row wraps its literal in
    // std::string.
    Value defaultValue;
    // A lambda without captures converts to this plain function pointer. Each call asks the getter
    // again, so one row can be read in every phase of the test.
    Value (*read)();
};

// A new remote getter needs a row here and a higher count in the test that walks the table. The
// default in a row is the expected result both before a fetch and when the key is absent.
const Remote kRemote[] = {
    {"TableGroup", "TableGroup", Kind::Int, 0, [] { return V(GameConfig::TableGroup()); }},
    {"CoinGetMultiplier", "CoinGetMultiplier", Kind::Float, 1.0f, [] { return V(GameConfig::CoinGetMultiplier()); }},
    {"IsPaidUserCoinMultiplierOpen", "IsPaidUserCoinMultiplierOpen", Kind::Bool, true, [] { return V(GameConfig::IsPaidUserCoinMultiplierOpen()); }},
    {"IsNextLevelAfterClear", "IsNextLevelAfterClear", Kind::Bool, true, [] { return V(GameConfig::IsNextLevelAfterClear()); }},
    {"ShuffleCash", "ShuffleCash", Kind::Int, 70, [] { return V(GameConfig::ShuffleCash()); }},
    {"TripleShuffleCash", "TripleShuffleCash", Kind::Int, 190, [] { return V(GameConfig::TripleShuffleCash()); }},
    {"HintCash", "HintCash", Kind::Int, 100, [] { return V(GameConfig::HintCash()); }},
    {"TripleHintCash", "TripleHintCash", Kind::Int, 290, [] { return V(GameConfig::TripleHintCash()); }},
    {"UndoCash", "UndoCash", Kind::Int, 40, [] { return V(GameConfig::UndoCash()); }},
    {"TripleUndoCash", "TripleUndoCash", Kind::Int, 120, [] { return V(GameConfig::TripleUndoCash()); }},
    {"FreezeCash", "FreezeCash", Kind::Int, 80, [] { return V(GameConfig::FreezeCash()); }},
    {"TripleFreezeCash", "TripleFreezeCash", Kind::Int, 240, [] { return V(GameConfig::TripleFreezeCash()); }},
    {"AddTimeCash", "AddTimeCash", Kind::Int, 290, [] { return V(GameConfig::AddTimeCash()); }},
    {"StormCash", "StormCash", Kind::Int, 190, [] { return V(GameConfig::StormCash()); }},
    {"AddTimeSingleCash", "AddTimeSingleCash", Kind::Int, 100, [] { return V(GameConfig::AddTimeSingleCash()); }},
    {"StormSingleCash", "StormSingleCash", Kind::Int, 70, [] { return V(GameConfig::StormSingleCash()); }},
    {"TimeoutFirstCash", "TimeoutFirstCash", Kind::Int, 100, [] { return V(GameConfig::TimeoutFirstCash()); }},
    {"TimeoutSecondCash", "TimeoutSecondCash", Kind::Int, 150, [] { return V(GameConfig::TimeoutSecondCash()); }},
    {"TimeoutThirdCash", "TimeoutThirdCash", Kind::Int, 200, [] { return V(GameConfig::TimeoutThirdCash()); }},
    {"SpaceOutFirstCash", "SpaceOutFirstCash", Kind::Int, 100, [] { return V(GameConfig::SpaceOutFirstCash()); }},
    {"SpaceOutSecondCash", "SpaceOutSecondCash", Kind::Int, 150, [] { return V(GameConfig::SpaceOutSecondCash()); }},
    {"SpaceOutThirdCash", "SpaceOutThirdCash", Kind::Int, 200, [] { return V(GameConfig::SpaceOutThirdCash()); }},
    {"IsPopWhenBuyHintBeforeGame", "IsPopWhenBuyHintBeforeGame", Kind::Bool, true, [] { return V(GameConfig::IsPopWhenBuyHintBeforeGame()); }},
    {"IsPopWhenBuyHintInGame", "IsPopWhenBuyHintInGame", Kind::Bool, false, [] { return V(GameConfig::IsPopWhenBuyHintInGame()); }},
    {"IsHintMatchPriorityGoalOrNumber", "IsHintMatchPriorityGoalOrNumber", Kind::Bool, true, [] { return V(GameConfig::IsHintMatchPriorityGoalOrNumber()); }},
    {"IsHintStoppable", "IsHintStoppable", Kind::Bool, false, [] { return V(GameConfig::IsHintStoppable()); }},
    {"EnergyMax", "EnergyMax", Kind::Int, 8, [] { return V(GameConfig::EnergyMax()); }},
    {"HasPiggyBank", "HasPiggyBank", Kind::Bool, true, [] { return V(GameConfig::HasPiggyBank()); }},
    {"ItemScaleMultiplier", "ItemScaleMultiplier", Kind::Float, 1.05f, [] { return V(GameConfig::ItemScaleMultiplier()); }},
    {"IsBarItemStable", "IsBarItemStable", Kind::Bool, true, [] { return V(GameConfig::IsBarItemStable()); }},
    {"IapShopTableItemPriceGroup", "IapShopTableItemPriceGroup", Kind::Int, 3, [] { return V(GameConfig::IapShopTableItemPriceGroup()); }},
    {"IsTagInShop", "IsTagInShop", Kind::Bool, true, [] { return V(GameConfig::IsTagInShop()); }},
    {"TimeItemPlan", "TimeItemPlan", Kind::Int, 1, [] { return V(GameConfig::TimeItemPlan()); }},
    {"IsPriceCheap", "IsPriceCheap", Kind::Bool, false, [] { return V(GameConfig::IsPriceCheap()); }},
    {"IsBackgroundDark", "IsBackgroundDark", Kind::Bool, true, [] { return V(GameConfig::IsBackgroundDark()); }},
    {"Ad.Banner.Level", "AdBannerLevel", Kind::Int, 12, [] { return V(GameConfig::Ad::Banner::Level()); }},
    {"Ad.Interstitial.Level", "InterstitialLevel", Kind::Int, 12, [] { return V(GameConfig::Ad::Interstitial::Level()); }},
    {"Ad.Interstitial.Interval", "InterstitialInterval", Kind::Int, 90000, [] { return V(GameConfig::Ad::Interstitial::Interval()); }},
    {"Ad.IsRVOpen.DailyBonus", "IsRVOpen_DailyBonus", Kind::Bool, true, [] { return V(GameConfig::Ad::IsRVOpen::DailyBonus()); }},
    {"Ad.IsRVOpen.GetMoreLives", "IsRVOpen_GetMoreLives", Kind::Bool, true, [] { return V(GameConfig::Ad::IsRVOpen::GetMoreLives()); }},
    {"Ad.IsRVOpen.NoMoreLives", "IsRVOpen_NoMoreLives", Kind::Bool, true, [] { return V(GameConfig::Ad::IsRVOpen::NoMoreLives()); }},
    {"Ad.IsRVOpen.LevelClear", "IsRVOpen_LevelClear", Kind::Bool, true, [] { return V(GameConfig::Ad::IsRVOpen::LevelClear()); }},
    {"Ad.IsRVOpen.LevelChest", "IsRVOpen_LevelChest", Kind::Bool, true, [] { return V(GameConfig::Ad::IsRVOpen::LevelChest()); }},
    {"Ad.IsRVOpen.StarChest", "IsRVOpen_StarChest", Kind::Bool, true, [] { return V(GameConfig::Ad::IsRVOpen::StarChest()); }},
    {"Ad.IsRVOpen.OutOfSpace", "IsRVOpen_OutOfSpace", Kind::Bool, false, [] { return V(GameConfig::Ad::IsRVOpen::OutOfSpace()); }},
    {"Ad.IsRVOpen.OutOfTime", "IsRVOpen_OutOfTime", Kind::Bool, false, [] { return V(GameConfig::Ad::IsRVOpen::OutOfTime()); }},
    {"Ad.IsRVOpen.FreeCoins", "IsRVOpen_FreeCoins", Kind::Bool, false, [] { return V(GameConfig::Ad::IsRVOpen::FreeCoins()); }},
    {"Ad.IsRVOpen.PKKeepStreakLevel", "IsRVOpen_PKKeepStreakLevel", Kind::Bool, true, [] { return V(GameConfig::Ad::IsRVOpen::PKKeepStreakLevel()); }},
    {"CrossPromotion.ClearIsOpen", "CrossPromotionClearIsOpen", Kind::Bool, true, [] { return V(GameConfig::CrossPromotion::ClearIsOpen()); }},
    {"GoldenPass.IsOpen", "GoldenPassIsOpen", Kind::Bool, true, [] { return V(GameConfig::GoldenPass::IsOpen()); }},
    {"GoldenPass.FirstActivityStartTime", "GoldenPassFirstActivityStartTime", Kind::Text, std::string("2023-05-12 00:00:00"), [] { return V(GameConfig::GoldenPass::FirstActivityStartTime()); }},
    {"GoldenPass.ActivityKeepSeconds", "GoldenPassKeepTime", Kind::Int, 604800, [] { return V(GameConfig::GoldenPass::ActivityKeepSeconds()); }},
    {"GoldenPass.PassGroup", "GoldenPassPassGroup", Kind::Int, 1, [] { return V(GameConfig::GoldenPass::PassGroup()); }},
    {"LevelAddTime.IsFixed", "LevelAddTimeIsFixed", Kind::Bool, true, [] { return V(GameConfig::LevelAddTime::IsFixed()); }},
    {"LevelAddTime.FixedTime", "LevelAddTimeFixedTime", Kind::Int, 60000, [] { return V(GameConfig::LevelAddTime::FixedTime()); }},
    {"LevelAddTime.Multiply", "LevelAddTimeMultiply", Kind::Float, 3.0f, [] { return V(GameConfig::LevelAddTime::Multiply()); }},
    {"LevelAdjustment.IsPlanChangeTime", "IsPlanChangeTime", Kind::Bool, true, [] { return V(GameConfig::LevelAdjustment::IsPlanChangeTime()); }},
    {"LevelAdjustment.IsEaseRateFast", "IsEaseRateFast", Kind::Bool, true, [] { return V(GameConfig::LevelAdjustment::IsEaseRateFast()); }},
    {"LevelAdjustment.PaidUserEaseRateMultiplier", "PaidUserEaseRateMultiplier", Kind::Float, 0.9f, [] { return V(GameConfig::LevelAdjustment::PaidUserEaseRateMultiplier()); }},
    {"LevelAdjustment.IsEaseForEveryFailure", "IsEaseForEveryFailure", Kind::Bool, true, [] { return V(GameConfig::LevelAdjustment::IsEaseForEveryFailure()); }},
    {"LevelAdjustment.CostTimeSampleMax", "costTimeSampleMax", Kind::Int, 15, [] { return V(GameConfig::LevelAdjustment::CostTimeSampleMax()); }},
    {"LevelAdjustment.IsExpStarMinus1", "IsExpStarMinus1", Kind::Bool, true, [] { return V(GameConfig::LevelAdjustment::IsExpStarMinus1()); }},
    {"LevelAdjustment.IsTestGamePlaySpeed", "IsTestGamePlaySpeed", Kind::Bool, true, [] { return V(GameConfig::LevelAdjustment::IsTestGamePlaySpeed()); }},
    {"LevelAdjustment.LevelTimeMultiplier", "LevelTimeMultiplier", Kind::Float, 0.75f, [] { return V(GameConfig::LevelAdjustment::LevelTimeMultiplier()); }},
    {"LevelAdjustment.TimeModeLevelTimeMultiplier", "TimeModeLevelTimeMultiplier", Kind::Float, 1.25f, [] { return V(GameConfig::LevelAdjustment::TimeModeLevelTimeMultiplier()); }},
    {"LevelAdjustment.GoalItemsMultiplier", "GoalItemsMultiplier", Kind::Float, 0.8f, [] { return V(GameConfig::LevelAdjustment::GoalItemsMultiplier()); }},
    {"LevelAdjustment.BoardItemsMultiplier", "BoardItemsMultiplier", Kind::Float, 0.8f, [] { return V(GameConfig::LevelAdjustment::BoardItemsMultiplier()); }},
    {"LevelAdjustment.SelfCompetitionIgnoreLowerLimit", "SelfCompetitionIgnoreLowerLimit", Kind::Float, 0.8f, [] { return V(GameConfig::LevelAdjustment::SelfCompetitionIgnoreLowerLimit()); }},
    {"LevelAdjustment.SelfCompetitionIgnoreUpperLimit", "SelfCompetitionIgnoreUpperLimit", Kind::Float, 1.2f, [] { return V(GameConfig::LevelAdjustment::SelfCompetitionIgnoreUpperLimit()); }},
    {"PK.IsOpen", "PKIsOpen", Kind::Bool, true, [] { return V(GameConfig::PK::IsOpen()); }},
    {"PK.EntryFee", "PKEntryFee", Kind::Int, 60, [] { return V(GameConfig::PK::EntryFee()); }},
    {"PK.HasOneFreeChance", "PKHasOneFreeChance", Kind::Bool, true, [] { return V(GameConfig::PK::HasOneFreeChance()); }},
    {"PK.OfflineRecord.WinMultiplier", "PKWinMultiplier", Kind::Float, 0.9f, [] { return V(GameConfig::PK::OfflineRecord::WinMultiplier()); }},
};

// A value unlike the default, of the key's type.
nlohmann::json Changed(const Remote& r) {
    // The result must differ from the default but still be accepted by the getter, or the check
    // after the fetch would see the default again. EnergyMax goes from 8 to 15, CoinGetMultiplier
    // from 1.0 to 1.5, and IsPriceCheap from false to true.
    switch (r.kind) {
        case Kind::Int: return std::get<int>(r.defaultValue) + 7;
        // The JSON library keeps this float as a double, which holds each float exactly, so
        // reading it back as float loses nothing and an exact comparison is possible.
        case Kind::Float: return std::get<float>(r.defaultValue) + 0.5f;
        case Kind::Bool: return !std::get<bool>(r.defaultValue);
        // Fixed text instead of a derived one; it only has to differ from the default of the
        // single text row.
        case Kind::Text: return "2024-02-03 04:05:06";
    }
    // The four kinds all return above; this gives the function a result on its last path as well.
    return nullptr;
}

// Turns the JSON value back into the typed Value that read() yields. JSON only knows numbers, not
// int against float, so the row's kind picks the alternative; get throws if the JSON type does not
// fit.
Value AsValue(const Remote& r, const nlohmann::json& j) {
    switch (r.kind) {
        case Kind::Int: return j.get<int>();
        case Kind::Float: return j.get<float>();
        case Kind::Bool: return j.get<bool>();
        case Kind::Text: return j.get<std::string>();
    }
    // Not reached for the four kinds; the result would hold the int alternative.
    return 0;
}

// Keeps a raw pointer to the installed service, which the fixture does not delete. Tests that
// reset the singletons assign it again.
class GameConfigTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so the service is installed into an engine that is already
        // prepared.
        EngineTest::SetUp();
        service = TestSupport::InstallRemoteConfig();
    }
    // One fetch answered by the service, as the start sequence runs it.
    void Fetch() { TestSupport::FetchRemoteConfig(service); }
    // Null until SetUp has run. SetValues and SetAnswerOrigin go through it, and it must be the
    // service of the current set of singletons.
    Platform::LocalRemoteConfigService* service = nullptr;
};

// Walks the table three times in one process, so it also shows that these getters follow each
// fetch and do not keep the value of an earlier read.
TEST_F(GameConfigTest, EveryRemoteGetterReadsItsKeyWithItsDefault) {
    // Ends the test at once when a row was added or dropped without changing the count, before the
    // loops could pass on an incomplete table.
    ASSERT_EQ(std::size(kRemote), 73u);
    nlohmann::json values = nlohmann::json::object();
    for (const auto& r : kRemote) {
        // This read before the fetch matters beyond its own check: a getter that froze its value
        // here would fail the second loop.
        EXPECT_EQ(r.read(), r.defaultValue) << r.getter << " before any fetch";
        // Stored by key, not by getter name. The same object later supplies the expected values,
        // so what was sent and what is expected cannot drift apart.
        values[r.key] = Changed(r);
    }
    service->SetValues(values);
    Fetch();
    for (const auto& r : kRemote) EXPECT_EQ(r.read(), AsValue(r, values[r.key])) << r.getter << " after a fetch";

    // The unrelated key makes this a real, non-empty answer that lacks all the table's keys. The
    // getters must go back to their defaults and not hold on to the changed values from the
    // previous fetch.
    service->SetValues({{"Unrelated", 1}});
    Fetch();
    for (const auto& r : kRemote) EXPECT_EQ(r.read(), r.defaultValue) << r.getter << " with its key absent";
}

// The same value is offered under three origins; an answer marked Default must not be taken,
// although it contains the key.
TEST_F(GameConfigTest, OnlyCachedOrRemoteAnswersCount) {
    // Chosen because the default is 0: a result of 2 can only come from the service's answer.
    service->SetValues({{"TableGroup", 2}});
    struct Case { Platform::ConfigOrigin origin; int expected; };
    // Default runs first, while no answer has yet been accepted. The cases share one config, so
    // after Cached a 2 would already be present.
    for (const Case& c : {Case{Platform::ConfigOrigin::Default, 0}, Case{Platform::ConfigOrigin::Cached, 2},
                          Case{Platform::ConfigOrigin::Remote, 2}}) {
        // The origin has to be set before the fetch whose answer it marks.
        service->SetAnswerOrigin(c.origin);
        Fetch();
        EXPECT_EQ(GameConfig::TableGroup(), c.expected) << Platform::ToString(c.origin);
    }
}

// Covers conversions as well as refusals. The word for EnergyMax is no number and gives the
// default 8, while the text 1.5 is parsed to a float, and 80.9 is cut to 80, not rounded to 81.
TEST_F(GameConfigTest, APresentKeyWithAnUnreadableValueGivesTheDefault) {
    service->SetValues({{"EnergyMax", "many"}, {"HasPiggyBank", 3}, {"CoinGetMultiplier", "1.5"}, {"ShuffleCash", 80.9}});
    Fetch();
    EXPECT_EQ(GameConfig::EnergyMax(), 8);
    EXPECT_TRUE(GameConfig::HasPiggyBank());
    EXPECT_FLOAT_EQ(GameConfig::CoinGetMultiplier(), 1.5f);
    EXPECT_EQ(GameConfig::ShuffleCash(), 80);
}

// LifeMax and MainBlockStartLevel are worked out from other tunables and then kept, so the moment
// of the first read decides their value for the rest of the process.
TEST_F(GameConfigTest, FirstUseCopiesKeepTheValueOfTheirFirstRead) {
    // These two reads are part of the set-up: they fix both copies while the defaults are still in
    // force. Moving them below the fetch would change the values expected later.
    EXPECT_EQ(GameConfig::GoldenPass::LifeMax(), 10);
    EXPECT_EQ(GameConfig::CrossPromotion::MainBlockStartLevel(), 12);
    service->SetValues({{"EnergyMax", 11}, {"AdBannerLevel", 30}});
    Fetch();
    // The plain getter follows the fetch to 11, while the two copies below stay as first read.
    EXPECT_EQ(GameConfig::EnergyMax(), 11);
    EXPECT_EQ(GameConfig::GoldenPass::LifeMax(), 10);
    EXPECT_EQ(GameConfig::CrossPromotion::MainBlockStartLevel(), 12);

    Engine::Singletons::ResetAll();  // a fresh process whose fetch came first
    // The reset dropped the earlier singletons, so the service is installed again and the pointer
    // renewed before use.
    service = TestSupport::InstallRemoteConfig();
    service->SetValues({{"EnergyMax", 11}, {"AdBannerLevel", 30}, {"RankActivityStrategy", 9}});
    Fetch();
    // Now the first read comes after the fetch. The cap is not a fixed step above EnergyMax: 8
    // gave 10, and 11 gives 12.
    EXPECT_EQ(GameConfig::GoldenPass::LifeMax(), 12);
    EXPECT_EQ(GameConfig::CrossPromotion::MainBlockStartLevel(), 30);
    // The 9 that was sent is not passed on; the getter answers 3.
    EXPECT_EQ(GameConfig::RankActivity::Strategy(), 3);
}

// Each expected value is the default that the key has in kRemote. The cases cover negative
// numbers, words, nan and inf, numbers too large for an int such as 1e12, and numbers that fit the
// type but not the key's range: 200000000 is a valid int, yet EnergyMax refuses it.
TEST_F(GameConfigTest, HostileRemoteValuesGiveTheirDefaultsAndNameTheirKey) {
    struct Case {
        const char* key;
        nlohmann::json value;
        Value (*read)();
        // Compared as a variant, so each literal in the table must have the getter's own type.
        Value expected;
    } cases[] = {
        {"TimeoutFirstCash", -500, [] { return V(GameConfig::TimeoutFirstCash()); }, 100},
        {"TripleHintCash", -500, [] { return V(GameConfig::TripleHintCash()); }, 290},
        {"ShuffleCash", 1e30, [] { return V(GameConfig::ShuffleCash()); }, 70},
        {"HintCash", "lots", [] { return V(GameConfig::HintCash()); }, 100},
        {"EnergyMax", 0, [] { return V(GameConfig::EnergyMax()); }, 8},
        {"EnergyMax", 200000000, [] { return V(GameConfig::EnergyMax()); }, 8},
        {"CoinGetMultiplier", "nan", [] { return V(GameConfig::CoinGetMultiplier()); }, 1.0f},
        {"CoinGetMultiplier", 1e30, [] { return V(GameConfig::CoinGetMultiplier()); }, 1.0f},
        {"ItemScaleMultiplier", "inf", [] { return V(GameConfig::ItemScaleMultiplier()); }, 1.05f},
        {"GoldenPassKeepTime", 1e12, [] { return V(GameConfig::GoldenPass::ActivityKeepSeconds()); }, 604800},
        {"InterstitialInterval", 1e30, [] { return V(GameConfig::Ad::Interstitial::Interval()); }, 90000},
        {"LevelAddTimeFixedTime", -1, [] { return V(GameConfig::LevelAddTime::FixedTime()); }, 60000},
        {"PKEntryFee", -60, [] { return V(GameConfig::PK::EntryFee()); }, 60},
        {"IsPriceCheap", "maybe", [] { return V(GameConfig::IsPriceCheap()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        // EnergyMax and CoinGetMultiplier occur twice in the table. A fresh config for each case
        // keeps an earlier value, or a line already logged for the key, from affecting the next
        // one.
        Engine::Singletons::ResetAll();
        service = TestSupport::InstallRemoteConfig();
        service->SetValues({{c.key, c.value}});
        Fetch();
        // Cleared after the fetch, so that the count below covers only lines written by the two
        // reads.
        log.Clear();
        EXPECT_EQ(c.read(), c.expected);
        // The second read is deliberate: it must give the default again without logging a second
        // line.
        EXPECT_EQ(c.read(), c.expected);
        // The text before the key and the colon after it pin the whole name, so a line about
        // TripleHintCash would not count for HintCash.
        EXPECT_EQ(log.Count(std::string("RemoteConfigParam ") + c.key + ":"), 1u) << "one line per key and value";
    }
    // The refill's price and the pass's cap stay in range with the hostile maximum.
    Engine::Singletons::ResetAll();
    service = TestSupport::InstallRemoteConfig();
    service->SetValues({{"EnergyMax", 200000000}});
    Fetch();
    // The refused maximum falls back to 8, so the cap is the same 10 as without a fetch and does
    // not grow from 200000000.
    EXPECT_EQ(GameConfig::GoldenPass::LifeMax(), 10);
}

} // namespace
