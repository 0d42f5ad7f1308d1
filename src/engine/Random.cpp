// Random: the shared generator behind the engine's ranges.
#include "engine/Random.h"

#include <random>

#include "engine/Singleton.h"

namespace Engine {
namespace {
// Seeded from the system until InitState; a reset world draws a fresh seed.
struct Generator : Singleton<Generator> {
    std::mt19937 engine{std::random_device{}()};
};
} // namespace

void Random::InitState(int seed) { Generator::Instance().engine.seed(static_cast<std::mt19937::result_type>(seed)); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator::Instance().engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    auto& e = Generator::Instance().engine;
    // Inclusive of both ends: a draw on the closed unit interval.
    double u = static_cast<double>(e() - e.min()) / static_cast<double>(e.max() - e.min());
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

float Random::value() { return Range(0.0f, 1.0f); }

} // namespace Engine
