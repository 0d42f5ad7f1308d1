// Fuzzes the level reader: a level file's JSON, or the whole stored form (cipher, Base64, gzip).
//
// Input: with the high bit of byte 0 set, the rest is the stored file, deciphered with the build
// settings' level key; else the rest is the decoded JSON.
// Checked: a file either gives a level within bounds or throws; a level that reads writes JSON
// that reads back the same level, and its stored form decodes back to that JSON.
#include <stdexcept>

#include "FuzzSupport.h"
#include "data/records/LevelData.h"
#include "levels/LevelCodec.h"

using FuzzSupport::Fail;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string key = LevelCodec::Key();
    if (size < 1) return 0;
    std::string text(FuzzSupport::Text(data + 1, size - 1));
    LevelData level;
    try {
        if (data[0] & 0x80) text = LevelCodec::Decode(text, key);
        level = nlohmann::json::parse(text).get<LevelData>();
        if (!level.CheckBounds().empty()) return 0;
    } catch (const std::exception&) {
        return 0; // the reader logs it and tries the next copy
    }
    std::string written = nlohmann::json(level).dump();
    try {
        if (nlohmann::json::parse(LevelCodec::Decode(LevelCodec::Encode(written, key), key)).get<LevelData>() != level)
            Fail("a level does not read back the same: " + written);
    } catch (const std::exception& e) {
        Fail(std::string("a level's own JSON does not read back: ") + e.what() + "\n" + written);
    }
    return 0;
}
