/*
 * Checks the AES-CBC text cipher, its Base-64 coding and the MD5 helpers. Cipher text is checked
 * for its size, by deciphering it again, and against the openssl command line, which serves as an
 * independent implementation in both directions. Keys and the IV are used as raw bytes, and the
 * key's length selects the AES size. Bad keys, text, blocks and padding must end in a CipherError
 * and not in damaged output. The tests that run openssl need it on the path.
 */
#include <array>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/storage/SecurityUtil.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace {

const std::string k16 = "0123456789abcdef";
const std::string k32 = "0123456789abcdef0123456789ABCDEF";

TEST(SecurityUtil, CipherTextSizesFollowTheBlocks) {
    struct Case { std::string text; size_t base64Length; };
    // Padding always adds 1 to 16 bytes. Texts of 0 and 15 bytes fill one block, which is 24
    // Base-64 characters; a text of 16 bytes needs a second block, and 32 bytes make 44
    // characters.
    for (const Case& c : {Case{"", 24}, Case{"0123456789abcde", 24}, Case{"0123456789abcdef", 44}}) {
        std::string enc = SecurityUtil::Encrypt(c.text, k16);
        EXPECT_EQ(enc.size(), c.base64Length) << "text of " << c.text.size() << " bytes";
        EXPECT_EQ(SecurityUtil::Decrypt(enc, k16), c.text);
    }
}

TEST(SecurityUtil, RoundTripsUtf8AndIsDeterministic) {
    std::string text = "Zoë 玩具 ✓ {\"a\":1}";
    for (const std::string& key : {k16, std::string(24, 'k'), k32}) {
        std::string a = SecurityUtil::Encrypt(text, key);
        // The IV is fixed, so equal text and key give equal cipher text. The network tests rely on
        // this when they compute the expected request body.
        EXPECT_EQ(a, SecurityUtil::Encrypt(text, key));
        EXPECT_EQ(SecurityUtil::Decrypt(a, key), text);
    }
    EXPECT_NE(SecurityUtil::Encrypt(text, k16), SecurityUtil::Encrypt(text, k32));
}

TEST(SecurityUtil, MatchesOpenSslCommandLine) {
    // The same bytes as `openssl enc` with the key and IV in hex; the key's length picks the AES size.
    struct Case { std::string key; const char* cipher; };
    for (const Case& c : {Case{k16, "aes-128-cbc"}, Case{std::string(24, 'k'), "aes-192-cbc"}, Case{k32, "aes-256-cbc"}}) {
        SCOPED_TRACE(c.cipher);
        std::string enc = SecurityUtil::Encrypt("hello", c.key);
        // The key and IV are passed in hex because -K and -iv expect it, and -A reads the Base-64
        // as one line. Error output is dropped, so a failing command shows up as output other than
        // "hello".
        std::string cmd = "printf '%s' '" + enc + "' | openssl enc -d -" + c.cipher + " -base64 -A -K " + TestSupport::Hex(c.key) +
                          " -iv " + TestSupport::Hex(SecurityUtil::ivString) + " 2>/dev/null";
        EXPECT_EQ(TestSupport::RunCommand(cmd).output, "hello");
    }
}

TEST(SecurityUtil, PaddingIsCheckedWhole) {
    // Last blocks enciphered without padding by `openssl enc -nopad`: only a PKCS7 tail 1..16 of
    // equal bytes comes off.
    struct Case { std::string block; bool valid; std::string plain; };
    const std::string body = "0123456789abcdef";
    // The process id keeps test processes that run at the same time from writing to the same file.
    const auto file = std::filesystem::temp_directory_path() / ("tessaly-padding-" + std::to_string(::getpid()));
    // The last byte gives the number of padding bytes, and each of them must hold that number.
    // 0x10 takes off a whole block; 0 and 0x11 are out of range. In 03 04 04 04 the last byte asks
    // for four equal bytes and finds three. The final case ends in 0x0f, so it needs fifteen bytes
    // of 0x0f, but the ones before are 0x10. The block ending in zero is built from a std::string,
    // as a plain literal would stop at the zero.
    for (const Case& c : {Case{body + std::string(16, '\x10'), true, body}, Case{"abcdefghijklmno\x01", true, "abcdefghijklmno"},
                          Case{"abcdefghijkl\x04\x04\x04\x04", true, "abcdefghijkl"}, Case{std::string("abcdefghijklmno") + '\0', false, ""},
                          Case{"abcdefghijklmno\x11", false, ""}, Case{"abcdefghijkl\x03\x04\x04\x04", false, ""},
                          Case{body + std::string(15, '\x10') + "\x0f", false, ""}}) {
        SCOPED_TRACE(TestSupport::Hex(c.block));
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before openssl reads them.
        std::ofstream(file, std::ios::binary) << c.block;
        std::string cmd = "openssl enc -aes-128-cbc -nopad -base64 -A -in '" + file.string() + "' -K " + TestSupport::Hex(k16) +
                          " -iv " + TestSupport::Hex(SecurityUtil::ivString) + " 2>/dev/null";
        std::string enc = TestSupport::RunCommand(cmd).output;
        // Needed because Decrypt also throws CipherError for empty text. Without this check the
        // invalid cases would pass if openssl did not run.
        ASSERT_FALSE(enc.empty());
        if (c.valid)
            EXPECT_EQ(SecurityUtil::Decrypt(enc, k16), c.plain);
        else
            EXPECT_THROW(SecurityUtil::Decrypt(enc, k16), CipherError);
    }
    std::filesystem::remove(file);
}

TEST(SecurityUtil, BuildKeysHaveTheCipherLengthsTheirUsersExpect) {
    // Drops settings left by earlier tests, so the keys read below are those of the build.
    Engine::Settings::Reset();
    Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    struct Case { const char* setting; size_t length; };
    for (const Case& c : {Case{"Keys/Storage", 16}, Case{"Keys/Network", 32}, Case{"Keys/Table", 32}, Case{"Keys/Level", 32}}) {
        SCOPED_TRACE(c.setting);
        std::string key = Engine::Settings::Text(c.setting);
        // 16 bytes select AES-128 and 32 bytes AES-256. The round trip below shows that the cipher
        // accepts the key.
        EXPECT_EQ(key.size(), c.length);
        EXPECT_EQ(SecurityUtil::Decrypt(SecurityUtil::Encrypt("{}", key), key), "{}");
    }
    Engine::Settings::Reset();
}

TEST(SecurityUtil, RefusesBadKeysAndBadCipherText) {
    // AES takes keys of 16, 24 or 32 bytes, so 20 is refused and neither padded nor cut.
    EXPECT_THROW(SecurityUtil::Encrypt("x", std::string(20, 'k')), CipherError);
    EXPECT_THROW(SecurityUtil::Decrypt("not base64!", k16), CipherError);
    // This is valid Base-64, but it decodes to 5 bytes, which is not a whole number of 16-byte
    // blocks.
    EXPECT_THROW(SecurityUtil::Decrypt(SecurityUtil::Base64Encode(std::string("short")), k16), CipherError);
    // Even an empty text enciphers to one block, so no cipher text at all cannot be a valid
    // message.
    EXPECT_THROW(SecurityUtil::Decrypt("", k16), CipherError);
    std::string enc = SecurityUtil::Encrypt("secret record", k16);
    // A wrong key mostly breaks the padding, but by chance the last bytes can look like a valid
    // tail, and then other text comes out. Both outcomes count as a refusal, so the block throws
    // by itself in the second case.
    EXPECT_ANY_THROW({
        std::string plain = SecurityUtil::Decrypt(enc, "fedcba9876543210");
        if (plain != "secret record") throw CipherError("wrong key gave other text");
    });
}

TEST(SecurityUtil, Base64TakesTheStandardAlphabetWithPaddingOnlyAtTheEnd) {
    struct Case {
        const char* text;
        const char* bytes; // null: refused
    };
    // Four digits carry three bytes; one pad leaves two bytes and two pads leave one. "+/+/" uses
    // the digits 62 and 63, whose bits join to fb ff bf.
    const Case cases[] = {
        {"", ""},
        {"QUJD", "ABC"},
        {"QUI=", "AB"},
        {"QQ==", "A"},
        {"+/+/", "\xfb\xff\xbf"},
        {"QQ=A", nullptr},         // padding before a digit
        {"Q===", nullptr},         // three pads
        {"=QUJ", nullptr},         // padding first
        {"QUJDQ", nullptr},        // not a multiple of four
        {"QUJ D", nullptr},        // blank inside
        {"QUJ\n", nullptr},        // line break
        {"QUJ-", nullptr},         // URL alphabet
        {"QU\x80J", nullptr},      // byte above ASCII
        {"QUJDQUJDQUJDQUJDQUJDQUJDQUJDQUJDQUJDQUJDQUJDQUJDQU.D", nullptr}, // far into a long text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.bytes) {
            EXPECT_THROW(SecurityUtil::Base64Decode(c.text), CipherError);
            continue;
        }
        auto bytes = SecurityUtil::Base64Decode(c.text);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
    }
}

TEST(SecurityUtil, DropsALeadingByteOrderMark) {
    // The three bytes of the UTF-8 mark are enciphered as part of the text, and it is Decrypt that
    // removes them.
    std::string enc = SecurityUtil::Encrypt("\xEF\xBB\xBFtext", k16);
    EXPECT_EQ(SecurityUtil::Decrypt(enc, k16), "text");
}

TEST(SecurityUtil, Md5DigestsAreLowerCaseHex) {
    EXPECT_EQ(SecurityUtil::CalcMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SecurityUtil::CalcMD5("12"), "c20ad4d76fe97759aa27a0c99bff6710");
    auto dir = TestSupport::MakeTempDir("md5");
    std::ofstream(dir / "f.bin") << "12";
    // The file holds the two characters without a line break, so its digest equals that of the
    // string above.
    EXPECT_EQ(Orvane::Utils::YarvUtils::GetMD5HashFromFile((dir / "f.bin").string()), "c20ad4d76fe97759aa27a0c99bff6710");
    // A file that cannot be read gives an empty string and no exception, so a caller has to check
    // for that.
    EXPECT_EQ(Orvane::Utils::YarvUtils::GetMD5HashFromFile((dir / "missing").string()), "");
    std::filesystem::remove_all(dir);
}

} // namespace
