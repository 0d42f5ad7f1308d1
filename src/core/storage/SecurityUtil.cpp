#include "core/storage/SecurityUtil.h"

#include <fstream>
#include <memory>

#include <openssl/evp.h>

namespace {

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default:
        throw CipherError("Specified key is not a valid size for this algorithm (" + std::to_string(key.size()) +
                          " characters; 16, 24 or 32 expected)");
    }
}

using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// Runs the cipher over `size` bytes at `data` into `out` (resized to the result); `Out` is a byte vector
/// or a string.
template <class Out>
void Run(bool encrypt, std::string_view key, const uint8_t* data, size_t size, Out& out) {
    const EVP_CIPHER* cipher = CipherFor(key);
    for (char c : key)
        if (static_cast<unsigned char>(c) > 0x7f) throw CipherError("The key must be ASCII text");
    CtxPtr ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) throw CipherError("Cipher context allocation failed");
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* iv = reinterpret_cast<const unsigned char*>(SecurityUtil::ivString);
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, iv, encrypt ? 1 : 0) != 1)
        throw CipherError("Cipher initialisation failed");
    out.resize(size + 32);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int len1 = 0, len2 = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &len1, data, static_cast<int>(size)) != 1)
        throw CipherError("Cipher update failed");
    if (EVP_CipherFinal_ex(ctx.get(), o + len1, &len2) != 1)
        throw CipherError(encrypt ? "Cipher finalisation failed" : "Padding is invalid and cannot be removed");
    out.resize(static_cast<size_t>(len1 + len2));
}

/// Whether `c` is one of the 64 Base64 digits (branch-free, so that a loop over a text vectorises).
inline bool IsDigit64(unsigned char c) {
    return (static_cast<unsigned char>(c - 'A') < 26) | (static_cast<unsigned char>(c - 'a') < 26) |
           (static_cast<unsigned char>(c - '0') < 10) | (c == '+') | (c == '/');
}

/// Standard Base64: digits, then at most two '=' at the very end.
bool IsBase64(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    size_t body = text.size();
    if (body > 0 && text[body - 1] == '=') --body;
    if (body > 0 && body + 1 == text.size() && text[body - 1] == '=') --body;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    unsigned char ok = 1;
    for (size_t i = 0; i < body; ++i) ok &= static_cast<unsigned char>(IsDigit64(p[i]));
    return ok != 0;
}

/// Decodes checked Base64 into `out` (resized to the bytes).
template <class Out>
void DecodeInto(std::string_view text, Out& out) {
    if (!IsBase64(text)) throw CipherError("The input is not a valid Base-64 string");
    out.resize(text.size() / 4 * 3);
    if (text.empty()) return;
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) throw CipherError("The input is not a valid Base-64 string");
    size_t pad = 0;
    if (text.back() == '=') ++pad;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
}

} // namespace

std::string SecurityUtil::Base64Encode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return {};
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
    std::vector<uint8_t> bytes;
    Run(true, key, reinterpret_cast<const uint8_t*>(text.data()), text.size(), bytes);
    return Base64Encode(bytes);
}

std::string SecurityUtil::Decrypt(std::string_view text, std::string_view key) {
    CipherFor(key);
    std::string cipherBytes;
    DecodeInto(text, cipherBytes);
    if (cipherBytes.empty() || cipherBytes.size() % 16 != 0)
        throw CipherError("The input data is not a complete block");
    std::string out;
    Run(false, key, reinterpret_cast<const uint8_t*>(cipherBytes.data()), cipherBytes.size(), out);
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
        s += hex[d[i] >> 4];
        s += hex[d[i] & 15];
    }
    return s;
}
} // namespace

std::string SecurityUtil::CalcMD5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    EVP_Digest(text.data(), text.size(), digest, &n, EVP_md5(), nullptr);
    return Hex(digest, n);
}

namespace Orvane::Utils {

std::string YarvUtils::GetMD5HashFromFile(const std::string& path) {
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "";
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return "";
        char buf[65536];
        while (in) {
            in.read(buf, sizeof buf);
            if (in.gcount() > 0) EVP_DigestUpdate(ctx.get(), buf, static_cast<size_t>(in.gcount()));
        }
        if (in.bad()) return "";
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned n = 0;
        if (EVP_DigestFinal_ex(ctx.get(), digest, &n) != 1) return "";
        return Hex(digest, n);
    } catch (...) {
        return "";
    }
}

} // namespace Orvane::Utils
