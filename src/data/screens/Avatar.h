// The avatar widget of the screens that show a player: picture and nick name.
#pragma once
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Avatar : public Engine::Cloneable<Avatar, Engine::Component> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nick;
    Engine::Ref<Engine::GameObject> nickObj;

    /// A null sprite is logged and leaves the picture.
    void SetAvatar(std::shared_ptr<Engine::Sprite> sprite);
    void SetAvatar(int idx);
    void SetNick(const std::string& nickName);
    void HideNick();
    void ShowNick();

    void RemapReferences(const Engine::CloneMap& map) override;
};
