#include "engine/Singleton.h"

#include <cstdint>
#include <vector>

#include "engine/Debug.h"

namespace Engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> list;
    return list;
}

uint64_t g_created = 0;
} // namespace

void Singletons::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    ++g_created;
}

void Singletons::NoteCreated() { ++g_created; }

void Singletons::ResetAll() {
    auto& list = Resets();
    for (int round = 0; round < 8; ++round) {
        uint64_t before = g_created;
        // By index, with a copy of each function: a reset may register more and move the list.
        for (size_t i = list.size(); i-- > 0;) {
            auto reset = list[i];
            reset();
        }
        if (g_created == before) return;
    }
    Debug::LogError("Singletons.ResetAll: singletons still create each other after 8 rounds");
}

} // namespace Engine
