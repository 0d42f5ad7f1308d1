// Random: a small seeded generator whose sequence is fixed by its seed on every device and run.
#pragma once
#include <cmath>
#include <utility>
#include <vector>

namespace Orvane {

class Random {
public:
    explicit Random(int seed) : Seed(static_cast<double>(seed)) {}

    /// The next value in [0, 1): Seed := (Seed × 9301 + 49297) mod 233280 (remainder of truncating
    /// division), value |Seed| / 233280.
    double rnd() {
        Seed = std::fmod(Seed * 9301.0 + 49297.0, 233280.0);
        return std::fabs(Seed) / 233280.0;
    }
    /// A value from `lower` to `upper`, both included.
    int Range(int lower, int upper) {
        double span = static_cast<double>(upper) - static_cast<double>(lower) + 1.0;
        return lower + static_cast<int>(std::floor(rnd() * span));
    }
    /// Shuffles in place (forward Fisher-Yates); the same seed always gives the same order.
    template <class T>
    std::vector<T>& Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) {
            int j = Range(i, n - 1);
            using std::swap;
            swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(i)]);
        }
        return list;
    }

    /// The generator's state.
    double Seed;
};

} // namespace Orvane
