// One goal card: portrait, count, check mark, fold and pop.
#include "play/TargetItem.h"

#include "core/tween/TweenShortcuts.h"
#include "core/flow/AsyncHelp.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/ToyAssetsLoader.h"

using namespace Engine;

// Shows one goal of a level and folds its card away when the goal is met. Init and UpdateCount set
// the count, and the other methods decide from it whether the card should appear or go. Disappear
// waits between its steps, so the count can change while it runs and is read again after each
// wait.
void TargetItem::Init(const std::string& id, int c) {
    if (icon && ToyAssetsLoader::Instance()) {
        icon->setSprite(ToyAssetsLoader::Instance()->GetSprite(id));
        icon->SetNativeSize();
    }
    if (countTxt) {
        countTxt->gameObject()->SetActive(true);
        countTxt->setText(std::to_string(c));
    }
    if (check) check->SetActive(false);
    count = c;
}

void TargetItem::Clear() {
    if (icon) icon->setSprite(nullptr);
    if (countTxt) {
        countTxt->setText("");
        countTxt->gameObject()->SetActive(false);
    }
    if (check) check->SetActive(false);
    count = 0;
}

void TargetItem::UpdateCount(int c) {
    count = c;
    // Zero or less counts as done: the number gives way to the check mark, which pops up from
    // scale 0.
    bool done = c <= 0;
    if (countTxt) {
        countTxt->gameObject()->SetActive(!done);
        if (!done) countTxt->setText(std::to_string(c));
    }
    if (check) {
        check->SetActive(done);
        if (done) {
            check->transform()->setLocalScale({0, 0, 0});
            Tweening::DOScale(check->transform(), 1, 0.2f);
        }
    }
}

bool TargetItem::AppearIfNeed() {
    // True is returned only when a hidden card with a positive count was switched on, so a caller
    // can tell whether anything changed.
    if (gameObject()->activeSelf() || count <= 0) return false;
    gameObject()->SetActive(true);
    if (Face) {
        Face->transform()->setLocalScale({0, 0, 0});
        Tweening::DOScale(Face->transform(), 1, foldTime);
    }
    return true;
}

bool TargetItem::IsNeedDisappear() const { return count == 0 && gameObject()->activeSelf(); }

Task<void> TargetItem::Disappear() {
    co_await AsyncHelp::Delay(foldDelay);
    // A goal that came back meanwhile keeps its card.
    if (count > 0) co_return;
    if (Face) {
        Face->transform()->setLocalScale({1, 1, 1});
        Tweening::DOScale(Face->transform(), 0, foldTime);
    }
    co_await AsyncHelp::Delay(foldTime);
    // The count may have risen during the fold as well; the face is then put back to full size, as
    // it would otherwise stay shrunk on an active card.
    if (count > 0) {
        if (Face) Face->transform()->setLocalScale({1, 1, 1});
        co_return;
    }
    gameObject()->SetActive(false);
}
