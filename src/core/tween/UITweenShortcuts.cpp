// UI-element tween shortcuts over the value tweens of the tween service.
#include "core/tween/UITweenShortcuts.h"

#include "core/tween/Tweens.h"
#include "engine/Object.h"

namespace Tweening {
namespace {

// Turns a UI component's property into a tween that the service runs. Each shortcut supplies a
// getter, a setter and an interpolation, and On wraps them around an Engine::Ref to the component,
// makes the component the tween's target, adds a life check and registers the result. The getter
// runs when the tween starts, not when the shortcut is called, so the start value is the one the
// property has by then.
template <class T, class C, class Get, class Set, class L>
std::shared_ptr<Tweener> On(C* c, Get get, Set set, T end, float duration, L lerp) {
    Engine::Ref<C> ref(c);
    auto tween = Tweener::Make<T>([ref, get] { return ref ? get(ref.get()) : T{}; },
                                  [ref, set](T v) { if (ref) set(ref.get(), v); }, end, duration, lerp);
    tween->SetTarget(c)->SetLifeCheck([ref] { return static_cast<bool>(ref); });
    return Tweens::Register(tween);
}

// p is not clamped: from 0 to 10, an ease that overshoots to 1.1 writes 11.
float LerpF(float a, float b, float p) { return a + (b - a) * p; }
Engine::Vector2 LerpV(Engine::Vector2 a, Engine::Vector2 b, float p) { return a + (b - a) * p; }

} // namespace

std::shared_ptr<Tweener> DOFade(Engine::Graphic* graphic, float to, float duration) {
    return On<float>(
        graphic, [](Engine::Graphic* g) { return g->color().a; },
        [](Engine::Graphic* g, float a) {
            // The colour is read afresh on every step, so red, green and blue changed by other
            // code during the fade are kept.
            Engine::Color c = g->color();
            c.a = a;
            g->setColor(c);
        },
        to, duration, LerpF);
}

std::shared_ptr<Tweener> DOFade(Engine::CanvasGroup* group, float to, float duration) {
    // The group clamps what it shows; the tween runs over the unclamped values it was asked for.
    auto value = std::make_shared<float>(0);
    return On<float>(
        group, [value](Engine::CanvasGroup* g) { return *value = g->alpha(); },
        [value](Engine::CanvasGroup* g, float a) {
            *value = a;
            // Receives the raw value: in a fade from 0 to 2, eased progress 0.75 passes 1.5.
            g->setAlpha(a);
        },
        to, duration, LerpF);
}

std::shared_ptr<Tweener> DOAnchorPos(Engine::RectTransform* rect, Engine::Vector2 to, float duration) {
    // Both axes are written on every step, so another tween of the same rect's position would
    // overwrite this one's values.
    return On<Engine::Vector2>(
        rect, [](Engine::RectTransform* r) { return r->anchoredPosition(); },
        [](Engine::RectTransform* r, Engine::Vector2 v) { r->setAnchoredPosition(v); }, to, duration, LerpV);
}

std::shared_ptr<Tweener> DOSizeDelta(Engine::RectTransform* rect, Engine::Vector2 to, float duration) {
    return On<Engine::Vector2>(
        rect, [](Engine::RectTransform* r) { return r->sizeDelta(); },
        [](Engine::RectTransform* r, Engine::Vector2 v) { r->setSizeDelta(v); }, to, duration, LerpV);
}

std::shared_ptr<Tweener> DOFillAmount(Engine::Image* image, float to, float duration) {
    return On<float>(
        image, [](Engine::Image* i) { return i->fillAmount(); },
        [](Engine::Image* i, float v) { i->setFillAmount(v); }, to, duration, LerpF);
}

// Tweens are matched by the component's address, so those of other components on the same object
// go on.
int DOKill(const Engine::Component* target, bool complete) { return Tweens::Kill(target, complete); }

} // namespace Tweening
