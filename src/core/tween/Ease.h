// Ease: the named curves of the tween service, and their evaluation.
#pragma once
#include <functional>

namespace Tweening {

/// Unset means "the service's default" (Tweens::defaultEaseType) when a tween is made.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    OutQuad,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    /// A run of straight flashes between start and end; the amplitude is the number of flashes
    /// (1 by default, which ends on the end value; an even number ends back on the start value).
    Flash,
};

/// A custom curve from progress 0..1 to the interpolation value (a designer's curve).
using EaseCurve = std::function<float(float)>;

/// The curve of `ease` at progress `t` (0..1). `amplitude` is the back curves' overshoot (0: the
/// standard 1.70158) or the flash count.
float Evaluate(Ease ease, float t, float amplitude = 0);

} // namespace Tweening
