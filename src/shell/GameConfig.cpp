// GameConfig: the values copied at their first read.
#include "shell/GameConfig.h"

#include <optional>

#include "engine/Singleton.h"

namespace {
// Values copied at their first read; dropped with the other singletons so that a fresh world copies again.
struct FirstUse : Engine::Singleton<FirstUse> {
    std::optional<int> mainBlockStartLevel;
    std::optional<int> lifeMax;
};
} // namespace

int GameConfig::CrossPromotion::MainBlockStartLevel() {
    auto& cached = FirstUse::Instance().mainBlockStartLevel;
    if (!cached) cached = Ad::Banner::Level();
    return *cached;
}

int GameConfig::GoldenPass::LifeMax() {
    auto& cached = FirstUse::Instance().lifeMax;
    if (!cached) cached = (2 * EnergyMax() + 2) / 3 + 4;
    return *cached;
}
