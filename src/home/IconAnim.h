// A show-and-hide animation driven from screen templates.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
}

class IconAnim : public Engine::Cloneable<IconAnim, Engine::Component> {
public:
    Engine::Ref<Engine::Animator> anim;
    bool isShow = false;

    /// Plays "ItemShow" and marks the icon shown.
    void show();
    /// Plays "ItemHide" and marks the icon hidden.
    void hide();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    /// Resumes in the idle state when shown, else hidden.
    void OnEnable() override;
};
