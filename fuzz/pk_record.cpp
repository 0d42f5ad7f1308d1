// Fuzzes the recorded-game reader: a recording's JSON, or its whole stored form (cipher, Base64, gzip).
//
// Input: with the high bit of byte 0 set, the rest is the stored file, deciphered with the build
// settings' level key; else the rest is the decoded JSON.
// Checked: a recording either reads or throws; what reads is within bounds (operation count, times,
// payloads) and its own JSON reads back the same queue.
#include <stdexcept>

#include "FuzzSupport.h"
#include "levels/LevelCodec.h"
#include "versus/OfflinePKRecordReader.h"

using FuzzSupport::Fail;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string key = LevelCodec::Key();
    if (size < 1) return 0;
    std::string text(FuzzSupport::Text(data + 1, size - 1));
    constexpr float duration = 120;
    constexpr int64_t cap = 120 * 1000 * OfflinePKRecordReader::MaxTimeFactor;
    PKOperateQueue queue;
    try {
        if (data[0] & 0x80) text = LevelCodec::Decode(text, key);
        queue = OfflinePKRecordReader::ParseRecord(nlohmann::json::parse(text), duration);
    } catch (const std::exception&) {
        return 0; // the reader logs it and answers the empty queue
    }
    if (queue.operateQueues.size() > OfflinePKRecordReader::MaxOperations) Fail("too many operations kept");
    if (queue.timeCost < 0 || queue.timeCost > cap) Fail("a time cost out of bounds was kept");
    for (const auto& op : queue.operateQueues) {
        if (op.timeTicks < 0 || op.timeTicks > cap) Fail("a tick out of bounds was kept");
        if (static_cast<int>(op.operate) < 0 || static_cast<int>(op.operate) > 4) Fail("an unknown kind was kept");
        if (!OfflinePKRecordReader::CheckPayload(op.operate, op.toyId).empty()) Fail("a bad payload was kept: " + op.toyId);
    }
    std::string written = nlohmann::ordered_json(queue).dump();
    try {
        if (OfflinePKRecordReader::ParseRecord(nlohmann::json::parse(written), duration) != queue)
            Fail("a recording does not read back the same: " + written);
    } catch (const std::exception& e) {
        Fail(std::string("a recording's own JSON does not read back: ") + e.what() + "\n" + written);
    }
    return 0;
}
