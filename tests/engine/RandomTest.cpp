// Tests of the engine's shared random generator.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "support/EngineTest.h"

namespace {

class RandomTest : public TestSupport::EngineTest {};

TEST_F(RandomTest, TheSameSeedGivesTheSameSequence) {
    // Twenty draws from the shared generator. Nothing else may draw between InitState and this
    // call, or the sequences would shift.
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Engine::Random::Range(0, 1000));
        return v;
    };
    Engine::Random::InitState(1000);
    auto a = draw();
    Engine::Random::InitState(1000);
    EXPECT_EQ(draw(), a);
}

TEST_F(RandomTest, IntegerRangesExcludeTheTopFloatRangesIncludeIt) {
    std::set<int> seen;
    // With three possible values, 500 draws make a missing one practically impossible.
    for (int i = 0; i < 500; ++i) seen.insert(Engine::Random::Range(3, 6));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // An empty or reversed integer range gives its first argument back, so Range(9, 2) is 9.
    EXPECT_EQ(Engine::Random::Range(7, 7), 7);
    EXPECT_EQ(Engine::Random::Range(9, 2), 9);
    for (int i = 0; i < 500; ++i) {
        float f = Engine::Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_FLOAT_EQ(Engine::Random::Range(2.5f, 2.5f), 2.5f);
}

} // namespace
