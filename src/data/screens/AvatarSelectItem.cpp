// AvatarSelectItem: picture and selection look of a cell.
#include "data/screens/AvatarSelectItem.h"

#include "data/records/AvatarLogic.h"

// Draws one avatar cell: InitData stores index and flag, then InitView sets the picture, keeping
// the old one when no sprite is found, and applies the flag through SetSelect; RemapReferences
// passes the three references through the clone map.
void AvatarSelectItem::RemapReferences(const Engine::CloneMap& map) {
    Icon = map.Map(Icon.get());
    background = map.Map(background.get());
    Select = map.Map(Select.get());
}

void AvatarSelectItem::InitData(int index, bool isSelected) {
    avatarIndex = index;
    selected = isSelected;
    InitView();
}

void AvatarSelectItem::InitView() {
    if (Icon)
        if (auto sprite = AvatarLogic().getAvatarSpriteByAIndex(avatarIndex)) Icon->setSprite(sprite);
    SetSelect(selected);
}

void AvatarSelectItem::SetSelect(bool isSelected) {
    selected = isSelected;
    if (Select) Select->SetActive(selected);
    if (background) background->SetActive(selected);
}
