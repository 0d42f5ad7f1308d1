// The loop mapping: each loop position goes to the largest period that divides it, else to pool 0.
#include "levels/LoopLevelLogic.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "data/records/DataMng.h"
#include "shell/GameConfig.h"

namespace {

/// How many positions 1..n are multiples of at least one of `periods` (inclusion and exclusion, so a
/// level number in the millions costs no memory).
long long CountTaken(const std::vector<long long>& periods, long long n) {
    long long taken = 0;
    const size_t count = periods.size();
    for (unsigned long mask = 1; mask < (1ul << count); ++mask) {
        long long lcm = 1;
        int bits = 0;
        for (size_t i = 0; i < count && lcm <= n; ++i) {
            if (!(mask & (1ul << i))) continue;
            ++bits;
            lcm = lcm / std::gcd(lcm, periods[i]) * periods[i];
        }
        if (lcm > n) continue;
        taken += (bits % 2 ? 1 : -1) * (n / lcm);
    }
    return taken;
}

} // namespace

void LoopLevelLogic::Init() { InitData(); }

void LoopLevelLogic::InitData() { data = DataMng::Instance().LoopLevelData; }

bool LoopLevelLogic::checkLoopLevelUnlock() const {
    return DataMng::Instance().PlayerData->Level > GameConfig::LevelAdjustment::MaxLevel &&
           !GameConfig::LoopLevel::levelsPool.empty();
}

int LoopLevelLogic::getLevelIdInLoopLevel(int curLevel) {
    const auto& pools = GameConfig::LoopLevel::levelsPool;
    if (pools.empty()) return -1;
    if (!data) InitData();
    long long n = std::max<long long>(1, static_cast<long long>(curLevel) - GameConfig::LevelAdjustment::MaxLevel);
    data->loopIndex = static_cast<int>(n);

    std::vector<int> keys;
    for (const auto& [key, pool] : pools) keys.push_back(key);
    std::sort(keys.rbegin(), keys.rend());

    int poolKey = 0;
    long long index = 0;
    bool byPeriod = false;
    std::vector<long long> passed;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        long long k = keys[i];
        if (k > 0 && n % k == 0) {
            poolKey = keys[i];
            index = n / k;
            byPeriod = true;
            break;
        }
        if (k > 0) passed.push_back(k);
    }
    if (!byPeriod) index = n - CountTaken(passed, n);

    // The reader refuses files without pool 0 or with an empty pool; a map set by other means must
    // not read outside a pool either.
    auto it = pools.find(poolKey);
    if (it == pools.end() || it->second.empty())
        throw std::runtime_error("loop pool " + std::to_string(poolKey) + " is missing or empty");
    const auto& pool = it->second;
    return pool[static_cast<size_t>((index - 1) % static_cast<long long>(pool.size()))];
}

void LoopLevelLogic::addLoopIndex() {
    if (!data) InitData();
    data->addLoopIndex();
}
