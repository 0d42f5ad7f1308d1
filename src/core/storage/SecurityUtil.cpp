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

std::vector<uint8_t> Run(bool encrypt, std::string_view key, const uint8_t* data, size_t size) {
    const EVP_CIPHER* cipher = CipherFor(key);
    for (char c : key)
        if (static_cast<unsigned char>(c) > 0x7f) throw CipherError("The key must be ASCII text");
    CtxPtr ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) throw CipherError("Cipher context allocation failed");
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* iv = reinterpret_cast<const unsigned char*>(SecurityUtil::ivString);
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, iv, encrypt ? 1 : 0) != 1)
        throw CipherError("Cipher initialisation failed");
    std::vector<uint8_t> out(size + 32);
    int len1 = 0, len2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len1, data, static_cast<int>(size)) != 1)
        throw CipherError("Cipher update failed");
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len1, &len2) != 1)
        throw CipherError(encrypt ? "Cipher finalisation failed" : "Padding is invalid and cannot be removed");
    out.resize(static_cast<size_t>(len1 + len2));
    return out;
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
    if (text.size() % 4 != 0) throw CipherError("The input is not a valid Base-64 string");
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') ok = i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
        if (!ok) throw CipherError("The input is not a valid Base-64 string");
    }
    if (text.empty()) return {};
    std::vector<uint8_t> out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) throw CipherError("The input is not a valid Base-64 string");
    size_t pad = 0;
    if (text.back() == '=') ++pad;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::string SecurityUtil::Encrypt(std::string_view text, std::string_view key) {
    auto bytes = Run(true, key, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return Base64Encode(bytes);
}

std::string SecurityUtil::Decrypt(std::string_view text, std::string_view key) {
    CipherFor(key);
    auto cipherBytes = Base64Decode(text);
    if (cipherBytes.empty() || cipherBytes.size() % 16 != 0)
        throw CipherError("The input data is not a complete block");
    auto plain = Run(false, key, cipherBytes.data(), cipherBytes.size());
    std::string out(plain.begin(), plain.end());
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
