// The design-table reward icon's sprite, shadow and count texts.
#include "home/PassRewardIconItem.h"

#include <algorithm>

#include "board/HintLogic.h"
#include "data/records/RewardTypeConvert.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/RewardBoxLogic.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIUtil2.h"

// Shows one reward as a sprite with an optional shadow and one of two texts, a plain count or a
// duration. The full UpdateIcon stores the kind first, then sets the sprite, then the count,
// because the count's wording and the choice of text both depend on the stored kind. Fitting comes
// last and scales the icon to this item's frame. The chest and bare-sprite variants go through the
// same fitting but hide both texts.
bool PassRewardIconItem::IsTimed(InventoryItemType t) {
    switch (t) {
    case InventoryItemType::UnlimitedLife:
    case InventoryItemType::DoubleWeekly:
    case InventoryItemType::UnlimitedHint:
    case InventoryItemType::UnlimitedUndo:
    case InventoryItemType::UnlimitedShuffle:
    case InventoryItemType::UnlimitedFreeze:
    case InventoryItemType::UnlimitedStorm:
    case InventoryItemType::UnlimitedAddtime: return true;
    default: return false;
    }
}

void PassRewardIconItem::updateIconByType(InventoryItemType t) {
    type = t;
    if (!icon) return;
    if (auto sprite = RewardBoxLogic::getIconSprite(t)) icon->setSprite(std::move(sprite));
}

void PassRewardIconItem::updateCount(int c) {
    count = c;
    std::string text =
        HintLogic::GetElementIconCountStr(c, static_cast<int>(RewardTypeConvert::InventoryItemTypeToItemType(type)));
    // A timed kind falls back to the plain text when the duration text is absent. UnlimitedLife
    // with both texts present writes to the duration text and switches the plain one off.
    Engine::Text* shown = countUnlimitedText && IsTimed(type) ? countUnlimitedText.get() : countText.get();
    for (Engine::Text* t : {countText.get(), countUnlimitedText.get()})
        if (t) t->gameObject()->SetActive(t == shown);
    if (shown) shown->setText(text);
}

void PassRewardIconItem::UpdateIcon(InventoryItemType t, std::shared_ptr<Engine::Sprite> sprite) {
    // A sprite passed in wins outright: the stored kind and the aspect setting stay as they were.
    if (sprite) {
        if (icon) icon->setSprite(std::move(sprite));
        return;
    }
    updateIconByType(type);
    // Written on each pass through here, true or false, so an icon that last showed DoubleWeekly
    // does not keep its aspect setting for another kind.
    if (icon) icon->setPreserveAspect(t == InventoryItemType::DoubleWeekly);
}

void PassRewardIconItem::UpdateIcon(InventoryItemType t, int c, bool imageSizeFit, bool textSizeFit,
                                    std::shared_ptr<Engine::Sprite> sprite) {
    type = t;
    UpdateIcon(t, std::move(sprite));
    updateCount(c);
    if (!imageSizeFit) return;
    fitIcon();
    auto* frame = dynamic_cast<Engine::RectTransform*>(transform());
    if (!textSizeFit || !frame) return;
    // The shorter side of the frame sets the text scale. A frame of 120 by 100 and a text 200 wide
    // give 100 / 200 = 0.5 on all axes. A width of zero is skipped, as it would divide by zero.
    float s = std::min(frame->rect().width, frame->rect().height);
    for (Engine::Text* text : {countText.get(), countUnlimitedText.get()}) {
        if (!text) continue;
        float w = text->rectTransform()->rect().width;
        if (w > 0) text->transform()->setLocalScale({s / w, s / w, s / w});
    }
}

void PassRewardIconItem::fitIcon() {
    auto* frame = dynamic_cast<Engine::RectTransform*>(transform());
    if (!icon || !frame) return;
    UIUtil2::SetScaleImageSizeFit(icon.get(), frame, icon->transform());
    // The shadow copies the scale the icon has just received, so this must follow the fitting.
    if (shadow) shadow->transform()->setLocalScale(icon->transform()->localScale());
}

void PassRewardIconItem::UpdateChestIcon(int /*chestId*/, bool imageSizeFit) {
    // The chest picture, not the kind the (recycled) icon showed last.
    if (icon)
        if (auto chest = ScreenTemplate::FindSprite("ui/chest")) icon->setSprite(std::move(chest));
    if (imageSizeFit) fitIcon();
    hideCount();
}

void PassRewardIconItem::UpdateIconBySprite(std::shared_ptr<Engine::Sprite> sprite, bool imageSizeFit) {
    if (icon) icon->setSprite(std::move(sprite));
    if (imageSizeFit) fitIcon();
    hideCount();
}

void PassRewardIconItem::hideCount() {
    for (Engine::Text* t : {countText.get(), countUnlimitedText.get()})
        if (t) t->gameObject()->SetActive(false);
}

void PassRewardIconItem::RemapReferences(const Engine::CloneMap& map) {
    // A cloned item must point at its own images and texts; without the remapping it would go on
    // changing those of the item it was copied from.
    icon = map.Map(icon.get());
    shadow = map.Map(shadow.get());
    countText = map.Map(countText.get());
    countUnlimitedText = map.Map(countUnlimitedText.get());
}
