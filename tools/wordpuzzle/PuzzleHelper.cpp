/*
 * Works out which letters a set of words needs and steps positions on a grid. The letter queries
 * all rest on calcTotalCharCount, which keeps letters in order of first appearance, so their
 * results come out in that order too. Letters are whole UTF-8 characters held as strings, not
 * bytes.
 */
#include "PuzzleHelper.h"

#include <algorithm>

namespace WordPuzzle {

namespace {
// Continuation bytes join the letter before them; one at the very start becomes its own entry,
// since back() on an empty vector is undefined.
std::vector<std::string> Letters(const std::string& word) {
    std::vector<std::string> letters;
    for (unsigned char c : word) {
        if ((c & 0xC0) == 0x80 && !letters.empty()) letters.back() += static_cast<char>(c);
        else letters.emplace_back(1, static_cast<char>(c));
    }
    return letters;
}
} // namespace

PuzzleHelper::LetterCounts PuzzleHelper::calcTotalCharCount(const std::vector<std::string>& words) {
    LetterCounts total;
    for (const auto& word : words) {
        LetterCounts inWord;
        for (const auto& letter : Letters(word)) {
            auto it = std::find_if(inWord.begin(), inWord.end(), [&](const auto& e) { return e.first == letter; });
            if (it == inWord.end()) inWord.emplace_back(letter, 1);
            else ++it->second;
        }
        for (const auto& [letter, count] : inWord) {
            auto it = std::find_if(total.begin(), total.end(), [&](const auto& e) { return e.first == letter; });
            // Words share letters, so the largest need of a single word counts, not the sum: LEVEL
            // and EEL give L 2, E 2, V 1.
            if (it == total.end()) total.emplace_back(letter, count);
            else it->second = std::max(it->second, count);
        }
    }
    return total;
}

std::vector<std::string> PuzzleHelper::calcUsedCharsByWords(const std::vector<std::string>& words) {
    std::vector<std::string> used;
    for (const auto& [letter, count] : calcTotalCharCount(words)) used.insert(used.end(), static_cast<size_t>(count), letter);
    return used;
}

// A count of 1 means no word repeats the letter, though several words may contain it: CAT and TEA
// return C, A, T and E.
std::vector<std::string> PuzzleHelper::calcOnlyUseOnceChars(const std::vector<std::string>& words) {
    std::vector<std::string> once;
    for (const auto& [letter, count] : calcTotalCharCount(words))
        if (count == 1) once.push_back(letter);
    return once;
}

std::optional<Position> Position::calTargetPos(const Position& fromPos, YarvDirection dir, int offset) {
    switch (dir) {
    // Up increases y. A direction other than these four yields no position.
    case YarvDirection::Up: return Position(fromPos.x, fromPos.y + offset);
    case YarvDirection::Down: return Position(fromPos.x, fromPos.y - offset);
    case YarvDirection::Left: return Position(fromPos.x - offset, fromPos.y);
    case YarvDirection::Right: return Position(fromPos.x + offset, fromPos.y);
    default: return std::nullopt;
    }
}

} // namespace WordPuzzle
