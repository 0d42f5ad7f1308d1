// The count texts of a pack's contents, one list a kind, shared by the shop's pack rows and the offer dialog.
#pragma once
#include <utility>
#include <vector>

#include "data/records/ItemType.h"
#include "engine/Math.h"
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
    /// Puts the picture child "Icon" that `ShowCounts` fills on `count`, at `position` and `size`,
    /// hidden until a count of its kind is shown.
    static void AddIcon(Engine::Text* count, Engine::Vector2 position, Engine::Vector2 size);
    /// Writes each content's count label into the texts of its kind, with the kind's icon on a count's
    /// child "Icon"; the texts of kinds it does not hold are hidden.
    void ShowCounts(const std::vector<std::pair<ItemType, int>>& contents);
    /// Empties every count text, so that a reused view keeps no label of its last pack.
    void ClearCounts();
    void RemapCountTexts(const Engine::CloneMap& map);
};
