// gzip through zlib and the cipher through SecurityUtil; every failure becomes one LevelDecodeError.
#include "levels/LevelCodec.h"

#include <zlib.h>

#include <vector>

#include "core/storage/SecurityUtil.h"
#include "shell/AppConfig.h"

// Compresses in a single deflate call, which works because the output buffer is sized for the
// worst case beforehand.
std::string LevelCodec::Gzip(std::string_view bytes) {
    z_stream zs{};
    // Window bits of 15 plus 16 tell zlib to write a gzip header and trailer instead of its own.
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw LevelDecodeError("gzip: cannot start the compressor");
    std::string out;
    out.resize(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    // The buffer is cut to the bytes written while `zs` still holds the count.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw LevelDecodeError("gzip: compression failed");
    return out;
}

// Inflates in 16 KB pieces and checks the limit after each one, so `out` never exceeds `maxSize`
// by more than one piece.
std::string LevelCodec::Gunzip(std::string_view gzip, size_t maxSize) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) throw LevelDecodeError("gzip: cannot start the decompressor");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    zs.avail_in = static_cast<uInt>(gzip.size());
    std::string out;
    char buffer[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        // Input that ends early leaves inflate unable to progress, which it reports as
        // Z_BUF_ERROR; this is also what ends the loop for cut-off data.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw LevelDecodeError(rc == Z_BUF_ERROR ? "gzip: the data is cut short" : "gzip: the data is damaged");
        }
        out.append(buffer, sizeof buffer - zs.avail_out);
        if (out.size() > maxSize) {
            inflateEnd(&zs);
            throw LevelDecodeError("gzip: the content is larger than " + std::to_string(maxSize) + " bytes");
        }
    }
    // Read before the stream is closed. A second gzip member appended to the first counts as
    // trailing data too.
    bool trailing = zs.avail_in != 0;
    inflateEnd(&zs);
    if (trailing) throw LevelDecodeError("gzip: data after the end of the stream");
    return out;
}

// Decode undoes these steps in reverse, so a change of order here has to be mirrored there.
std::string LevelCodec::Encode(std::string_view json, std::string_view key) {
    return SecurityUtil::Encrypt(SecurityUtil::Base64Encode(Gzip(json)), key);
}

std::string LevelCodec::Decrypt(std::string_view stored, std::string_view key) {
    try {
        return SecurityUtil::Decrypt(stored, key);
    } catch (const CipherError& e) {
        // Translated because LevelReader::ReadLevelString moves on to the next copy only for a
        // LevelDecodeError.
        throw LevelDecodeError(std::string("cipher: ") + e.what());
    }
}

std::string LevelCodec::UnGzip(std::string_view base64) {
    std::vector<uint8_t> bytes;
    try {
        bytes = SecurityUtil::Base64Decode(base64);
    } catch (const CipherError& e) {
        throw LevelDecodeError(std::string("Base64: ") + e.what());
    }
    return Gunzip(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string LevelCodec::Decode(std::string_view stored, std::string_view key) {
    if (stored.empty()) throw LevelDecodeError("the file is empty");
    return UnGzip(Decrypt(stored, key));
}

std::string LevelCodec::Key() { return AppConfig::Keys::Level(); }
