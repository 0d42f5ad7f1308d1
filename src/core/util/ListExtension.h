// ListExtension: shuffling, sampling and slicing of lists, with one shared clock-seeded generator.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class ListExtension {
public:
    /// The generator of all list extensions, seeded from the clock on first use. Main thread only.
    static std::mt19937& rnd();

    /// Shuffles in place: Fisher-Yates from the end, drawing from rnd().
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(rnd());
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    /// A new list of at most `elementsCount` elements of `list` in random order (each element gets a
    /// fresh random 128-bit key and the list is ordered by key); `list` is unchanged.
    template <class T>
    static std::vector<T> GetRandomElements(const std::vector<T>& list, int elementsCount) {
        std::vector<std::pair<Key, size_t>> keyed;
        keyed.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) keyed.emplace_back(RandomKey(), i);
        std::sort(keyed.begin(), keyed.end());
        std::vector<T> out;
        size_t n = std::min(keyed.size(), static_cast<size_t>(std::max(elementsCount, 0)));
        out.reserve(n);
        for (size_t i = 0; i < n; ++i) out.push_back(list[keyed[i].second]);
        return out;
    }

    /// The elements from index `from` to the end; throws std::out_of_range for an index outside.
    template <class T>
    static std::vector<T> Slice(const std::vector<T>& source, int from) {
        return Slice(source, from, static_cast<int>(source.size()));
    }
    /// The elements from index `from` up to, not including, `to`; throws std::out_of_range unless
    /// 0 ≤ from ≤ to ≤ the count.
    template <class T>
    static std::vector<T> Slice(const std::vector<T>& source, int from, int to) {
        if (from < 0 || to < from || static_cast<size_t>(to) > source.size())
            throw std::out_of_range("ListExtension.Slice: [" + std::to_string(from) + ", " + std::to_string(to) +
                                    ") outside a list of " + std::to_string(source.size()));
        return std::vector<T>(source.begin() + from, source.begin() + to);
    }

private:
    using Key = std::array<uint64_t, 2>;
    static Key RandomKey();
};
