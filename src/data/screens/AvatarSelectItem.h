// One cell of the profile editor's avatar grid.
#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

class AvatarSelectItem : public Engine::Cloneable<AvatarSelectItem, Engine::Component> {
public:
    Engine::Ref<Engine::Image> Icon;
    /// Shown while selected.
    Engine::Ref<Engine::GameObject> background;
    /// The selection mark.
    Engine::Ref<Engine::GameObject> Select;
    int avatarIndex = 0;
    bool selected = false;

    void InitData(int avatarIndex, bool selected);
    void InitView();
    void SetSelect(bool selected);

    void RemapReferences(const Engine::CloneMap& map) override;
};
