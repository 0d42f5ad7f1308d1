// AutoEase: the curve formulas, in single precision with the constants as the curves define them.
#include "core/tween/AutoEase.h"

#include <cmath>

namespace {

float QuadInF(float t) { return t * t; }
float CubeInF(float t) { return t * t * t; }
float BackInF(float t) { return t * t * (2.70158f * t - 1.70158f); }
// Starts at 2^-10, about 0.001, instead of 0; t = 1 gives exactly 1.
float ExpoInF(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
float ElasticOutF(float t) {
    // The shift of 0.075 is a quarter of the 0.3 period, so at t = 0 the sine is -1 and cancels
    // the leading 1. At t = 1 the swing has shrunk to about 0.0005.
    return 1.0f + std::pow(2.0f, -10.0f * t) * std::sin((t - 0.075f) * 6.283185f / 0.3f);
}
float ElasticInF(float t) { return 1.0f - ElasticOutF(1.0f - t); }

template <float (*In)(float)>
float OutOf(float t) {
    // Turns the in curve half a turn about its middle: for QuadInF, t = 0.25 gives 1 - 0.75 * 0.75
    // = 0.4375.
    return 1.0f - In(1.0f - t);
}

// t > 0.5: the out half; t ≤ 0.5 (0.5 itself included): the in half.
template <float (*In)(float), float (*Out)(float)>
float InOutOf(float t) {
    // Each half runs a whole curve at half height. With the quad pair, t = 0.25 gives 0.25 * 0.5 =
    // 0.125 and t = 0.75 gives 0.5 + 0.75 * 0.5 = 0.875.
    return t > 0.5f ? 0.5f + Out(2.0f * t - 1.0f) * 0.5f : In(2.0f * t) * 0.5f;
}

} // namespace

const Easer AutoEase::Linear = [](float t) { return t; };
const Easer AutoEase::QuadIn = QuadInF;
const Easer AutoEase::QuadOut = OutOf<QuadInF>;
const Easer AutoEase::QuadInOut = InOutOf<QuadInF, OutOf<QuadInF>>;
const Easer AutoEase::CubeIn = CubeInF;
const Easer AutoEase::CubeOut = OutOf<CubeInF>;
const Easer AutoEase::CubeInOut = InOutOf<CubeInF, OutOf<CubeInF>>;
const Easer AutoEase::BackIn = BackInF;
const Easer AutoEase::BackOut = OutOf<BackInF>;
const Easer AutoEase::BackInOut = InOutOf<BackInF, OutOf<BackInF>>;
const Easer AutoEase::ExpoIn = ExpoInF;
const Easer AutoEase::ExpoOut = OutOf<ExpoInF>;
const Easer AutoEase::ExpoInOut = InOutOf<ExpoInF, OutOf<ExpoInF>>;
const Easer AutoEase::SineIn = [](float t) { return 1.0f - std::cos(t * 1.570796f); };
const Easer AutoEase::SineOut = [](float t) { return std::sin(t * 1.570796f); };
const Easer AutoEase::SineInOut = [](float t) { return 0.5f - std::cos(t * 3.141593f) * 0.5f; };
const Easer AutoEase::ElasticIn = ElasticInF;
const Easer AutoEase::ElasticOut = ElasticOutF;
// ElasticInF is itself derived from ElasticOutF, so the out half takes that formula directly.
const Easer AutoEase::ElasticInOut = InOutOf<ElasticInF, ElasticOutF>;

const Easer& AutoEase::FromType(AutoEaseType type) {
    switch (type) {
    case AutoEaseType::QuadIn: return QuadIn;
    case AutoEaseType::QuadOut: return QuadOut;
    case AutoEaseType::QuadInOut: return QuadInOut;
    case AutoEaseType::CubeIn: return CubeIn;
    case AutoEaseType::CubeOut: return CubeOut;
    case AutoEaseType::CubeInOut: return CubeInOut;
    case AutoEaseType::BackIn: return BackIn;
    case AutoEaseType::BackOut: return BackOut;
    case AutoEaseType::BackInOut: return BackInOut;
    case AutoEaseType::ExpoIn: return ExpoIn;
    case AutoEaseType::ExpoOut: return ExpoOut;
    case AutoEaseType::ExpoInOut: return ExpoInOut;
    case AutoEaseType::SineIn: return SineIn;
    case AutoEaseType::SineOut: return SineOut;
    case AutoEaseType::SineInOut: return SineInOut;
    case AutoEaseType::ElasticIn: return ElasticIn;
    case AutoEaseType::ElasticOut: return ElasticOut;
    case AutoEaseType::ElasticInOut: return ElasticInOut;
    // Linear has no case of its own and also ends here.
    default: return Linear;
    }
}
