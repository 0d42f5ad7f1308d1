// ItemCountTexts: which texts show a kind, and their labels.
#include "shop/ItemCountTexts.h"

#include <string>

#include "board/HintLogic.h"
#include "engine/Component.h"
#include "engine/ui/Text.h"

std::vector<Engine::Ref<Engine::Text>>* ItemCountTexts::CountTextsOf(ItemType type) {
    switch (type) {
    case ItemType::Shuffle: return &shuffleNums;
    case ItemType::Hint: return &hintNums;
    case ItemType::Freeze: return &freezeNums;
    case ItemType::AddTime: return &addTimeNums;
    case ItemType::Storm: return &stormNums;
    case ItemType::Undo: return &undoNums;
    case ItemType::UnlimitedLife: return &lifeTimes;
    case ItemType::UnlimitedAddtime:
    case ItemType::UnlimitedStorm: return &unlimitedTimes;
    default: return nullptr;
    }
}

void ItemCountTexts::ShowCounts(const std::vector<std::pair<ItemType, int>>& contents) {
    for (const auto& [type, count] : contents) {
        std::vector<Engine::Ref<Engine::Text>>* texts = CountTextsOf(type);
        if (!texts) continue;
        const std::string label = HintLogic::GetElementIconCountStr(count, static_cast<int>(type));
        for (auto& text : *texts)
            if (text) text->setText(label);
    }
}

void ItemCountTexts::ClearCounts() {
    for (auto* list : {&hintNums, &undoNums, &shuffleNums, &freezeNums, &addTimeNums, &stormNums, &unlimitedTimes,
                       &lifeTimes})
        for (auto& text : *list)
            if (text) text->setText("");
}

void ItemCountTexts::RemapCountTexts(const Engine::CloneMap& map) {
    for (auto* list : {&hintNums, &undoNums, &shuffleNums, &freezeNums, &addTimeNums, &stormNums, &unlimitedTimes,
                       &lifeTimes})
        for (auto& text : *list) text = map.Map(text.get());
}
