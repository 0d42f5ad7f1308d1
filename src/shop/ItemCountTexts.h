// The count texts of a pack's contents, one list a kind, shared by the shop's pack rows and the offer dialog.
#pragma once
#include <utility>
#include <vector>

#include "data/records/ItemType.h"
#include "engine/Object.h"

namespace Engine {
class CloneMap;
class Text;
} // namespace Engine

struct ItemCountTexts {
    std::vector<Engine::Ref<Engine::Text>> hintNums, undoNums, shuffleNums, freezeNums, addTimeNums, stormNums,
        unlimitedTimes, lifeTimes;

    /// The texts that show `type`'s count, or null for a kind without any.
    std::vector<Engine::Ref<Engine::Text>>* CountTextsOf(ItemType type);
    /// Writes each content's count label into the texts of its kind.
    void ShowCounts(const std::vector<std::pair<ItemType, int>>& contents);
    /// Empties every count text, so that a reused view keeps no label of its last pack.
    void ClearCounts();
    void RemapCountTexts(const Engine::CloneMap& map);
};
