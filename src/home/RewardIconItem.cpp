// The reward-kind icon's sprite and count.
#include "home/RewardIconItem.h"

#include "board/HintLogic.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/RewardBoxLogic.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIUtil2.h"

namespace {

/// The plain booster whose icon an unlimited reward shows.
RewardType IconType(RewardType type) {
    switch (type) {
    case RewardType::UnlimitedHint: return RewardType::Hint;
    case RewardType::UnlimitedUndo: return RewardType::Undo;
    case RewardType::UnlimitedShuffle: return RewardType::Shuffle;
    case RewardType::UnlimitedFreeze: return RewardType::Freeze;
    case RewardType::UnlimitedStorm: return RewardType::Storm;
    case RewardType::UnlimitedAddtime: return RewardType::AddTime;
    default: return type;
    }
}

} // namespace

void RewardIconItem::updateIconByType(RewardType t) {
    type = t;
    if (icon) icon->setSprite(RewardBoxLogic::getIconSprite(t));
}

// The kind goes to HintLogic as its RewardType value minus one. A plus in the result becomes an
// "x", so "+3" turns into "x3", while a text without one, such as "30m", passes unchanged.
std::string RewardIconItem::CountText(RewardType t, int c) {
    std::string text = HintLogic::GetElementIconCountStr(c, static_cast<int>(t) - 1);
    for (char& ch : text)
        if (ch == '+') ch = 'x';
    return text;
}

// Reads the kept `type` for both the text and the mark, so the kind must be set before the count.
void RewardIconItem::updateCount(int c) {
    count = c;
    SetText(CountText(type, c));
    if (infinityIcon) {
        int t = static_cast<int>(type);
        // The range test relies on the unlimited boosters standing together in RewardType, from
        // UnlimitedHint to UnlimitedAddtime.
        infinityIcon->SetActive(t >= static_cast<int>(RewardType::UnlimitedHint) &&
                                t <= static_cast<int>(RewardType::UnlimitedAddtime));
    }
}

void RewardIconItem::UpdateIconBySprite(std::shared_ptr<Engine::Sprite> sprite, bool imageSizeFit) {
    if (icon) {
        icon->setSprite(std::move(sprite));
        if (imageSizeFit)
            if (auto* frame = dynamic_cast<Engine::RectTransform*>(transform()))
                UIUtil2::SetScaleImageSizeFit(icon.get(), frame, icon->transform());
    }
    // updateCount writes the text but does not turn it back on, so an item reused for a counted
    // reward needs SetTextActive(true).
    SetTextActive(false);
}

void RewardIconItem::ShowReward(RewardType t, int c) {
    updateIconByType(IconType(t));
    // updateIconByType has just stored the plain kind. For UnlimitedHint that is Hint, so the real
    // kind is put back before updateCount reads it; otherwise the infinity mark would stay off.
    type = t;
    updateCount(c);
}

void RewardIconItem::SetText(const std::string& text) {
    if (countText) countText->setText(text);
}

void RewardIconItem::SetTextActive(bool on) {
    if (countText) countText->gameObject()->SetActive(on);
}

// Points a clone at its own icon, count and mark instead of the source's. A new reference to a
// child object needs its own line here.
void RewardIconItem::RemapReferences(const Engine::CloneMap& map) {
    icon = map.Map(icon.get());
    countText = map.Map(countText.get());
    infinityIcon = map.Map(infinityIcon.get());
}

RewardIconItem* RewardIconItem::Build(Engine::GameObject* parent, std::string_view name) {
    auto* image = ScreenTemplate::AddImage(parent, name, {0, 0}, {150, 150});
    auto* item = image->gameObject()->AddComponent<RewardIconItem>();
    item->icon = image;
    item->countText = ScreenTemplate::AddText(image->gameObject(), "Count", "", {0, -95}, {200, 50});
    Engine::Image* mark = ScreenTemplate::AddImage(image->gameObject(), "Infinity", {55, 55}, {50, 50});
    ScreenTemplate::SetSprite(mark, "ui/infinity");
    item->infinityIcon = mark->gameObject();
    return item;
}
