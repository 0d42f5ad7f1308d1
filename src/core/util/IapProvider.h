// The store a build serves; its names also travel as text in requests and analytics.
#pragma once
#include <string_view>

enum class IapProvider { Apple = 0, GP = 1, Amazon = 2 };

/// "Apple", "GP" or "Amazon".
constexpr std::string_view ToString(IapProvider provider) {
    switch (provider) {
        case IapProvider::Apple: return "Apple";
        case IapProvider::GP: return "GP";
        case IapProvider::Amazon: return "Amazon";
    }
    return "Apple";
}
