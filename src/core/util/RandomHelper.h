// RandomHelper: cryptographic seeds and the weighted random ordering of choices.
#pragma once
#include <optional>
#include <vector>

class RandomHelper {
public:
    /// Four bytes of the system's cryptographic random source as a little-endian signed int.
    static int GetRandomSeed();

    /// `count` indices of `list` (weights), ordered by weighted chance: each index of positive weight
    /// scores weight + r + 1 with r uniform in [0, total weight), an index of weight 0 (or below)
    /// scores 0, highest score first. So an index of weight 0 never comes before one of positive
    /// weight. `seed` −1 draws a fresh cryptographic seed. A `count` beyond the list returns every
    /// index so ordered; a `count` ≤ 0 returns none; an absent list gives an absent result.
    static std::optional<std::vector<int>> GetRandomList(const std::optional<std::vector<int>>& list, int count,
                                                         int seed);
    static std::vector<int> GetRandomList(const std::vector<int>& list, int count, int seed);
};
