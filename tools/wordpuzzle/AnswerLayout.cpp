/*
 * Picks how to break an ordered list of words into lines so that the block's proportions come
 * close to a frame's. For each line count, every split into consecutive runs is generated and the
 * one with the most even line widths is kept. The survivors, one per line count, then compete on
 * aspect ratio, and CalcStrategy reports the winner's size and the scale that fits it into the
 * frame. AnswerLayout drives this search, while RegularAnswerLayout supplies the measuring and the
 * evenness score through virtual calls.
 */
#include "AnswerLayout.h"

#include <algorithm>
#include <cmath>

namespace WordPuzzle {

namespace {
// Starting minimum of both searches; a candidate scoring this much or more is never chosen.
constexpr float StartBound = 10'000'000.0f;

// Every split of `words` into `lines` runs of consecutive words, split points in lexicographic order.
void Splits(const std::vector<std::string>& words, size_t lines, size_t from, Strategy& current,
            std::vector<Strategy>& out) {
    // The last line takes all words that are left. `current` is restored after each copy, so the
    // caller can go on to its next split point.
    if (lines == 1) {
        current.emplace_back(words.begin() + static_cast<long>(from), words.end());
        out.push_back(current);
        current.pop_back();
        return;
    }
    // The bound leaves at least one word for each remaining line. Four words in two lines give
    // `end` 1, 2 and 3, so the splits are 1+3, 2+2 and 3+1.
    for (size_t end = from + 1; end + (lines - 1) <= words.size(); ++end) {
        current.emplace_back(words.begin() + static_cast<long>(from), words.begin() + static_cast<long>(end));
        Splits(words, lines - 1, end, current, out);
        current.pop_back();
    }
}
} // namespace

size_t Utf16Length(const std::string& word) {
    size_t units = 0;
    // The bytes must be read as unsigned: where char is signed, bytes from 0x80 up are negative
    // and the 0xF0 test would never hold.
    for (unsigned char c : word) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += c >= 0xF0 ? 2 : 1;        // a four-byte sequence is a surrogate pair
    }
    return units;
}

std::optional<Strategy> AnswerView::CalcStrategy(const std::vector<std::string>& allWords, FSize& size,
                                                 float& scale) const {
    RegularAnswerLayout layout;
    auto strategy = layout.chooseStrategy(allWords, *this);
    // On failure `size` and `scale` keep the caller's values.
    if (!strategy) return std::nullopt;
    size = layout.calcSizeByStrategy(*strategy, *this);
    scale = CalcScale(size);
    return strategy;
}

float AnswerView::CalcScale(const FSize& size) const {
    // A block relatively wider than the frame is limited by width, any other by height. With the
    // default 1020x220 frame, a 585x185 block has ratio 3.16 against 4.64, so the scale is
    // 220/185, about 1.19; small blocks are enlarged.
    if (size.width / size.height >= limitSize.width / limitSize.height) return limitSize.width / size.width;
    return limitSize.height / size.height;
}

std::optional<Strategy> AnswerLayout::strategyLines(const std::vector<std::string>& words, size_t lines,
                                                    const AnswerView& view) const {
    if (words.size() < lines) return std::nullopt;
    std::vector<Strategy> candidates;
    Strategy current;
    Splits(words, lines, 0, current, candidates);
    return chooseBestEvaluation(candidates, view);
}

std::optional<Strategy> AnswerLayout::strategy2Line(const std::vector<std::string>& w, const AnswerView& v) const {
    return strategyLines(w, 2, v);
}
std::optional<Strategy> AnswerLayout::strategy3Line(const std::vector<std::string>& w, const AnswerView& v) const {
    return strategyLines(w, 3, v);
}
std::optional<Strategy> AnswerLayout::strategy4Line(const std::vector<std::string>& w, const AnswerView& v) const {
    return strategyLines(w, 4, v);
}
std::optional<Strategy> AnswerLayout::strategy5Line(const std::vector<std::string>& w, const AnswerView& v) const {
    // Five lines are considered only from eleven words up, although five words would be enough to
    // fill them.
    if (w.size() < 11) return std::nullopt;
    return strategyLines(w, 5, v);
}

std::optional<Strategy> AnswerLayout::chooseStrategy(const std::vector<std::string>& words,
                                                     const AnswerView& view) const {
    std::vector<Strategy> found;
    using Line = std::optional<Strategy> (AnswerLayout::*)(const std::vector<std::string>&, const AnswerView&) const;
    // Fewest lines first: chooseBestRatio keeps the earlier of equals, so a tie goes to the layout
    // with fewer lines.
    const Line lines[] = {&AnswerLayout::strategy2Line, &AnswerLayout::strategy3Line, &AnswerLayout::strategy4Line,
                          &AnswerLayout::strategy5Line};
    for (Line line : lines) {
        auto strategy = (this->*line)(words, view);
        // A line count that can't be met rules out the larger ones too. Three words yield two- and
        // three-line layouts and stop at four; a single word leaves `found` empty and the result
        // is none.
        if (!strategy) break;
        found.push_back(std::move(*strategy));
    }
    return chooseBestRatio(found, view);
}

float AnswerLayout::ratioToFrame(const Strategy& strategy, const AnswerView& view) const {
    FSize size = calcSizeByStrategy(strategy, view);
    float r = (size.width / size.height) / (view.limitSize.width / view.limitSize.height);
    // Inverting values below 1 makes both directions count alike: half as wide and twice as wide
    // as the frame's proportions both give 2.
    return r < 1 ? 1 / r : r;
}

std::optional<Strategy> AnswerLayout::chooseBestRatio(const std::vector<Strategy>& strategies,
                                                      const AnswerView& view) const {
    std::optional<Strategy> best;
    float bestRatio = StartBound;
    for (const auto& strategy : strategies) {
        float r = ratioToFrame(strategy, view);
        if (r < bestRatio) {
            bestRatio = r;
            best = strategy;
        }
    }
    return best;
}

float RegularAnswerLayout::calcLineWidth(const std::vector<std::string>& lineWords, const AnswerView& view) const {
    float width = 0;
    for (const auto& word : lineWords) {
        float n = static_cast<float>(Utf16Length(word));
        // A word of n letters has n - 1 gaps between them. With the default measures a
        // three-letter word is 270 wide, and two of them on a line take 270 + 270 + 45 = 585.
        width += view.charWidth * n + view.letterSpacingX * (n - 1) + view.paddingLeft + view.paddingRight;
    }
    // The check matters because size() is unsigned: on an empty line, size() - 1 would wrap to a
    // huge number.
    if (!lineWords.empty()) width += view.wordSpacingX * static_cast<float>(lineWords.size() - 1);
    return width;
}

std::vector<float> RegularAnswerLayout::getAllLineWidths(const Strategy& strategy, const AnswerView& view) const {
    std::vector<float> widths;
    for (const auto& line : strategy) widths.push_back(calcLineWidth(line, view));
    return widths;
}

float RegularAnswerLayout::evaluation(const Strategy& strategy, const AnswerView& view) const {
    auto widths = getAllLineWidths(strategy, view);
    if (widths.empty()) return 0;
    float mean = 0;
    for (float w : widths) mean += w;
    mean /= static_cast<float>(widths.size());
    float sum = 0;
    // Absolute distances keep short and long lines from cancelling out. Widths 270 and 450 have
    // mean 360 and score 90 + 90 = 180; equal widths score 0.
    for (float w : widths) sum += std::fabs(w - mean);
    return sum;
}

FSize RegularAnswerLayout::calcSizeByStrategy(const Strategy& strategy, const AnswerView& view) const {
    float width = 0;
    for (float w : getAllLineWidths(strategy, view)) width = std::max(width, w);
    float lines = static_cast<float>(strategy.size());
    // Line spacing lies only between lines: two default lines are 90 * 2 + 5 = 185 high.
    float height = view.wordHeight * lines + view.lineSpacingY * (lines - 1);
    return {std::trunc(width), std::trunc(height)};
}

std::optional<Strategy> RegularAnswerLayout::chooseBestEvaluation(const std::vector<Strategy>& strategies,
                                                                  const AnswerView& view) const {
    std::optional<Strategy> best;
    float bound = StartBound;
    for (const auto& strategy : strategies) {
        float e = evaluation(strategy, view);
        // Strictly smaller, so among equally even splits the first generated wins, the one with
        // fewer words on its earlier lines.
        if (e < bound) {
            bound = e;
            best = strategy;
        }
    }
    return best;
}

} // namespace WordPuzzle
