// The floors' work done with the libraries alone: a C read of a file, OpenSSL's Base64, GnuTLS's AES-CBC,
// zlib's inflate, std::from_chars over a table's cells, and a C write, fsync and rename; no check
// beyond what the libraries report.
#pragma once
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <gnutls/crypto.h>
#include <gnutls/gnutls.h>
#include <openssl/evp.h>
#include <unistd.h>
#include <zlib.h>

namespace Bench::Library {

/// The whole file, read with open and read ("" when it cannot be read).
inline std::string ReadFile(const std::string& path) {
    std::string out;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

/// Base64 text to bytes, padding removed.
inline std::string Base64Decode(std::string_view text) {
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return {};
    size_t pad = (!text.empty() && text.back() == '=') + (text.size() > 1 && text[text.size() - 2] == '=');
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

/// AES-CBC (the key's length picks 128 or 256 bits) of Base64 text, deciphered.
inline std::string Decipher(std::string_view base64, std::string_view key, const char* iv) {
    std::string bytes = Base64Decode(base64);
    gnutls_datum_t k{reinterpret_cast<unsigned char*>(const_cast<char*>(key.data())), static_cast<unsigned>(key.size())};
    gnutls_datum_t v{reinterpret_cast<unsigned char*>(const_cast<char*>(iv)), 16};
    gnutls_cipher_hd_t handle = nullptr;
    if (bytes.empty() ||
        gnutls_cipher_init(&handle, key.size() == 32 ? GNUTLS_CIPHER_AES_256_CBC : GNUTLS_CIPHER_AES_128_CBC, &k, &v) < 0)
        return {};
    gnutls_cipher_decrypt(handle, bytes.data(), bytes.size());
    gnutls_cipher_deinit(handle);
    bytes.resize(bytes.size() - static_cast<unsigned char>(bytes.back())); // PKCS7 padding
    return bytes;
}

/// A gzip stream inflated.
inline std::string Gunzip(std::string_view gzip) {
    z_stream zs{};
    inflateInit2(&zs, 15 + 16);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    zs.avail_in = static_cast<uInt>(gzip.size());
    std::string out;
    char buffer[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - zs.avail_out);
    }
    inflateEnd(&zs);
    return out;
}

/// A stored level: Base64 of AES of Base64 of gzip of JSON, back to its JSON text.
inline std::string DecodeLevel(std::string_view stored, std::string_view key, const char* iv) {
    return Gunzip(Base64Decode(Decipher(stored, key, iv)));
}

/// A tab-separated table's values: every cell of every row after the header, a number or a list of
/// numbers separated by "|" converted with std::from_chars, any other cell kept as its text.
struct TableValues {
    std::vector<double> numbers;
    std::vector<std::string_view> texts;
    size_t rows = 0;
};

/// Splits `text` (which the texts view) into rows and cells and converts the cells.
inline TableValues ParseTable(std::string_view text) {
    TableValues out;
    out.numbers.reserve(text.size() / 3);
    const char* p = text.data();
    const char* const end = p + text.size();
    // The header row holds names only.
    while (p < end && *p != '\n') ++p;
    while (p < end) {
        ++p; // the line break before the row
        if (p >= end) break;
        ++out.rows;
        for (;;) {
            const char* cell = p;
            while (p < end && *p != '\t' && *p != '\n' && *p != '\r') ++p;
            const size_t before = out.numbers.size();
            const char* q = cell;
            while (q < p) {
                // Integers as integers; a fraction or an exponent is read again as a real.
                int64_t whole = 0;
                auto r = std::from_chars(q, p, whole);
                double value = static_cast<double>(whole);
                if (r.ec == std::errc() && r.ptr < p && (*r.ptr == '.' || *r.ptr == 'e' || *r.ptr == 'E'))
                    r = std::from_chars(q, p, value);
                if (r.ec != std::errc() || (r.ptr < p && *r.ptr != '|')) break;
                out.numbers.push_back(value);
                q = r.ptr < p ? r.ptr + 1 : p;
            }
            if (q != p || cell == p) {
                out.numbers.resize(before);
                out.texts.emplace_back(cell, static_cast<size_t>(p - cell));
            }
            if (p < end && *p == '\r') ++p;
            if (p >= end || *p == '\n') break;
            ++p; // the tab
        }
    }
    return out;
}

/// `bytes` written to a temporary file beside `path`, flushed to the disk and renamed over it.
inline bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::string tmp = path.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok && std::rename(tmp.c_str(), path.c_str()) == 0;
}

} // namespace Bench::Library
