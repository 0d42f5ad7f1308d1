// The reward-kind icon's sprite and count.
#include "home/RewardIconItem.h"

#include "board/HintLogic.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/RewardBoxLogic.h"
#include "ui/UIUtil2.h"

void RewardIconItem::updateIconByType(RewardType t) {
    type = t;
    if (icon) icon->setSprite(RewardBoxLogic::getIconSprite(t));
}

void RewardIconItem::updateCount(int c) {
    count = c;
    std::string text = HintLogic::GetElementIconCountStr(c, static_cast<int>(type) - 1);
    for (char& ch : text)
        if (ch == '+') ch = 'x';
    SetText(text);
    if (infinityIcon) {
        int t = static_cast<int>(type);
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
    SetTextActive(false);
}

void RewardIconItem::SetText(const std::string& text) {
    if (countText) countText->setText(text);
}

void RewardIconItem::SetTextActive(bool on) {
    if (countText) countText->gameObject()->SetActive(on);
}

void RewardIconItem::RemapReferences(const Engine::CloneMap& map) {
    icon = map.Map(icon.get());
    countText = map.Map(countText.get());
    infinityIcon = map.Map(infinityIcon.get());
}
