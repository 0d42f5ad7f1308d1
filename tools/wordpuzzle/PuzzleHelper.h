// Letter counting over word lists, and grid positions of the word puzzle.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace WordPuzzle {

// Letters are UTF-8 code points, compared exactly; lists keep the order of first occurrence.
class PuzzleHelper {
public:
    using LetterCounts = std::vector<std::pair<std::string, int>>;
    // Each letter with its largest count within any one word.
    static LetterCounts calcTotalCharCount(const std::vector<std::string>& words);
    // The letters needed to spell any one of the words.
    static std::vector<std::string> calcUsedCharsByWords(const std::vector<std::string>& words);
    // The letters that no word uses twice.
    static std::vector<std::string> calcOnlyUseOnceChars(const std::vector<std::string>& words);
};

enum class YarvDirection { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

struct Position {
    Position(int px, int py) : x(px), y(py) {}
    bool IsEqual(const Position& pos) const { return x == pos.x && y == pos.y; }
    // `fromPos` moved by `offset` cells; none for `None` or an unknown direction.
    static std::optional<Position> calTargetPos(const Position& fromPos, YarvDirection dir, int offset);
    int x;
    int y;
};

struct PosDir {
    PosDir(Position p, YarvDirection d) : pos(p), dir(d) {}
    Position pos;
    YarvDirection dir;
};

} // namespace WordPuzzle
