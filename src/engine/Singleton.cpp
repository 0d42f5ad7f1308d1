#include "engine/Singleton.h"

#include <vector>

namespace Engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void Singletons::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Singletons::ResetAll() {
    auto& list = Resets();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

} // namespace Engine
