// The text cipher (AES-CBC, PKCS7, fixed IV, Base64 text) and the MD5 digests.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Raised for a bad key, text that is not Base64 or a whole number of blocks, or a padding error.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SecurityUtil {
public:
    /// The initialisation vector of every message.
    static constexpr const char* ivString = "5830174926381057";

    /// The Base64 cipher text of `text` (UTF-8) under `key` (16, 24 or 32 characters).
    static std::string Encrypt(std::string_view text, std::string_view key);
    /// The plain text of a Base64 cipher text; a leading byte-order mark is dropped.
    static std::string Decrypt(std::string_view text, std::string_view key);
    /// 32 lower-case hexadecimal digits of the MD5 of the text's bytes.
    static std::string CalcMD5(std::string_view text);

    static std::string Base64Encode(const std::vector<uint8_t>& bytes);
    static std::string Base64Encode(std::string_view bytes);
    /// Throws CipherError on text that is not standard Base64.
    static std::vector<uint8_t> Base64Decode(std::string_view text);
};

namespace Orvane::Utils {

class YarvUtils {
public:
    /// The MD5 of a file's bytes in lower-case hexadecimal, or "" when it cannot be read.
    static std::string GetMD5HashFromFile(const std::string& path);
};

} // namespace Orvane::Utils
