// The step list's geometry: pool size, content height, offset clamps and pool rotation.
#include <gtest/gtest.h>

#include <vector>

#include "pass/PassListGeometry.h"

namespace {

// 100-unit rows, a five-row viewport, 40 above the first row and 60 below the last.
PassListGeometry List(int records, int extra = 2) {
    PassListGeometry g;
    g.itemHeight = 100;
    g.headSpace = 40;
    g.tailSpace = 60;
    g.viewportHeight = 500;
    // Spare rows on top of those the viewport needs; they enlarge the pool and leave the content
    // height alone.
    g.extraItemCount = extra;
    g.dataCount = records;
    return g;
}

// The expected pool is the viewport's rows rounded up, plus one for a row cut at both edges, plus
// the spares, and at most the record count. The content is head space, rows and tail space.
struct PoolCase {
    int records;
    int extra;
    int pool;
    float content;
};

class PoolSizes : public ::testing::TestWithParam<PoolCase> {};

TEST_P(PoolSizes, FitTheViewportPlusSparesButNeverExceedTheRecords) {
    const PoolCase& c = GetParam();
    PassListGeometry g = List(c.records, c.extra);
    EXPECT_EQ(g.PoolSize(), c.pool);
    EXPECT_FLOAT_EQ(g.ContentHeight(), c.content);
}

// With 30 records and two spares the pool is 5 + 1 + 2 = 8, and without spares 6. Five records cap
// it at 5. The heights are 40 + 30 * 100 + 60 = 3100 and, with no records, the bare 100 of head
// and tail.
INSTANTIATE_TEST_SUITE_P(Cases, PoolSizes,
                         ::testing::Values(PoolCase{30, 2, 8, 3100}, PoolCase{30, 0, 6, 3100},
                                           PoolCase{5, 2, 5, 600}, PoolCase{0, 2, 0, 100}));

TEST(PassListGeometry, ViewportNotAWholeNumberOfRowsRoundsUp) {
    PassListGeometry g = List(30);
    // 4.5 rows count as 5, so the pool is still 8; cutting the fraction off would give 7 and could
    // leave a gap while scrolling.
    g.viewportHeight = 450;
    EXPECT_EQ(g.PoolSize(), 8);
}

// The offset is head space + index * row height + extra, clamped afterwards. Index 10 with -200
// gives 40 + 1000 - 200 = 840, and index 29 gives 2940, cut to 2600. Index -5 gives 0 and not 40,
// so it is the offset that is clamped and not the index.
struct OffsetCase {
    int index;
    float extra;
    float offset;
};

class IndexOffsets : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(IndexOffsets, ClampAtBothEnds) {
    const OffsetCase& c = GetParam();
    EXPECT_FLOAT_EQ(List(30).GetIndexOffset(c.index, c.extra), c.offset);
}

// Max offset: 3100 - 500 = 2600. Centring extra: 50 - 250 = -200.
INSTANTIATE_TEST_SUITE_P(Cases, IndexOffsets,
                         ::testing::Values(OffsetCase{0, 0, 40}, OffsetCase{3, 0, 340}, OffsetCase{0, -200, 0},
                                           OffsetCase{-5, 0, 0}, OffsetCase{10, -200, 840},
                                           OffsetCase{29, 0, 2600}, OffsetCase{100, 0, 2600}));

TEST(PassListGeometry, ContentShorterThanTheViewportNeverScrolls) {
    // Three rows make 400 units of content in a viewport of 500, so the largest offset is -100.
    // The lower bound of 0 has to win over it, or the list would rest at a negative offset.
    PassListGeometry g = List(3);
    EXPECT_LT(g.MaxOffsetY(), 0);
    EXPECT_FLOAT_EQ(g.checkOffsetY(120), 0);
    EXPECT_FLOAT_EQ(g.GetIndexOffset(2, 0), 0);
    EXPECT_EQ(g.IndexAtScroll(500), 0);

    PassListGeometry empty = List(0);
    // With no records the last index would be -1; the answer must still be 0.
    EXPECT_EQ(empty.checkCurrentIndex(4), 0);
    EXPECT_FLOAT_EQ(empty.checkOffsetY(50), 0);
}

TEST(PassListGeometry, FirstRecordFollowsTheOffsetPastTheHeadSpace) {
    PassListGeometry g = List(30);
    EXPECT_EQ(g.IndexAtScroll(0), 0);
    // The first record changes after head space plus one whole row: (139 - 40) / 100 is still 0,
    // (140 - 40) / 100 is 1.
    EXPECT_EQ(g.IndexAtScroll(139), 0);
    EXPECT_EQ(g.IndexAtScroll(140), 1);
    EXPECT_EQ(g.IndexAtScroll(240), 2);
    // The pool of eight never runs past record 29.
    EXPECT_EQ(g.IndexAtScroll(2600), 22);
    // The last first record is 30 - 8 = 22. A higher one would leave pool rows without a record.
    EXPECT_EQ(g.IndexAtJump(99999), 22);
    EXPECT_EQ(g.IndexAtJump(-50), 0);
    // Positions run downwards as negative values: the centre of row 0 lies at -(40 + 50), that of
    // row 8 at -(40 + 800 + 50).
    EXPECT_FLOAT_EQ(g.RowCentreY(0), -90);
    EXPECT_FLOAT_EQ(g.RowCentreY(8), -890);
}

// Each pooled row is named by the record it showed when the pool was first filled.
std::vector<int> Pool(int first, int n) {
    std::vector<int> rows;
    for (int k = 0; k < n; ++k) rows.push_back(first + k);
    return rows;
}

TEST(PassListGeometry, ScrollingDownTwoRecordsMovesTheTopTwoRowsToTheEnd) {
    PassListGeometry g = List(30);
    std::vector<int> rows = Pool(0, 8);
    int to = g.IndexAtScroll(240);
    auto rot = g.Rotate(0, to);
    EXPECT_FALSE(rot.refillAll);
    EXPECT_EQ(rot.moved, 2);
    // Reorders the rows in place and returns only the slots that need new content. The record of a
    // slot is the new first record plus the slot, so slot 6 gets 2 + 6 = 8. The six rows that stay
    // keep what they show.
    auto refills = ApplyRotation(rows, rot, to);
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4, 5, 6, 7, 0, 1}));
    ASSERT_EQ(refills.size(), 2u);
    // The row that left first is filled first; both end at the last slots.
    EXPECT_EQ(refills[0].slot, 6);
    EXPECT_EQ(refills[0].record, 8);
    EXPECT_EQ(refills[1].slot, 7);
    EXPECT_EQ(refills[1].record, 9);
}

TEST(PassListGeometry, ScrollingUpMovesTheEndRowsToTheTop) {
    PassListGeometry g = List(30);
    std::vector<int> rows = Pool(5, 8);
    // A negative count means rows go from the end to the top. The last row, 12, takes slot 0, then
    // 11 and 10 follow, so their order is reversed, while the refills still run from slot 0 with
    // records 2, 3 and 4.
    auto rot = g.Rotate(5, 2);
    EXPECT_EQ(rot.moved, -3);
    auto refills = ApplyRotation(rows, rot, 2);
    EXPECT_EQ(rows, (std::vector<int>{12, 11, 10, 5, 6, 7, 8, 9}));
    ASSERT_EQ(refills.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(refills[static_cast<size_t>(k)].slot, k);
        EXPECT_EQ(refills[static_cast<size_t>(k)].record, 2 + k);
    }
}

TEST(PassListGeometry, AJumpToTheEndRefillsEveryRowInPlace) {
    PassListGeometry g = List(30);
    std::vector<int> rows = Pool(0, 8);
    int to = g.IndexAtJump(g.MaxOffsetY());
    auto rot = g.Rotate(0, to);
    // From 0 to 22 is further than the pool of eight, so no row shows a record that is still
    // wanted. Moving rows would gain nothing: each keeps its slot and gets a new record.
    EXPECT_TRUE(rot.refillAll);
    auto refills = ApplyRotation(rows, rot, to);
    EXPECT_EQ(rows, Pool(0, 8));
    ASSERT_EQ(refills.size(), 8u);
    EXPECT_EQ(refills.front().record, 22);
    EXPECT_EQ(refills.back().record, 29);
    // Staying on the same first record must cost nothing: no move and no refill.
    EXPECT_EQ(g.Rotate(to, to).moved, 0);
    EXPECT_FALSE(g.Rotate(to, to).refillAll);
}

} // namespace
