// The engine's shared random generator: integer ranges exclude the top, float ranges include it.
#pragma once

namespace Engine {

class Random {
public:
    /// Seeds the shared generator; the same seed gives the same sequence.
    static void InitState(int seed);
    /// A value from `minInclusive` to `maxExclusive` - 1; `minInclusive` when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A value from `minInclusive` to `maxInclusive`, both included.
    static float Range(float minInclusive, float maxInclusive);
    /// A value from 0 to 1, both included.
    static float value();
};

} // namespace Engine
