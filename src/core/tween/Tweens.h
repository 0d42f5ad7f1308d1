// Tweens: the tween service's entry points: value tweens, sequences, killing by target, the default ease.
#pragma once
#include <functional>
#include <memory>

#include "core/tween/Ease.h"
#include "core/tween/Sequence.h"
#include "core/tween/Tweener.h"
#include "engine/Math.h"

namespace Tweening {

class Tweens {
public:
    /// The ease of every tween made without SetEase (sequences are Linear). Configurable.
    static inline Ease defaultEaseType = Ease::OutQuad;

    /// A tween of a value read through `getter` when the tween starts, written through `setter` on
    /// every step, to `end` over `duration` seconds. Integers are rounded to the nearest value.
    static std::shared_ptr<Tweener> To(std::function<float()> getter, std::function<void(float)> setter, float end,
                                       float duration);
    static std::shared_ptr<Tweener> To(std::function<int()> getter, std::function<void(int)> setter, int end,
                                       float duration);
    static std::shared_ptr<Tweener> To(std::function<Engine::Vector2()> getter,
                                       std::function<void(Engine::Vector2)> setter, Engine::Vector2 end,
                                       float duration);
    static std::shared_ptr<Tweener> To(std::function<Engine::Vector3()> getter,
                                       std::function<void(Engine::Vector3)> setter, Engine::Vector3 end,
                                       float duration);
    /// An empty sequence, run by the service.
    static std::shared_ptr<Tweening::Sequence> Sequence();

    /// Kills every tween of `target`; with `complete` they jump to their ends first. Returns how many.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);

    /// Puts a new tween under the service (the shortcuts use it) with the default ease applied.
    template <class T>
    static std::shared_ptr<T> Register(std::shared_ptr<T> tween);
};

} // namespace Tweening
