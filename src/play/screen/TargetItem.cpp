// One goal card: portrait, count, check mark, fold and pop.
#include "play/screen/TargetItem.h"

#include "core/tween/TweenShortcuts.h"
#include "core/flow/AsyncHelp.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/ToyAssetsLoader.h"

using namespace Engine;

void TargetItem::Init(const std::string& id, int c) {
    // Without a portrait the card keeps the sprite it had.
    if (icon && ToyAssetsLoader::Instance())
        if (auto sprite = ToyAssetsLoader::Instance()->GetSprite(id)) icon->setSprite(sprite);
    if (icon) icon->SetNativeSize();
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

namespace {
// Up to 1.2 in 0.2 s and back to 1 in 0.2 s, from the current scale.
void Pulse(GameObject* go) {
    Transform* t = go->transform();
    Ref<GameObject> ref(go);
    Tweening::DOKill(t);
    Tweening::DOScale(t, 1.2f, 0.2f)->OnComplete([ref] {
        if (ref) Tweening::DOScale(ref->transform(), 1, 0.2f);
    });
}
} // namespace

void TargetItem::UpdateCount(int c) {
    if (c == count) return;
    count = c;
    if (c != 0) {
        // A goal that came back (undo, toys put back) is no longer done.
        if (check) check->SetActive(false);
        if (countTxt) {
            countTxt->gameObject()->SetActive(true);
            countTxt->setText(std::to_string(c));
            Pulse(countTxt->gameObject());
        }
        return;
    }
    if (countTxt) countTxt->gameObject()->SetActive(false);
    if (check) {
        check->SetActive(true);
        Pulse(check);
    }
}

bool TargetItem::AppearIfNeed() {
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
    if (count > 0) {
        if (Face) Face->transform()->setLocalScale({1, 1, 1});
        co_return;
    }
    gameObject()->SetActive(false);
}
