// Fuzzes the loop file: the pools of levels replayed beyond the last designed one.
//
// Input: byte 0 chooses whether the pools are shuffled (and the seed); the rest is the decoded JSON.
// Checked: a file gives pools only with pool 0, every pool non-empty and every level in range.
#include "FuzzSupport.h"
#include "levels/LevelReader.h"
#include "levels/LoopLevels.h"

using FuzzSupport::Fail;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::optional<int> seed;
    if (data[0] & 0x80) seed = data[0] & 0x7f;
    std::string why;
    auto pools = LevelReader::ParseLoopLevels(std::string(FuzzSupport::Text(data + 1, size - 1)), &why, seed);
    if (!pools) {
        if (why.empty()) Fail("a refused loop file without a reason");
        return 0;
    }
    if (!pools->count(0)) Fail("pools without pool 0");
    if (pools->size() > LoopLevels::MaxPools) Fail("too many pools");
    for (const auto& [key, levels] : *pools) {
        if (key < 0 || levels.empty() || levels.size() > LoopLevels::MaxPoolSize) Fail("a pool out of bounds");
        for (int level : levels)
            if (level < 1) Fail("a pool with level " + std::to_string(level));
    }
    return 0;
}
