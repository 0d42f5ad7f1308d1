// Fuzzes "levelConfig.txt": the number of designed levels of each group, as the reader reads it.
#include <stdexcept>

#include "FuzzSupport.h"
#include "levels/LevelReader.h"

using FuzzSupport::Fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelConfig config;
    try {
        config = nlohmann::json::parse(FuzzSupport::Text(data, size)).get<LevelConfig>();
    } catch (const std::exception&) {
        return 0;
    }
    nlohmann::json written = config;
    if (written.get<LevelConfig>().MaxLevelDic != config.MaxLevelDic) Fail("the level counts do not read back");
    return 0;
}
