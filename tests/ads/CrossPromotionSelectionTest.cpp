// The promotion ranking and the home-slot pick with a seeded random source.
#include <cmath>
#include <limits>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "ads/CrossPromotionLogic.h"
#include "core/storage/StorageHelp.h"
#include "support/EngineTest.h"

namespace {

// Ranks hand-made ad lists through one logic object and checks who comes first, who is left out
// and how often an entry wins. SelectAdInfos orders the entries of one placement by a random draw
// on their weights, while SelectMainUIAdInfo picks a single home-slot entry and counts it in
// mainUIApp2Num. The seeds come from a generator with a fixed start value, and gtest builds a new
// fixture for each test, so a test sees the same sequence on each run. Caps are put in place,
// through Init or as a field, before the first selection that depends on them.
AdInfo Ad(std::string app, std::string name, double eCPM, std::string placement = "MainBlock") {
    return AdInfo{std::move(app), std::move(placement), std::move(name), eCPM};
}

class CrossPromotionSelectionTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The mask keeps 31 of the generator's 32 bits, so the cast to int never gives a negative
        // seed.
        logic.seedSource = [this] { return static_cast<int>(rng() & 0x7fffffff); };
    }
    std::mt19937 rng{12345};
    CrossPromotionLogic logic;
};

TEST_F(CrossPromotionSelectionTest, WithinOneAppTheEntriesDrawByTheirECPM) {
    std::vector<AdInfo> ads = {Ad("A", "a1", 1.0), Ad("A", "a2", 2.0), Ad("A", "a0", 0.0)};
    std::map<std::string, int> chosen;
    const int draws = 9000;
    // at(0) throws on an empty ranking, so a draw without a winner cannot pass unnoticed.
    for (int i = 0; i < draws; ++i) ++chosen[logic.SelectAdInfos(ads, PlacementType::MainBlock).at(0).adName];
    EXPECT_EQ(chosen["a0"], 0);
    // 2001 + U against 1001 + U', U and U' uniform in [0, 3000): the 2.0 entry wins 7 times in 9.
    EXPECT_NEAR(chosen["a2"] / double(draws), 7.0 / 9.0, 0.02);
}

TEST_F(CrossPromotionSelectionTest, AnAppOfZeroECPMRanksLastButStays) {
    std::vector<AdInfo> ads = {Ad("Zero", "z", 0.0), Ad("B", "b", 0.5)};
    for (int i = 0; i < 200; ++i) {
        auto ranked = logic.SelectAdInfos(ads, PlacementType::MainBlock);
        ASSERT_EQ(ranked.size(), 2u);
        EXPECT_EQ(ranked[0].toApp, "B");
        EXPECT_EQ(ranked[1].toApp, "Zero");
    }
}

TEST_F(CrossPromotionSelectionTest, TheHomeSlotCapsEachAppUntilAllAreDone) {
    logic.mainUIMaxSameAppNum = 3;
    std::vector<AdInfo> ads = {Ad("A", "a", 1.0), Ad("B", "b", 1.0)};
    for (int round = 0; round < 2; ++round) {
        std::map<std::string, int> counts;
        bool oneFull = false;
        for (int i = 0; i < 6; ++i) {
            auto pick = logic.SelectMainUIAdInfo(ads);
            ASSERT_TRUE(pick);
            // oneFull still describes the counts before this pick. With A at 3 and B at 1, the
            // pick has to be B, whose count of 1 is below 3.
            if (oneFull) {
                EXPECT_LT(counts[pick->toApp], 3) << "an app at its cap was picked while the other was not";
            }
            ++counts[pick->toApp];
            oneFull = counts["A"] == 3 || counts["B"] == 3;
        }
        EXPECT_EQ(counts["A"], 3);
        EXPECT_EQ(counts["B"], 3);
        EXPECT_TRUE(logic.IsMainUIAppAllDone(ads));
        // All done: both compete again, and the counts keep growing.
        auto again = logic.SelectMainUIAdInfo(ads);
        ASSERT_TRUE(again);
        EXPECT_EQ(logic.mainUIApp2Num[again->toApp], 4);
        // Without this the second round would start with one app at 4 and the other at 3, and the
        // cap would hold neither of them back.
        logic.mainUIApp2Num.clear();
    }
}

TEST_F(CrossPromotionSelectionTest, AnAppAtItsSavedDisplayCapWeighsNothing) {
    CrossPromotionData saved;
    saved.clearUICurrentAppDisplayNumDic = {{"Capped", 5}, {"Over", 9}, {"Below", 4}};
    Orvane::Data::StorageHelp::Save(saved);
    logic.Init(3, 8, -1, 5);
    for (PlacementType type : {PlacementType::MainBlock, PlacementType::ClearBlocks}) {
        std::string placement = type == PlacementType::MainBlock ? "MainBlock" : "ClearBlocks";
        std::vector<AdInfo> ads = {Ad("Capped", "c", 50, placement), Ad("Over", "o", 80, placement),
                                   Ad("Below", "b", 0.01, placement)};
        // An eCPM of 0.01 would not win 100 draws in a row against 50 and 80, so the saved counts
        // decide: 5 and 9 take the weight away, 4 does not.
        for (int i = 0; i < 100; ++i) EXPECT_EQ(logic.SelectAdInfos(ads, type).at(0).toApp, "Below");
    }
    // Every entry of the strip at its cap: no strip at all.
    std::vector<AdInfo> allCapped = {Ad("Capped", "c", 1, "ClearBlocks"), Ad("Over", "o", 1, "ClearBlocks")};
    EXPECT_TRUE(logic.SelectAdInfos(allCapped, PlacementType::ClearBlocks).empty());
}

TEST_F(CrossPromotionSelectionTest, ECPMValuesOutOfRangeAreBoundedBeforeTheyBecomeWeights) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double eCPM;
        int weight1000;
    } cases[] = {{1.0, 1000}, {0.25, 250}, {-1.0, 0}, {nan, 0}, {inf, 0}, {-inf, 0},
                 {1e30, int(CrossPromotionLogic::MaxECPM * 1000)}};
    for (const Case& c : cases) EXPECT_EQ(CrossPromotionLogic::Weight(c.eCPM, 1000), c.weight1000) << c.eCPM;
    // Halves round to even.
    EXPECT_EQ(CrossPromotionLogic::Weight(2.5, 1), 2);
    EXPECT_EQ(CrossPromotionLogic::Weight(3.5, 1), 4);
    // The product has to fit an int, so with 32-bit ints MaxECPM must stay below about 21475.
    EXPECT_EQ(CrossPromotionLogic::Weight(1e30, 100000), int(CrossPromotionLogic::MaxECPM * 100000));

    // With the display cap on, weights are eCPM × 100 000: two huge ones still rank without overflow,
    // and the broken values rank last.
    logic.Init(3, 8, -1, 5);
    std::vector<AdInfo> ads = {Ad("Nan", "n", nan), Ad("Huge", "h", 1e30), Ad("Neg", "x", -1), Ad("Big", "g", 9999)};
    std::map<std::string, int> first;
    for (int i = 0; i < 400; ++i) {
        auto ranked = logic.SelectAdInfos(ads, PlacementType::MainBlock);
        ASSERT_EQ(ranked.size(), 4u);
        ++first[ranked[0].toApp];
        // Nan and Neg both weigh 0, so the order between the two is left open.
        EXPECT_TRUE(ranked[2].toApp == "Nan" || ranked[2].toApp == "Neg");
        EXPECT_TRUE(ranked[3].toApp == "Nan" || ranked[3].toApp == "Neg");
    }
    EXPECT_GT(first["Huge"], 0);
    EXPECT_GT(first["Big"], 0);
}

TEST_F(CrossPromotionSelectionTest, OtherPlacementsAndUnknownNamesAreLeftOut) {
    std::vector<AdInfo> ads = {Ad("A", "a", 1, "ClearBlocks"), Ad("B", "b", 1, "Banner"), Ad("C", "c", 1)};
    auto ranked = logic.SelectAdInfos(ads, PlacementType::MainBlock);
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].toApp, "C");
    // A pick that finds no entry for the home slot returns nothing and must not leave a count
    // behind either.
    EXPECT_FALSE(logic.SelectMainUIAdInfo({Ad("A", "a", 1, "ClearBlocks")}));
    EXPECT_TRUE(logic.mainUIApp2Num.empty());
}

} // namespace
