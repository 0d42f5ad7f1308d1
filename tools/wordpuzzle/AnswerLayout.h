// Answer-area layout of the word puzzle: splits the answer words into two to five lines that fit a frame.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace WordPuzzle {

struct FSize {
    FSize() = default;
    FSize(float w, float h) : width(w), height(h) {}
    explicit FSize(const std::vector<float>& xy) : width(xy.at(0)), height(xy.at(1)) {}
    float width = 0;
    float height = 0;
};

// Lines of words, in the words' own order.
using Strategy = std::vector<std::vector<std::string>>;

class AnswerLayout;

struct AnswerView {
    FSize limitSize{1020, 220};
    float charWidth = 90;
    float wordHeight = 90;
    float letterSpacingX = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float wordSpacingX = 45;
    float lineSpacingY = 5;

    // Lays the words out; none for fewer than two words.
    std::optional<Strategy> CalcStrategy(const std::vector<std::string>& allWords, FSize& size, float& scale) const;
    // The scale that fits `size` into the frame.
    float CalcScale(const FSize& size) const;
};

class AnswerLayout {
public:
    virtual ~AnswerLayout() = default;
    virtual FSize calcSizeByStrategy(const Strategy& strategy, const AnswerView& view) const = 0;
    virtual std::optional<Strategy> chooseBestEvaluation(const std::vector<Strategy>& strategies,
                                                         const AnswerView& view) const = 0;

    // The best layout of 2, 3, 4 or 5 lines.
    std::optional<Strategy> chooseStrategy(const std::vector<std::string>& words, const AnswerView& view) const;
    std::optional<Strategy> strategy2Line(const std::vector<std::string>& words, const AnswerView& view) const;
    std::optional<Strategy> strategy3Line(const std::vector<std::string>& words, const AnswerView& view) const;
    std::optional<Strategy> strategy4Line(const std::vector<std::string>& words, const AnswerView& view) const;
    std::optional<Strategy> strategy5Line(const std::vector<std::string>& words, const AnswerView& view) const;
    // The layout whose proportions come closest to the frame's (ties keep the earlier one).
    std::optional<Strategy> chooseBestRatio(const std::vector<Strategy>& strategies, const AnswerView& view) const;
    // How far a layout's proportions lie from the frame's: 1 when equal, larger the further.
    float ratioToFrame(const Strategy& strategy, const AnswerView& view) const;

private:
    std::optional<Strategy> strategyLines(const std::vector<std::string>& words, size_t lines,
                                          const AnswerView& view) const;
};

class RegularAnswerLayout : public AnswerLayout {
public:
    FSize calcSizeByStrategy(const Strategy& strategy, const AnswerView& view) const override;
    std::optional<Strategy> chooseBestEvaluation(const std::vector<Strategy>& strategies,
                                                 const AnswerView& view) const override;

    float calcLineWidth(const std::vector<std::string>& lineWords, const AnswerView& view) const;
    std::vector<float> getAllLineWidths(const Strategy& strategy, const AnswerView& view) const;
    // Sum of each line's distance from the mean line width; smaller is better.
    float evaluation(const Strategy& strategy, const AnswerView& view) const;
};

// Length of a UTF-8 word in UTF-16 code units.
size_t Utf16Length(const std::string& word);

} // namespace WordPuzzle
