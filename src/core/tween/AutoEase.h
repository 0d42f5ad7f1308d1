// AutoEase: the easing curves of the Auto tweens, one function from progress to value per curve.
#pragma once
#include <functional>

#include "core/tween/AutoEaseType.h"

/// Maps the linear progress 0..1 of a tween to the value used for interpolation (about 0 at the
/// start, about 1 at the end; the back and elastic curves overshoot in between).
using Easer = std::function<float(float)>;

class AutoEase {
public:
    static const Easer Linear;
    static const Easer QuadIn;
    static const Easer QuadOut;
    static const Easer QuadInOut;
    static const Easer CubeIn;
    static const Easer CubeOut;
    static const Easer CubeInOut;
    static const Easer BackIn;
    static const Easer BackOut;
    static const Easer BackInOut;
    static const Easer ExpoIn;
    static const Easer ExpoOut;
    static const Easer ExpoInOut;
    static const Easer SineIn;
    static const Easer SineOut;
    static const Easer SineInOut;
    static const Easer ElasticIn;
    static const Easer ElasticOut;
    static const Easer ElasticInOut;

    /// The curve of `type`; any value outside 1..18 gives Linear.
    static const Easer& FromType(AutoEaseType type);
};
