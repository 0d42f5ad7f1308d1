// Fuzzes the downloaded level list ("fileList.json") and digest ("md5value").
//
// Input: byte 0 bit 7 set: the rest is stored (cipher, Base64, gzip under the level key) and is
// decoded first, as the staged list and "md5value" are; bit 6 set: the decoded text is a digest,
// else a list.
// Checked: a list is refused with a reason or gives only paths of the level layout (nothing that
// could leave the level folders) with 32-digit lower-case hexadecimal digests.
#include <stdexcept>

#include "FuzzSupport.h"
#include "levels/BundleManager.h"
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
    if (data[0] & 0x80) {
        try {
            text = LevelCodec::Decode(text, key);
        } catch (const LevelDecodeError&) {
            return 0;
        } catch (const std::exception& e) {
            Fail(std::string("a stored file failed without a LevelDecodeError: ") + e.what());
        }
    }
    // The digest is compared as it stands: nothing more to check.
    if (data[0] & 0x40) return 0;
    std::string why;
    auto entries = BundleManager::ParseFileList(text, &why);
    if (!entries) {
        if (why.empty()) Fail("a refused list without a reason");
        return 0;
    }
    if (entries->size() > BundleManager::MaxFiles) Fail("a list with too many files");
    for (const auto& [path, digest] : *entries) {
        if (!BundleManager::IsLevelDataPath(path) || path.find("..") != std::string::npos || path.front() == '/')
            Fail("a list names " + path);
        if (digest.size() != 32 || digest.find_first_not_of("0123456789abcdef") != std::string::npos)
            Fail("a list gives the digest " + digest);
    }
    return 0;
}
