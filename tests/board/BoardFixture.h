// Levels for the rule tests: toys written as kind letters, a goal kind in upper case.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/MatchLogic.h"
#include "levels/ToyItem.h"

namespace BoardTest {

/// A catalogue entry of kind `id` ("lightning" and "extraTime" are the special toys).
inline std::shared_ptr<const ToyItem> Item(const std::string& id) {
    auto item = std::make_shared<ToyItem>();
    item->id = id;
    item->type = "normal";
    return item;
}

/// Records numbered in order; `kinds` lists one letter per toy: upper case a goal, lower case a
/// board toy, 'L' a lightning toy, 'K' a clock toy. Kind ids are the letters in lower case.
inline std::vector<ToyDataPtr> Toys(const std::string& kinds) {
    std::vector<ToyDataPtr> toys;
    std::vector<std::pair<char, std::shared_ptr<const ToyItem>>> items;
    for (char c : kinds) {
        std::string id;
        bool special = c == 'L' || c == 'K';
        if (c == 'L') id = "lightning";
        else if (c == 'K') id = "extraTime";
        else id = std::string(1, static_cast<char>(c | 0x20));
        std::shared_ptr<const ToyItem> item;
        for (const auto& [letter, known] : items)
            if (known->id == id) item = known;
        if (!item) {
            item = Item(id);
            items.emplace_back(c, item);
        }
        auto toy = std::make_shared<ToyData>();
        toy->toyItem = item;
        toy->index = static_cast<int>(toys.size());
        toy->isGoal = !special && c >= 'A' && c <= 'Z';
        toy->isSpecial = special;
        if (special) toy->itemType = c == 'L' ? SpecialItemType::Lightning : SpecialItemType::Clock;
        toys.push_back(std::move(toy));
    }
    return toys;
}

/// The row as letters of its kinds ('L' and 'K' for the special toys).
inline std::string Row(const MatchLogic& logic, const std::vector<int>& indexes) {
    std::string row;
    for (int index : indexes) {
        const auto& id = logic.toyDataList[static_cast<size_t>(index)]->id();
        row += id == "lightning" ? 'L' : id == "extraTime" ? 'K' : id[0];
    }
    return row;
}

/// The first board toy of kind letter `kind`, or -1.
inline int OnBoard(const MatchLogic& logic, char kind) {
    for (int index : logic.groundIndexList) {
        const auto& id = logic.toyDataList[static_cast<size_t>(index)]->id();
        char letter = id == "lightning" ? 'L' : id == "extraTime" ? 'K' : id[0];
        if (letter == kind) return index;
    }
    return -1;
}

/// One match pass after another, as the row view runs them, until a pass finds nothing.
/// Returns each match as its kind letters.
inline std::vector<std::string> Settle(MatchLogic& logic) {
    std::vector<std::string> found;
    for (;;) {
        auto matches = logic.GetMatchDataList();
        if (matches.empty()) return found;
        for (const auto& match : matches) {
            std::vector<int> indexes;
            for (const auto& toy : match.matchList) indexes.push_back(toy->index);
            found.push_back(Row(logic, indexes));
        }
        logic.DeleteMatchDatas(matches);
        for (const auto& match : matches)
            for (const auto& toy : match.matchList) toy->isMatching = false;
    }
}

} // namespace BoardTest
