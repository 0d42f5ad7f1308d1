/*
 * Turns text into Base64 cipher text and back, and computes MD5 digests. Encrypting pads the text
 * to whole blocks, enciphers it with GnuTLS and encodes the result through OpenSSL's EVP
 * functions; decrypting runs the same steps backwards, checking the input at each stage. Cipher
 * and Base64 failures surface as CipherError, while the file digest reports failure as an empty
 * string.
 */
#include "core/storage/SecurityUtil.h"

#include <fstream>
#include <memory>
#include <type_traits>

#include <gnutls/crypto.h>
#include <gnutls/gnutls.h>
#include <openssl/evp.h>

namespace {

// The key's length alone selects the AES variant, so a 32-character key means AES-256. Decrypt
// also calls this just for its exception.
gnutls_cipher_algorithm_t CipherFor(std::string_view key) {
    switch (key.size()) {
    case 16: return GNUTLS_CIPHER_AES_128_CBC;
    case 24: return GNUTLS_CIPHER_AES_192_CBC;
    case 32: return GNUTLS_CIPHER_AES_256_CBC;
    default:
        throw CipherError("Specified key is not a valid size for this algorithm (" + std::to_string(key.size()) +
                          " characters; 16, 24 or 32 expected)");
    }
}

// The AES block size in bytes, which is also the length of the initialisation vector and the unit
// of padding.
constexpr size_t kBlock = 16;

using Cipher = std::unique_ptr<std::remove_pointer_t<gnutls_cipher_hd_t>, decltype(&gnutls_cipher_deinit)>;

/// The cipher of the key (16, 24 or 32 ASCII characters) at the fixed initialisation vector.
Cipher Open(std::string_view key) {
    // Both key checks run before a handle exists, so their exceptions have nothing to release.
    gnutls_cipher_algorithm_t cipher = CipherFor(key);
    for (char c : key)
        if (static_cast<unsigned char>(c) > 0x7f) throw CipherError("The key must be ASCII text");
    // The casts are there because gnutls_datum_t holds non-const pointers; the key is not copied
    // into it.
    gnutls_datum_t k{reinterpret_cast<unsigned char*>(const_cast<char*>(key.data())), static_cast<unsigned>(key.size())};
    gnutls_datum_t iv{reinterpret_cast<unsigned char*>(const_cast<char*>(SecurityUtil::ivString)),
                      static_cast<unsigned>(kBlock)};
    gnutls_cipher_hd_t handle = nullptr;
    if (gnutls_cipher_init(&handle, cipher, &k, &iv) < 0) throw CipherError("Cipher initialisation failed");
    // From here the unique_ptr owns the handle and releases it on every way out, exceptions
    // included.
    return Cipher(handle, gnutls_cipher_deinit);
}

/// The text's bytes with PKCS7 padding, enciphered.
std::vector<uint8_t> Encipher(std::string_view key, std::string_view text) {
    Cipher cipher = Open(key);
    // Between 1 and 16, never 0: 5 bytes of text gain 11 bytes of value 11, while 16 bytes, or
    // none, gain a full block of 16s. Decipher relies on there being padding to remove.
    size_t pad = kBlock - text.size() % kBlock;
    std::vector<uint8_t> out(text.begin(), text.end());
    out.resize(text.size() + pad, static_cast<uint8_t>(pad));
    if (gnutls_cipher_encrypt(cipher.get(), out.data(), out.size()) < 0) throw CipherError("Cipher update failed");
    return out;
}

/// Deciphers whole blocks (a non-empty multiple of the block size) in place and removes their
/// PKCS7 padding.
void Decipher(std::string_view key, std::string& bytes) {
    Cipher cipher = Open(key);
    const size_t size = bytes.size();
    auto* o = reinterpret_cast<uint8_t*>(bytes.data());
    if (gnutls_cipher_decrypt(cipher.get(), o, size) < 0) throw CipherError("Cipher update failed");
    // The last byte tells the padding's length, so a 3 requires the last three bytes all to be 3.
    // The input holds at least one block, so the loop cannot run past its start. A wrong key
    // usually shows up here.
    size_t pad = o[size - 1];
    bool ok = pad >= 1 && pad <= kBlock;
    for (size_t i = 1; ok && i <= pad; ++i) ok = o[size - i] == pad;
    if (!ok) throw CipherError("Padding is invalid and cannot be removed");
    bytes.resize(size - pad);
}

/// Whether `c` is one of the 64 Base64 digits (branch-free, so that a loop over a text vectorises).
inline bool IsDigit64(unsigned char c) {
    // Each subtraction wraps in unsigned char, so one comparison tests both ends of a range: '@' -
    // 'A' becomes 255, which is not below 26.
    return (static_cast<unsigned char>(c - 'A') < 26) | (static_cast<unsigned char>(c - 'a') < 26) |
           (static_cast<unsigned char>(c - '0') < 10) | (c == '+') | (c == '/');
}

/// Standard Base64: digits, then at most two '=' at the very end.
bool IsBase64(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    size_t body = text.size();
    if (body > 0 && text[body - 1] == '=') --body;
    // A second '=' is dropped only if the first one was. Any further '=' stays in the body and
    // fails the digit test, so "QQ==" passes and "Q===" does not.
    if (body > 0 && body + 1 == text.size() && text[body - 1] == '=') --body;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    unsigned char ok = 1;
    for (size_t i = 0; i < body; ++i) ok &= static_cast<unsigned char>(IsDigit64(p[i]));
    return ok != 0;
}

/// Decodes checked Base64 into `out` (resized to the bytes).
template <class Out>
void DecodeInto(std::string_view text, Out& out) {
    // EVP_DecodeBlock tolerates surrounding whitespace, so the strict check has to come first.
    if (!IsBase64(text)) throw CipherError("The input is not a valid Base-64 string");
    out.resize(text.size() / 4 * 3);
    // The padding count below calls text.back(), which needs a non-empty text.
    if (text.empty()) return;
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) throw CipherError("The input is not a valid Base-64 string");
    // EVP_DecodeBlock counts '=' as zero bits and returns full groups of three. "QQ==" yields 3,
    // less 2 for the padding, leaving 1 byte.
    size_t pad = 0;
    if (text.back() == '=') ++pad;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
}

} // namespace

std::string SecurityUtil::Base64Encode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return {};
    // Each started group of 3 bytes takes 4 characters, so 4 bytes need 8. EVP_EncodeBlock also
    // writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string SecurityUtil::Base64Encode(std::string_view bytes) {
    return Base64Encode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> SecurityUtil::Base64Decode(std::string_view text) {
    std::vector<uint8_t> out;
    DecodeInto(text, out);
    return out;
}

std::string SecurityUtil::Encrypt(std::string_view text, std::string_view key) {
    return Base64Encode(Encipher(key, text));
}

std::string SecurityUtil::Decrypt(std::string_view text, std::string_view key) {
    // Called only for its exception, so a key of the wrong length is reported before any fault in
    // the text.
    CipherFor(key);
    std::string out;
    DecodeInto(text, out);
    // Decipher needs at least one whole block, since it reads the last byte.
    if (out.empty() || out.size() % kBlock != 0) throw CipherError("The input data is not a complete block");
    Decipher(key, out);
    if (out.size() >= 3 && static_cast<unsigned char>(out[0]) == 0xEF && static_cast<unsigned char>(out[1]) == 0xBB &&
        static_cast<unsigned char>(out[2]) == 0xBF)
        out.erase(0, 3);
    return out;
}

namespace {
std::string Hex(const unsigned char* d, unsigned n) {
    static const char* hex = "0123456789abcdef";
    std::string s;
    s.reserve(n * 2);
    for (unsigned i = 0; i < n; ++i) {
        // High half first, so the byte 0x3a gives "3a".
        s += hex[d[i] >> 4];
        s += hex[d[i] & 15];
    }
    return s;
}
} // namespace

std::string SecurityUtil::CalcMD5(std::string_view text) {
    unsigned char digest[16];
    if (gnutls_hash_fast(GNUTLS_DIG_MD5, text.data(), text.size(), digest) < 0)
        throw std::runtime_error("MD5 is not available");
    return Hex(digest, sizeof digest);
}

namespace Orvane::Utils {

// An empty file is not a failure: it gives the MD5 of zero bytes rather than "".
std::string YarvUtils::GetMD5HashFromFile(const std::string& path) {
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "";
        gnutls_hash_hd_t handle = nullptr;
        if (gnutls_hash_init(&handle, GNUTLS_DIG_MD5) < 0) return "";
        unsigned char digest[16];
        char buf[65536];
        bool ok = true;
        while (in && ok) {
            in.read(buf, sizeof buf);
            // The last, short read sets the stream's fail state yet still delivers bytes, so
            // gcount decides what is hashed. A file of 100000 bytes arrives as 65536 and then
            // 34464.
            if (in.gcount() > 0) ok = gnutls_hash(handle, buf, static_cast<size_t>(in.gcount())) >= 0;
        }
        // This call both writes the digest and frees the handle, so it runs even after a failed
        // update.
        gnutls_hash_deinit(handle, digest);
        // Reaching the end sets eof and fail but not bad, which marks a real read error.
        if (!ok || in.bad()) return "";
        return Hex(digest, sizeof digest);
    } catch (...) {
        return "";
    }
}

} // namespace Orvane::Utils
