// The encoding of every level-data file: UTF-8 JSON, gzip, Base64, then the text cipher under the level key.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// Raised for a level-data file that does not decode: bad cipher text, bad Base64, bad gzip, too big.
class LevelDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelCodec {
public:
    /// Plain text larger than this is refused while it is inflated (a small file can unpack to gigabytes).
    static constexpr size_t MaxPlainSize = 4u << 20;

    /// The stored form of `json` under `key`.
    static std::string Encode(std::string_view json, std::string_view key);
    /// The JSON text of a stored file; throws LevelDecodeError.
    static std::string Decode(std::string_view stored, std::string_view key);

    /// The cipher step alone: the Base64 text inside the cipher text.
    static std::string Decrypt(std::string_view stored, std::string_view key);
    /// Base64 text of gzip data to the plain text.
    static std::string UnGzip(std::string_view base64);

    static std::string Gzip(std::string_view bytes);
    static std::string Gunzip(std::string_view gzip, size_t maxSize = MaxPlainSize);
    /// The level key of the settings ("Keys/Level").
    static std::string Key();
};
