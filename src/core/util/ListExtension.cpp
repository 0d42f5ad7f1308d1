// ListExtension: the shared generator and the random 128-bit sort keys.
#include "core/util/ListExtension.h"

#include <chrono>
#include <cstring>

#include <gnutls/crypto.h>
#include <gnutls/gnutls.h>

// Supplies one shared generator, seeded by the first call, and sort keys drawn from GnuTLS, or
// from that generator when GnuTLS reports an error.
std::mt19937& ListExtension::rnd() {
    static std::mt19937 generator(
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

ListExtension::Key ListExtension::RandomKey() {
    unsigned char bytes[16];
    Key key{};
    if (gnutls_rnd(GNUTLS_RND_RANDOM, bytes, sizeof bytes) == 0) {
        std::memcpy(key.data(), bytes, sizeof bytes);
    } else {
        // Each draw yields 32 bits, so two fill each 64-bit half.
        key = {static_cast<uint64_t>(rnd()()) << 32 | rnd()(), static_cast<uint64_t>(rnd()()) << 32 | rnd()()};
    }
    return key;
}
