// Tweens: value tweens and the service-wide operations.
#include "core/tween/Tweens.h"

#include <cmath>

#include "core/tween/TweenManager.h"

namespace Tweening {

// Builds tweens from a getter, a setter and an end value and hands each one to the manager that
// runs it. The To overloads differ only in their interpolation; Tweener::Make turns it into a
// tween and Register applies the default ease before adding the tween. An ease the caller sets on
// the returned tween therefore replaces the default. The kill functions work on the manager's
// active list and return 0 when no manager exists.
template <class T>
std::shared_ptr<T> Tweens::Register(std::shared_ptr<T> tween) {
    if constexpr (!std::is_same_v<T, Tweening::Sequence>) tween->SetEase(defaultEaseType);
    TweenManager::Instance().Add(tween);
    return tween;
}

// The template's body is visible in this source file only, so callers elsewhere link against these
// two instantiations. Registering a further tween type needs its own line here.
template std::shared_ptr<Tweener> Tweens::Register(std::shared_ptr<Tweener>);
template std::shared_ptr<Tweening::Sequence> Tweens::Register(std::shared_ptr<Tweening::Sequence>);

std::shared_ptr<Tweener> Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                                    float duration) {
    return Register(Tweener::Make<float>(std::move(getter), std::move(setter), end, duration,
                                         [](float a, float b, float p) { return a + (b - a) * p; }));
}

std::shared_ptr<Tweener> Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int end,
                                    float duration) {
    return Register(Tweener::Make<int>(std::move(getter), std::move(setter), end, duration, [](int a, int b, float p) {
        // The subtraction is done in double because b - a can overflow an int when the ends lie
        // far apart. lround takes halves away from zero: from 0 to 5 at p = 0.5 gives 2.5, written
        // as 3.
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * p));
    }));
}

std::shared_ptr<Tweener> Tweens::To(std::function<Engine::Vector2()> getter,
                                    std::function<void(Engine::Vector2)> setter, Engine::Vector2 end, float duration) {
    return Register(Tweener::Make<Engine::Vector2>(std::move(getter), std::move(setter), end, duration,
                                                   [](Engine::Vector2 a, Engine::Vector2 b, float p) {
                                                       return a + (b - a) * p;
                                                   }));
}

std::shared_ptr<Tweener> Tweens::To(std::function<Engine::Vector3()> getter,
                                    std::function<void(Engine::Vector3)> setter, Engine::Vector3 end, float duration) {
    return Register(Tweener::Make<Engine::Vector3>(std::move(getter), std::move(setter), end, duration,
                                                   [](Engine::Vector3 a, Engine::Vector3 b, float p) {
                                                       return a + (b - a) * p;
                                                   }));
}

std::shared_ptr<Tweening::Sequence> Tweens::Sequence() { return Register(std::make_shared<Tweening::Sequence>()); }

int Tweens::Kill(const void* target, bool complete) {
    // A null target ends here, so it is never compared with the targets of the tweens.
    if (!target || !TweenManager::Exists()) return 0;
    int n = 0;
    // The IsActive() test keeps a tween that was already killed out of the count.
    for (auto& t : TweenManager::Instance().Active())
        if (t->target == target && t->IsActive()) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tweens::KillAll(bool complete) {
    if (!TweenManager::Exists()) return 0;
    int n = 0;
    for (auto& t : TweenManager::Instance().Active()) {
        t->Kill(complete);
        ++n;
    }
    return n;
}

} // namespace Tweening
