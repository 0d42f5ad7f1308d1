/*
 * Checks the arithmetic behind a word puzzle: how answer words are split into lines and scaled to
 * a frame, how many of each letter a word list needs, and how a grid position moves. In the layout
 * tests RegularAnswerLayout proposes and rates one split per line count, and
 * AnswerView::CalcStrategy picks among them and hands back the size and scale through its last two
 * arguments. The letter and position tests stand on their own and call static functions.
 */
#include <gtest/gtest.h>

#include "AnswerLayout.h"
#include "PuzzleHelper.h"

using namespace WordPuzzle;

TEST(AnswerLayout, ThreeWordsTakeTwoBalancedLinesScaledToTheFrameHeight) {
    AnswerView view;
    RegularAnswerLayout layout;
    std::vector<std::string> words{"CAT", "DOG", "BIRD"};
    Strategy two{{"CAT", "DOG"}, {"BIRD"}};
    Strategy other{{"CAT"}, {"DOG", "BIRD"}};
    // The widths fit 90 per letter and 45 between words: CAT DOG is 6 * 90 + 45 = 585 and BIRD is
    // 4 * 90 = 360.
    EXPECT_EQ(layout.getAllLineWidths(two, view), (std::vector<float>{585, 360}));
    // The rating is the gap between the widest and the narrowest line, so lower is better: 585 -
    // 360 = 225 against 675 - 270 = 405.
    EXPECT_FLOAT_EQ(layout.evaluation(two, view), 225);
    EXPECT_FLOAT_EQ(layout.evaluation(other, view), 405);
    EXPECT_EQ(layout.strategy2Line(words, view), two);

    auto three = layout.strategy3Line(words, view);
    ASSERT_TRUE(three);
    FSize threeSize = layout.calcSizeByStrategy(*three, view);
    EXPECT_EQ(threeSize.width, 360);
    EXPECT_EQ(threeSize.height, 280);
    // This is the frame's aspect divided by the layout's, where 1 would be a perfect fit: (1020 /
    // 220) / (585 / 185) = 1.4662. Three lines are further from 1, so two lines win below.
    EXPECT_NEAR(layout.ratioToFrame(two, view), 1.4662, 1e-4);
    EXPECT_NEAR(layout.ratioToFrame(*three, view), 3.6061, 1e-4);

    FSize size;
    float scale = 0;
    EXPECT_EQ(view.CalcStrategy(words, size, scale), two);
    EXPECT_EQ(size.width, 585);
    EXPECT_EQ(size.height, 185);
    // The smaller of the two ratios is the scale: 1020 / 585 is about 1.74 and 220 / 185 about
    // 1.19, so the height decides.
    EXPECT_NEAR(scale, 220.0 / 185.0, 1e-5);
}

TEST(AnswerLayout, AWideLayoutIsScaledByItsWidth) {
    AnswerView view;
    FSize size;
    float scale = 0;
    auto strategy = view.CalcStrategy({"SUN", "MOON", "STAR", "SKY", "CLOUD", "RAIN"}, size, scale);
    EXPECT_EQ(strategy, (Strategy{{"SUN", "MOON", "STAR"}, {"SKY", "CLOUD", "RAIN"}}));
    EXPECT_EQ(size.width, 1170);
    EXPECT_EQ(size.height, 185);
    EXPECT_NEAR(scale, 1020.0 / 1170.0, 1e-5);
}

TEST(AnswerLayout, LineCountsNeedEnoughWords) {
    AnswerView view;
    RegularAnswerLayout layout;
    std::vector<std::string> words;
    for (int i = 0; i < 10; ++i) words.push_back(std::string(static_cast<size_t>(i % 4 + 2), 'A'));
    // Ten words are too few for five lines and an eleventh is enough.
    EXPECT_FALSE(layout.strategy5Line(words, view));
    words.push_back("AB");
    auto five = layout.strategy5Line(words, view);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->size(), 5u);
    // The words on all lines must add up to the input, so that none is lost or doubled by the
    // split.
    size_t total = 0;
    for (const auto& line : *five) total += line.size();
    EXPECT_EQ(total, words.size());

    EXPECT_FALSE(layout.strategy3Line({"A", "B"}, view));
    FSize size;
    float scale = 0;
    EXPECT_FALSE(view.CalcStrategy({"ALONE"}, size, scale));
    EXPECT_EQ(Utf16Length("\xC3\xA9t\xC3\xA9"), 3u);        // été
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);         // one emoji, a surrogate pair
}

TEST(PuzzleHelper, LettersCountByTheirLargestUseInOneWord) {
    std::vector<std::string> words{"LOOK", "BOOK", "LOB"};
    // A letter needs as many copies as the word that uses it most, not the sum over the words: O
    // is 2 from LOOK, although the three words hold five.
    EXPECT_EQ(PuzzleHelper::calcTotalCharCount(words),
              (PuzzleHelper::LetterCounts{{"L", 1}, {"O", 2}, {"K", 1}, {"B", 1}}));
    EXPECT_EQ(PuzzleHelper::calcUsedCharsByWords(words), (std::vector<std::string>{"L", "O", "O", "K", "B"}));
    EXPECT_EQ(PuzzleHelper::calcOnlyUseOnceChars(words), (std::vector<std::string>{"L", "K", "B"}));
    // Upper and lower case count as different letters.
    EXPECT_EQ(PuzzleHelper::calcTotalCharCount({"Aa"}), (PuzzleHelper::LetterCounts{{"A", 1}, {"a", 1}}));
}

TEST(Position, TargetPositionsMoveByTheOffsetInTheDirection) {
    struct Case {
        YarvDirection dir;
        int offset;
        std::optional<std::pair<int, int>> want;
    };
    // Up raises y and Down lowers it. None, and a value outside the listed directions, give no
    // position at all.
    const Case cases[] = {{YarvDirection::Up, 1, {{2, 4}}},    {YarvDirection::Down, 1, {{2, 2}}},
                          {YarvDirection::Left, 2, {{0, 3}}},  {YarvDirection::Right, 3, {{5, 3}}},
                          {YarvDirection::None, 1, std::nullopt}, {static_cast<YarvDirection>(9), 1, std::nullopt}};
    for (const auto& c : cases) {
        auto got = Position::calTargetPos(Position(2, 3), c.dir, c.offset);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << static_cast<int>(c.dir);
        if (got) {
            EXPECT_TRUE(got->IsEqual(Position(c.want->first, c.want->second))) << static_cast<int>(c.dir);
        }
    }
}
