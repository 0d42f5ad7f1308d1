// Fuzzes the deciphering of record files, table assets and server replies, and Base64.
//
// Checked: text either deciphers or fails with a CipherError; what is enciphered deciphers back.
#include <string>

#include "FuzzSupport.h"
#include "core/storage/SecurityUtil.h"
#include "engine/Settings.h"

using FuzzSupport::Fail;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string keys[] = {Engine::Settings::Text("Keys/Storage"), Engine::Settings::Text("Keys/Network"),
                                       Engine::Settings::Text("Keys/Table")};
    std::string_view text = FuzzSupport::Text(data, size);
    for (const auto& key : keys) {
        try {
            SecurityUtil::Decrypt(text, key);
        } catch (const CipherError&) {
        } catch (const std::exception& e) {
            Fail(std::string("deciphering failed without a CipherError: ") + e.what());
        }
    }
    try {
        std::vector<uint8_t> bytes = SecurityUtil::Base64Decode(text);
        if (SecurityUtil::Base64Decode(SecurityUtil::Base64Encode(bytes)) != bytes) Fail("Base64 does not read back");
    } catch (const CipherError&) {
    }
    // A leading byte-order mark is dropped on the way back, by design.
    if (text.substr(0, 3) != "\xEF\xBB\xBF") {
        std::string back = SecurityUtil::Decrypt(SecurityUtil::Encrypt(text, keys[0]), keys[0]);
        if (back != text) Fail("enciphered text does not decipher back");
    }
    return 0;
}
