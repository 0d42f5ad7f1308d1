// ItemCountTexts: which texts show a kind, and their labels.
#include "shop/ItemCountTexts.h"

#include <optional>
#include <string>

#include "board/HintLogic.h"
#include "data/tables/GameTable.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplate.h"

void ItemCountTexts::AddIcon(Engine::Text* count, Engine::Vector2 position, Engine::Vector2 size) {
    // The child's name is the link to ShowCounts, which finds the picture by it; both places must
    // use the same one.
    Engine::Image* icon = ScreenTemplate::AddImage(count->gameObject(), "Icon", position, size);
    // A tap on the picture goes through to whatever lies beneath it, such as the row's button.
    icon->setRaycastTarget(false);
    icon->setPreserveAspect(true);
    icon->setEnabled(false);
}

std::vector<Engine::Ref<Engine::Text>>* ItemCountTexts::CountTextsOf(ItemType type) {
    switch (type) {
    case ItemType::Shuffle: return &shuffleNums;
    case ItemType::Hint: return &hintNums;
    case ItemType::Freeze: return &freezeNums;
    case ItemType::AddTime: return &addTimeNums;
    case ItemType::Storm: return &stormNums;
    case ItemType::Undo: return &undoNums;
    case ItemType::UnlimitedLife: return &lifeTimes;
    // The two timed boosters share one list, while unlimited life has its own.
    case ItemType::UnlimitedAddtime:
    case ItemType::UnlimitedStorm: return &unlimitedTimes;
    default: return nullptr;
    }
}

// Hides every text first and then turns on those of the kinds in contents. With Hint 3 and Undo 2
// only the hint and undo texts end up visible.
void ItemCountTexts::ShowCounts(const std::vector<std::pair<ItemType, int>>& contents) {
    // A reused row or dialog shows only the kinds of what it sells now.
    for (auto* list : {&hintNums, &undoNums, &shuffleNums, &freezeNums, &addTimeNums, &stormNums, &unlimitedTimes,
                       &lifeTimes})
        for (auto& text : *list)
            if (text) text->gameObject()->SetActive(false);
    for (const auto& [type, count] : contents) {
        std::vector<Engine::Ref<Engine::Text>>* texts = CountTextsOf(type);
        if (!texts) continue;
        const std::string label = HintLogic::GetElementIconCountStr(count, static_cast<int>(type));
        // Empty means not looked up yet, and a held null means looked up without a picture. The
        // sprite is fetched once a kind at most, and only if some text has an icon child.
        std::optional<std::shared_ptr<Engine::Sprite>> sprite;
        for (auto& text : *texts) {
            if (!text) continue;
            text->setText(label);
            text->gameObject()->SetActive(true);
            // The kind's picture, where the template gives the count one.
            Engine::Transform* at = text->transform()->Find("Icon");
            auto* icon = at ? at->gameObject()->GetComponent<Engine::Image>() : nullptr;
            if (!icon) continue;
            // Before the tables are loaded there is no picture to ask for: the label still shows
            // and the icon stays off.
            if (!sprite) sprite = GameTable::IsInit() ? HintLogic::GetElementIconSprite(static_cast<int>(type)) : nullptr;
            icon->setSprite(*sprite);
            // Without a picture it would draw as a white box.
            icon->setEnabled(*sprite != nullptr);
        }
    }
}

void ItemCountTexts::ClearCounts() {
    // Only the labels change here; which texts are visible and their icons are left to ShowCounts.
    for (auto* list : {&hintNums, &undoNums, &shuffleNums, &freezeNums, &addTimeNums, &stormNums, &unlimitedTimes,
                       &lifeTimes})
        for (auto& text : *list)
            if (text) text->setText("");
}

// Used on a copied view, whose lists must point at its own texts and not at the source's. A new
// list has to be added to this loop, to the two above and to CountTextsOf.
void ItemCountTexts::RemapCountTexts(const Engine::CloneMap& map) {
    for (auto* list : {&hintNums, &undoNums, &shuffleNums, &freezeNums, &addTimeNums, &stormNums, &unlimitedTimes,
                       &lifeTimes})
        for (auto& text : *list) text = map.Map(text.get());
}
