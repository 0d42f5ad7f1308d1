// The show-and-hide animation's states.
#include "home/IconAnim.h"

#include "engine/Animator.h"

// Plays the icon's animations and remembers the last request in isShow, even without an animator.
void IconAnim::show() {
    if (anim) anim->Play("ItemShow");
    isShow = true;
}

void IconAnim::hide() {
    if (anim) anim->Play("ItemHide");
    isShow = false;
}

void IconAnim::OnEnable() {
    // An icon already shown goes straight to idle instead of replaying its entrance.
    if (anim) anim->Play(isShow ? "ItemIdle" : "ItemHide");
}

void IconAnim::RemapReferences(const Engine::CloneMap& map) { anim = map.Map(anim.get()); }
