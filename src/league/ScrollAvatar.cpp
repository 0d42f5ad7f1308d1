// ScrollAvatar and AvatarBlurScroller: the opponent slot's placeholder, roll and reveal.
#include "league/ScrollAvatar.h"

#include "core/tween/TweenShortcuts.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

// Gives 0 for a null component or one without a RectTransform; the parking and slide distances
// built on it then become 0 too.
float HeightOf(Engine::Component* c) {
    auto* rect = c ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
    return rect ? rect->sizeDelta().y : 0;
}

void SetLocalY(Engine::Transform* t, float y) {
    Engine::Vector3 p = t->localPosition();
    p.y = y;
    t->setLocalPosition(p);
}

} // namespace

void AvatarBlurScroller::Start() {
    // With nothing to show the component switches itself off and leaves the material untouched.
    if (textures.empty()) {
        setEnabled(false);
        return;
    }
    Init();
}

// Reached from Start and again from SetScroll, so the strip is ready even if the roll begins
// before Start has run. Each call builds a new array.
void AvatarBlurScroller::Init() {
    if (textures.empty() || !textures.front()) return;
    if (!rawImage) rawImage = gameObject()->GetComponent<Engine::RawImage>();
    // The first texture gives the width and height for the whole array.
    auto array = std::make_shared<AvatarTextureArray>(textures.front()->width(), textures.front()->height(), textures);
    material->SetTexture("_MainTexArray", array);
    material->SetFloat("_ArrayLength", static_cast<float>(textures.size()));
}

void AvatarBlurScroller::RemapReferences(const Engine::CloneMap& map) {
    rawImage = map.Map(rawImage.get());
    // The clone gets a material of its own; sharing one would let Init on either copy change the
    // other's strip.
    material = std::make_shared<Engine::Material>(*material);
}

void ScrollAvatar::SetAnounymous() {
    if (icon) {
        // Running tweens are killed before positions are set, or a drop still under way would pull
        // the picture back into view. A picture 120 high is parked at y 120, from where SetAutonym
        // brings it to 0.
        Tweening::DOKill(icon->transform());
        icon->setSprite(nullptr);
        SetLocalY(icon->transform(), HeightOf(icon.get()));
    }
    if (scrollAvatar) scrollAvatar->gameObject()->SetActive(false);
    if (anounymousAvatar) {
        Tweening::DOKill(anounymousAvatar->transform());
        anounymousAvatar->gameObject()->SetActive(true);
        anounymousAvatar->transform()->setLocalPosition({0, 0, 0});
    }
}

void ScrollAvatar::SetScroll() {
    if (scrollAvatar) {
        scrollAvatar->gameObject()->SetActive(true);
        scrollAvatar->Init();
    }
    if (!anounymousAvatar) return;
    // The callback keeps its own Ref and tests it, since the placeholder may be gone when the
    // slide ends.
    Engine::Ref<Engine::Image> placeholder = anounymousAvatar;
    Tweening::DOLocalMoveY(placeholder->transform(), -HeightOf(placeholder.get()), AnouymousMoveDownDuration)
        ->OnComplete([placeholder] {
            if (placeholder) placeholder->gameObject()->SetActive(false);
        });
}

void ScrollAvatar::SetAutonym(int idx, std::function<void()> action) {
    SetAvatar(idx);
    // Without an icon there is nothing to animate, so the action runs at once and a caller waiting
    // for it is not left hanging.
    if (!icon) {
        if (action) action();
        return;
    }
    Engine::Ref<AvatarBlurScroller> roll = scrollAvatar;
    // Expects the icon parked by SetAnounymous. With the default times the drop starts after 0.5 s
    // and ends at 1 s, and only then is the roll hidden behind the landed picture.
    Tweening::DOLocalMoveY(icon->transform(), 0, AutonymMoveDownDuration)
        ->SetDelay(AutonymMoveDownDelay)
        ->SetEase(Tweening::Ease::OutBounce)
        ->OnComplete([roll, action = std::move(action)] {
            if (roll) roll->gameObject()->SetActive(false);
            if (action) action();
        });
}

void ScrollAvatar::RemapReferences(const Engine::CloneMap& map) {
    Avatar::RemapReferences(map);
    anounymousAvatar = map.Map(anounymousAvatar.get());
    scrollAvatar = map.Map(scrollAvatar.get());
}
