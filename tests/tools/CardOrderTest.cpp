/*
 * Pins down how a run of group numbers is generated and then turned into cards. The tests pass the
 * sequence from GenCardGroupOrder::Gen to GenCardOrder, which renders it as tab-separated rows or
 * as a plain list of card ids, and the last test lets GenCardOrder write its own file into a
 * folder. The expected values are exact, so a change to the group walk or to the shuffle shows up
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "CardOrder.h"

using namespace CardOrder;

namespace {
// A newline at the end of the text adds no empty last line, so the size of the result is the
// number of rows.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
} // namespace

TEST(CardGroupOrder, TheDefaultRunServesFiveGroupsTwelveTimesAndStopsOnTheLast) {
    GenCardGroupOrder order;
    auto seq = order.Gen();
    ASSERT_EQ(seq.size(), 73u);
    EXPECT_EQ(std::vector<int>(seq.begin(), seq.begin() + 12), (std::vector<int>{1, 1, 2, 1, 3, 1, 2, 1, 1, 1, 2, 3}));
    EXPECT_EQ(seq.back(), 5);
    std::map<int, int> counts;
    for (int g : seq) ++counts[g];
    // Groups 1 to 5 give 5 * 12 = 60 entries. Groups 6 to 11 add 5 + 3 + 2 + 1 + 1 + 1 = 13 before
    // group 5 is served out, which makes 73.
    EXPECT_EQ(counts, (std::map<int, int>{{1, 12}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 5}, {7, 3}, {8, 2},
                                          {9, 1}, {10, 1}, {11, 1}}));
}

TEST(CardGroupOrder, OneGroupStopsOnceItIsServedOut) {
    GenCardGroupOrder order;
    order.MaxCardGroupId = 1;
    auto seq = order.Gen();
    EXPECT_EQ(seq.size(), 20u);
    EXPECT_EQ(std::count(seq.begin(), seq.end(), 1), 12);
    // A last group that is never served would run for ever.
    GenCardGroupOrder none;
    none.MaxCardGroupId = 0;
    EXPECT_THROW(none.Gen(), std::invalid_argument);
}

TEST(CardGroupOrder, TheWindowOpensThreeColumnsAndWidensToNine) {
    GenCardGroupOrder order;
    EXPECT_EQ(order.CalcSameTimeColCount(), 3);
    order.curFirstCardGroupId = 7;
    EXPECT_EQ(order.CalcSameTimeColCount(), 9);
    // Served cells move one column left; the first column's go.
    order.hasFindIdxes = {0, 1, 9, 10, 18};
    order.MoveForward();
    EXPECT_EQ(order.hasFindIdxes, (std::vector<int>{0, 9}));
}

TEST(CardOrderFile, TheDefaultFileDealsEveryCardOnceInTheShuffledOrder) {
    GenCardOrder gen;
    GenCardGroupOrder order;
    auto seq = order.Gen();
    auto lines = Lines(gen.PrintCSV(seq));
    ASSERT_EQ(lines.size(), 73u);
    // A row holds its number from 1, the group, how often that group came before, and the card.
    // Group 1 maps to the cards 102xx, so the fourth row, its third turn, has position 2.
    EXPECT_EQ(lines[0], "1\t1\t0\t10201");
    EXPECT_EQ(lines[1], "2\t1\t1\t10209");
    EXPECT_EQ(lines[2], "3\t2\t0\t10303");
    EXPECT_EQ(lines[3], "4\t1\t2\t10204");
    EXPECT_EQ(lines[4], "5\t3\t0\t10409");
    EXPECT_EQ(lines[34], "35\t6\t0\t0");
    EXPECT_EQ(lines[72], "73\t5\t11\t10606");

    std::map<int, int> cards;
    for (const auto& line : lines) {
        int n, k, pos, card;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d\t%d\t%d\t%d", &n, &k, &pos, &card), 4) << line;
        // Groups past the fifth have no cards in the default range and carry 0, so they stay out
        // of the tally.
        if (k > 5) EXPECT_EQ(card, 0) << line;
        else ++cards[card];
    }
    ASSERT_EQ(cards.size(), 60u);
    for (int g = 102; g <= 106; ++g)
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(cards[g * 100 + i], 1) << g * 100 + i;

    // The list of cards alone matches the file's card column.
    auto ids = gen.CalcCardSeqFromGroupSeq(seq);
    ASSERT_EQ(ids.size(), lines.size());
    EXPECT_EQ(ids[0], 10201);
    EXPECT_EQ(ids[72], 10606);
    EXPECT_EQ(ids[34], 0);
}

TEST(CardOrderFile, GenReplacesTheFileInTheFolderItIsGiven) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("cardorder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "GenCardOrder.csv") << "old contents that are longer than nothing\n";
    GenCardOrder gen;
    auto path = gen.Gen(dir.string());
    EXPECT_EQ(path, (dir / "GenCardOrder.csv").string());
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "1\t1\t0\t10201");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A range that ends before it begins is refused as a bad argument, while a folder that does
    // not exist is a runtime error and is not created.
    GenCardOrder backwards;
    backwards.BeginCardGroupId = 106;
    backwards.EndCardGroupId = 102;
    EXPECT_THROW(backwards.Gen(dir.string()), std::invalid_argument);
    EXPECT_THROW(gen.Gen((dir / "missing" / "deeper").string()), std::runtime_error);
    std::filesystem::remove_all(dir);
}
