/*
 * Checks the seeded generator, the weighted index picker and the list helpers. The generator's
 * values are compared with its formula worked out by hand, and shuffles are compared by equal and
 * different seeds. Where the outcome is left to chance, the tests check what holds for every
 * outcome, such as ranges, sizes and sorted contents, or count over many runs. Results are often
 * sorted before they are compared, since just their contents are promised.
 */
#include <algorithm>
#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "core/util/ListExtension.h"
#include "core/util/Random.h"
#include "core/util/RandomHelper.h"

namespace {

TEST(Random, FollowsTheSeededSequence) {
    Orvane::Random r(0);
    // The next seed is (seed * 9301 + 49297) mod 233280 and the result is that seed divided by
    // 233280. Seed 0 gives 49297, or about 0.211; the second step gives 165494, or about 0.709.
    EXPECT_DOUBLE_EQ(r.rnd(), 49297.0 / 233280.0);
    EXPECT_DOUBLE_EQ(r.Seed, 49297.0);
    double second = std::fmod(49297.0 * 9301.0 + 49297.0, 233280.0);
    EXPECT_DOUBLE_EQ(r.rnd(), second / 233280.0);
    EXPECT_DOUBLE_EQ(r.Seed, second);

    // For seed -7 the formula gives -65107 + 49297 = -15810, and fmod keeps the sign. The result
    // must still come out in the range from 0 up to but not including 1.
    Orvane::Random negative(-7);
    for (int i = 0; i < 1000; ++i) {
        double v = negative.rnd();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }

    Orvane::Random range(12345);
    std::vector<int> seen(10, 0);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(range.Range(4, 4), 4);
        int v = range.Range(0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        ++seen[static_cast<size_t>(v)];
    }
    for (int n : seen) EXPECT_GT(n, 0) << "both bounds are reachable";
}

TEST(Random, EqualSeedsShuffleEqually) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    // Each shuffle gets a generator of its own. One shared generator would have moved on by the
    // second call and give another order.
    Orvane::Random(99).Shuffle(a);
    Orvane::Random(99).Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected) << "a permutation";
    std::vector<int> c(20);
    std::iota(c.begin(), c.end(), 0);
    Orvane::Random(100).Shuffle(c);
    EXPECT_NE(a, c);
}

TEST(RandomHelper, OrdersIndicesByWeightAndNeverPicksAZeroWeightFirst) {
    for (int i = 0; i < 200; ++i) {
        std::vector<int> order = RandomHelper::GetRandomList({5, 0, 5}, 3, -1);
        ASSERT_EQ(order.size(), 3u);
        EXPECT_EQ(order.back(), 1);
        // With one index asked for, a zero weight must not come up at all. Indices 1 and 3 are
        // both odd, so a remainder of 0 would mean that a weightless index was picked.
        EXPECT_NE(RandomHelper::GetRandomList({0, 3, 0, 1}, 1, -1).front() % 2, 0) << "only indices 1 and 3 weigh";
    }
    // The caller's fixed seed gives a fixed order.
    std::vector<int> weights{10, 20, 30, 40, 50};
    EXPECT_EQ(RandomHelper::GetRandomList(weights, 5, 7), RandomHelper::GetRandomList(weights, 5, 7));

    // Heavier weights come first more often.
    int heavyFirst = 0;
    for (int i = 0; i < 2000; ++i) heavyFirst += RandomHelper::GetRandomList({1, 9}, 1, -1).front() == 1;
    // An even choice would put index 1 first about 1000 times in 2000, so 1200 is well beyond
    // chance.
    EXPECT_GT(heavyFirst, 1200);
}

TEST(RandomHelper, AlwaysReturnsIndices) {
    // The callers read the result as indices: never the weights themselves.
    EXPECT_TRUE(RandomHelper::GetRandomList({7, 8}, 0, -1).empty());
    // Asking for 5 of 3 entries gives each index once, including the one with weight 0, and no
    // index is repeated to fill up.
    std::vector<int> all = RandomHelper::GetRandomList({7, 0, 8}, 5, -1);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(RandomHelper::GetRandomList(std::vector<int>{}, 1, -1).empty());
    // An absent list is kept apart from an empty one: it gives no result at all, where the empty
    // list above gives an empty result.
    EXPECT_FALSE(RandomHelper::GetRandomList(std::optional<std::vector<int>>{}, 1, -1).has_value());
    EXPECT_EQ(RandomHelper::GetRandomList({0, 0}, 1, -1).size(), 1u);
    // The two weights add up to 4294967294, which does not fit in a 32-bit int.
    EXPECT_EQ(RandomHelper::GetRandomList({2147483647, 2147483647}, 2, 3).size(), 2u) << "no overflow";
}

TEST(ListExtension, ShufflesSamplesAndSlices) {
    std::vector<std::string> l{"a", "b", "c", "d"};
    // The end is exclusive, so 1 to 3 gives the elements at 1 and 2. A start equal to the size is
    // allowed and gives an empty list, while bounds outside the list or in reverse order throw.
    EXPECT_EQ(ListExtension::Slice(l, 1, 3), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(ListExtension::Slice(l, 2), (std::vector<std::string>{"c", "d"}));
    EXPECT_TRUE(ListExtension::Slice(l, 4).empty());
    EXPECT_THROW(ListExtension::Slice(l, 1, 5), std::out_of_range);
    EXPECT_THROW(ListExtension::Slice(l, -1), std::out_of_range);
    EXPECT_THROW(ListExtension::Slice(l, 3, 2), std::out_of_range);

    std::vector<int> three{1, 2, 3};
    std::vector<int> picked = ListExtension::GetRandomElements(three, 5);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, three);
    EXPECT_EQ(ListExtension::GetRandomElements(three, 2).size(), 2u);
    EXPECT_EQ(three, (std::vector<int>{1, 2, 3})) << "the source is unchanged";

    std::vector<int> many(50);
    std::iota(many.begin(), many.end(), 0);
    std::vector<int> shuffled = many;
    ListExtension::Shuffle(shuffled);
    // Fifty elements make an unchanged order practically impossible; with three it would happen
    // about once in six shuffles.
    EXPECT_NE(shuffled, many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

} // namespace
