// Avatar: picture and nick of a shown player.
#include "data/screens/Avatar.h"

#include "data/records/AvatarLogic.h"
#include "engine/Debug.h"

// Shows a player's picture and nick through references that may each be null, in which case the
// call does nothing. RemapReferences passes them through a clone map, and the index form of
// SetAvatar looks up a sprite for the other form.
void Avatar::RemapReferences(const Engine::CloneMap& map) {
    icon = map.Map(icon.get());
    nick = map.Map(nick.get());
    nickObj = map.Map(nickObj.get());
}

void Avatar::SetAvatar(std::shared_ptr<Engine::Sprite> sprite) {
    if (!icon) return;
    // A null sprite leaves the current picture in place.
    if (!sprite) {
        Engine::Debug::LogError("avatar sprite is null!!!");
        return;
    }
    icon->setSprite(std::move(sprite));
}

void Avatar::SetAvatar(int idx) { SetAvatar(AvatarLogic().getAvatarSpriteByAIndex(idx)); }

void Avatar::SetNick(const std::string& nickName) {
    if (nick) nick->setText(nickName);
}

void Avatar::HideNick() {
    if (nickObj) nickObj->SetActive(false);
}

void Avatar::ShowNick() {
    if (nickObj) nickObj->SetActive(true);
}
