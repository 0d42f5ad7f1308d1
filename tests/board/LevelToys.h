// Toy records of a level for board tests, numbered in list order: every goal toy, then every board
// toy, each resolved against the installed catalogue.
#pragma once
#include <memory>
#include <vector>

#include "board/ToyData.h"
#include "data/records/LevelData.h"
#include "levels/ToyItems.h"

namespace LevelToys {

inline std::vector<ToyDataPtr> Make(const LevelData& level) {
    std::vector<ToyDataPtr> toys;
    auto add = [&toys](const LevelItem& entry, bool goal) {
        auto item = ToyItems::Instance().Find(entry.id);
        if (!item) return;
        for (int i = 0; i < entry.count; ++i) {
            auto toy = std::make_shared<ToyData>();
            toy->toyItem = item;
            toy->index = static_cast<int>(toys.size());
            toy->isSpecial = ToyItems::IsSpecialItem(item->id);
            toy->isGoal = goal && !toy->isSpecial;
            toy->isWeekly = ToyItems::IsWeeklyItem(item.get());
            toys.push_back(std::move(toy));
        }
    };
    for (const auto& g : level.goals) add(g, true);
    for (const auto& b : level.board) add(b, false);
    return toys;
}

} // namespace LevelToys
