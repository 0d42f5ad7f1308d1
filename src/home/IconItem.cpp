// The icon item's setters.
#include "home/IconItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Passes pictures and text on to the parts the icon has; a missing part is skipped.
void IconItem::setIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (Icon) Icon->setSprite(std::move(sprite));
}

void IconItem::setBg(std::shared_ptr<Engine::Sprite> sprite) {
    if (Bg) Bg->setSprite(std::move(sprite));
}

void IconItem::setCount(const std::string& count) {
    if (CountText) CountText->setText(count);
}

// Points a clone at its own parts; otherwise its setters could change the original's.
void IconItem::RemapReferences(const Engine::CloneMap& map) {
    Icon = map.Map(Icon.get());
    Bg = map.Map(Bg.get());
    CountText = map.Map(CountText.get());
}
