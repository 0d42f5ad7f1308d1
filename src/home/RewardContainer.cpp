// RewardContainer: arrival arc, opening and sounds.
#include "home/RewardContainer.h"

#include "core/tween/Ease.h"
#include "core/tween/Sequence.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "core/util/AudioMng.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {
// Flies a reward container to its parent's position, opens it, and plays sounds when its animation
// events arrive. Call init first: it sets the start place, the scale and the type that selects
// gift or chest sounds. openRewards only starts the animation; the rewards appear when the relay
// in `anim` runs the action it was given.
constexpr float kSoundExclusive = 0.02f;
}

void RewardContainer::init(ChestType cType, Engine::Vector2 fPos, float fScale) {
    type = cType;
    transform()->setPosition({fPos.x, fPos.y, 0});
    transform()->setLocalScale({fScale, fScale, fScale});
    // The relay gets a copy, so openContainerAction must be set before init; a later change does
    // not reach it.
    if (anim) anim->showRewardAction = openContainerAction;
}

Engine::Task<void> RewardContainer::moveToPos(float moveTime) {
    AudioMng::Instance().PlaySound(isBox() ? "quorbel_gift_appear" : "vintrosk_chest_coming", kSoundExclusive);
    Engine::Transform* t = transform();
    Engine::Vector3 s = t->position();
    Engine::Vector2 start{s.x, s.y};
    float startScale = t->localScale().x;
    gameObject()->SetActive(true);
    Engine::Vector3 e = t->parent() ? t->parent()->position() : Engine::Vector3::Zero();
    Engine::Vector2 end{e.x, e.y};
    // Without a positive time the container is active but stays at its start place and scale.
    if (moveTime <= 0) co_return;
    float dx = end.x - start.x, dy = end.y - start.y;
    // Already at full scale and within 0.00001 units of the target, so there is nothing to
    // animate.
    if (startScale == 1.0f && dx * dx + dy * dy < 1e-10f) co_return;

    Engine::Vector3 to{end.x, end.y, 0};
    // The arc bends towards a point a third of the way across and 4 units above the start: from
    // (0, 0) to (6, 0) it is (2, 4).
    Engine::Vector3 control{start.x + (end.x - start.x) / 3, start.y + 4, 0};
    auto seq = Tweening::Tweens::Sequence();
    // The Bezier path takes the end point first, then its two control points; the second is the
    // end itself.
    seq->Append(Tweening::DOPath(t, {to, control, to}, moveTime, Tweening::PathType::CubicBezier, 10)
                    ->SetEase(Tweening::Ease::InSine));
    seq->Join(Tweening::DOScale(t, 1.0f, moveTime)->SetEase(Tweening::Ease::InSine));
    if (anim) anim->appearAnim();
    co_await seq->AsyncWaitForCompletion();
}

Engine::Task<void> RewardContainer::openRewards() {
    if (anim) anim->openAnim();
    co_await Engine::NextFrame();
}

void RewardContainer::playOpenSound() {
    AudioMng::Instance().PlaySound(isBox() ? "quorbel_gift_open" : "vintrosk_chest_open", kSoundExclusive);
}

void RewardContainer::playJumpSound() {
    AudioMng::Instance().PlaySound(isBox() ? "quorbel_gift_jump" : "vintrosk_chest_jump", kSoundExclusive);
}

void RewardContainer::OnAnimationEvent(const Engine::AnimationEvent& e) {
    if (e.functionName == "playOpenSound") playOpenSound();
    else if (e.functionName == "playJumpSound") playJumpSound();
}
