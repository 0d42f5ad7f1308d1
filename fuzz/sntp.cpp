// Fuzzes the SNTP reply check and what the client does with an accepted time.
//
// Checked: any datagram is refused or gives a time after 1970 that prints as a date.
#include <cstring>

#include "FuzzSupport.h"
#include "core/time/DateTime.h"
#include "core/time/NetworkTime.h"

using FuzzSupport::Fail;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const uint8_t nonce[8] = {0x9e, 0x37, 0x79, 0xb9, 0x7f, 0x4a, 0x7c, 0x15};
    NetworkTime::Reply reply = NetworkTime::ReadReply(data, size, nonce);
    if (!reply.error.empty()) return 0;
    if (reply.unixMs < 0) Fail("an accepted time before 1970");
    // As the client logs it on the main thread.
    auto local = Orvane::DateTime::FromUnixTimeMilliseconds(reply.unixMs).ToLocalTime();
    if (local.ToString("yyyy-MM-dd HH:mm:ss.fff").empty()) Fail("an accepted time prints as nothing");
    return 0;
}
