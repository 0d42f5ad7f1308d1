// RandomHelper: seeds from OpenSSL's random source; the weighted ordering on a seeded generator.
#include "core/util/RandomHelper.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <stdexcept>

#include <gnutls/crypto.h>
#include <gnutls/gnutls.h>

// Produces weighted orderings of list indices that a given seed reproduces, and takes a seed from
// the system's random source only when the caller passes -1. The overload with an optional list
// passes absence through and leaves all other work to the vector overload.
int RandomHelper::GetRandomSeed() {
    unsigned char bytes[4];
    if (gnutls_rnd(GNUTLS_RND_RANDOM, bytes, sizeof bytes) < 0) throw std::runtime_error("RandomHelper: no cryptographic random bytes");
    // Each byte is widened before its shift, so a high fourth byte cannot overflow a signed int.
    uint32_t v = uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[3]} << 24);
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

std::vector<int> RandomHelper::GetRandomList(const std::vector<int>& list, int count, int seed) {
    if (count <= 0) return {};
    int64_t total = 0;
    for (int w : list)
        if (w > 0) total += w;
    if (seed == -1) seed = GetRandomSeed();
    std::mt19937 generator(static_cast<uint32_t>(seed));
    std::vector<std::pair<int64_t, int>> scored;
    scored.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        int64_t score = 0;
        // The draw runs only for a positive weight, so total is at least 1 and the range is valid.
        // Weights {3, 0, 1} give total 4: index 0 scores 4 to 7, index 2 scores 2 to 5, index 1
        // stays at 0.
        if (list[i] > 0) score = list[i] + std::uniform_int_distribution<int64_t>(0, total - 1)(generator) + 1;
        scored.emplace_back(score, static_cast<int>(i));
    }
    // Equal scores keep their list order, so zero weights come last in index order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> out;
    size_t n = std::min(scored.size(), static_cast<size_t>(count));
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(scored[i].second);
    return out;
}

std::optional<std::vector<int>> RandomHelper::GetRandomList(const std::optional<std::vector<int>>& list, int count,
                                                            int seed) {
    if (!list) return std::nullopt;
    return GetRandomList(*list, count, seed);
}
