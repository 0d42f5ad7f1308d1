// Ease: the standard tween curves.
#include "core/tween/Ease.h"

#include <cmath>

namespace Tweening {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    // 7.5625 is 2.75 squared, so this arc reaches 1 at t = 1 / 2.75. The later arcs are centred
    // and lifted to meet at 1 too: at t = 2 / 2.75 the second gives 0.25 + 0.75.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float Evaluate(Ease ease, float t, float amplitude) {
    float s = amplitude > 0 ? amplitude : kBack;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = t - 1;
        return 1 + 4 * u * u * u;
    }
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, which would halve the dip. The factor makes up for
        // it: with the standard overshoot both this curve and InBack dip by about 0.1.
        float k = s * 1.525f;
        float u = t * 2;
        if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
        u -= 2;
        return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::Flash: {
        int flashes = amplitude >= 1 ? static_cast<int>(std::lround(amplitude)) : 1;
        if (t <= 0) return 0;
        if (t >= 1) return flashes % 2 == 1 ? 1.0f : 0.0f;
        float run = t * static_cast<float>(flashes);
        int k = static_cast<int>(std::floor(run));
        float f = run - static_cast<float>(k);
        // Even runs rise and odd runs fall. With 4 flashes, t = 0.3 gives run = 1.2, so k = 1, f =
        // 0.2 and the result is 0.8.
        return k % 2 == 0 ? f : 1 - f;
    }
    }
    return t;
}

} // namespace Tweening
