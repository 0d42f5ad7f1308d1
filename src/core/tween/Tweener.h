// Tweener: a tween of one value from its value at the start to an end value, through a getter and setter.
#pragma once
#include <functional>
#include <memory>

#include "core/tween/Tween.h"

namespace Tweening {

class Tweener : public TweenOptions<Tweener> {
public:
    /// `startup` reads the start value; `apply(p)` writes the value at eased progress p (not
    /// clamped, so back curves overshoot); `applyEnd(p)` writes the value of the end (p = ease(1)).
    Tweener(float duration, std::function<void()> startup, std::function<void(float)> apply,
            std::function<void(float)> applyEnd)
        : startup_(std::move(startup)), apply_(std::move(apply)), applyEnd_(std::move(applyEnd)) {
        duration_ = duration > 0 ? duration : 0;
    }

    /// A tween of a value of type T from its current reading to `end`. `lerp(a, b, p)` interpolates.
    template <class T, class Lerp>
    static std::shared_ptr<Tweener> Make(std::function<T()> getter, std::function<void(T)> setter, T end,
                                         float duration, Lerp lerp) {
        auto start = std::make_shared<T>();
        return std::make_shared<Tweener>(
            duration, [getter, start] { *start = getter(); },
            [setter, start, end, lerp](float p) { setter(lerp(*start, end, p)); },
            [setter, start, end, lerp](float p) { setter(p == 1.0f ? end : lerp(*start, end, p)); });
    }

    /// A check run before every write; when it fails (the driven object is gone) the tween is killed.
    std::shared_ptr<Tweener> SetLifeCheck(std::function<bool()> alive) {
        alive_ = std::move(alive);
        return self();
    }

protected:
    void Startup() override {
        if (alive_ && !alive_()) return;
        if (startup_) startup_();
    }
    void Apply(float time, bool atEnd, bool /*callbacks*/) override {
        if (alive_ && !alive_()) {
            Kill();
            return;
        }
        float p = EasedProgress(time);
        if (atEnd) applyEnd_(p);
        else apply_(p);
    }

private:
    std::function<void()> startup_;
    std::function<void(float)> apply_;
    std::function<void(float)> applyEnd_;
    std::function<bool()> alive_;
};

} // namespace Tweening
