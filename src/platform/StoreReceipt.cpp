// Receipt signing and checking with HMAC-SHA256 (GnuTLS).
#include "platform/StoreReceipt.h"

#include <gnutls/crypto.h>
#include <gnutls/gnutls.h>

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

// Signs a purchase as JSON text and checks such a receipt against an expected purchase. Both
// directions rebuild the same payload from the fields and run a keyed hash over it, so they must
// agree on its layout: ids "ab" and "c" with time 5 give "2:ab1:c5". The time comes last and needs
// no prefix.
std::string Payload(const ReceiptContent& c) {
    // Length-prefixed so that no two contents share a payload.
    return std::to_string(c.productId.size()) + ":" + c.productId + std::to_string(c.transactionId.size()) + ":" +
           c.transactionId + std::to_string(c.time);
}

// Gives 64 lowercase hex digits, or an empty string when the hash call fails; Check depends on
// that empty value.
std::string Hmac(const std::string& key, const std::string& text) {
    unsigned char out[32];
    const unsigned int length = sizeof out;
    if (gnutls_hmac_fast(GNUTLS_MAC_SHA256, key.data(), key.size(), text.data(), text.size(), out) < 0) return {};
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xA7 becomes "a7".
        hex += digits[out[i] >> 4];
        hex += digits[out[i] & 15];
    }
    return hex;
}

} // namespace

std::string StoreReceipt::Sign(const ReceiptContent& content, const std::string& key) {
    // The signature covers the payload, not this JSON text, so key order and spacing don't affect
    // a later check.
    nlohmann::ordered_json j = {{"ProductId", content.productId},
                                {"TransactionId", content.transactionId},
                                {"Time", content.time},
                                {"Signature", Hmac(key, Payload(content))}};
    return j.dump();
}

SignedReceiptValidator::SignedReceiptValidator(std::string key) : key_(std::move(key)) {}

bool SignedReceiptValidator::Check(const std::string& receipt, const std::string& productId,
                                   const std::string& transactionId, std::string& why) const {
    if (key_.empty()) {
        why = "no receipt key is set";
        return false;
    }
    ReceiptContent c;
    std::string signature;
    // A missing field or one of the wrong type throws just as malformed JSON does, so all of these
    // end in the same refusal.
    try {
        auto j = nlohmann::json::parse(receipt);
        c.productId = j.at("ProductId").get<std::string>();
        c.transactionId = j.at("TransactionId").get<std::string>();
        c.time = j.at("Time").get<int64_t>();
        signature = j.at("Signature").get<std::string>();
    } catch (const std::exception&) {
        why = "the receipt is not readable";
        return false;
    }
    std::string expected = Hmac(key_, Payload(c));
    // Without the empty test, a failed hash would match an empty signature. The size test keeps
    // the comparison inside both strings, and gnutls_memcmp takes the same time wherever they
    // differ.
    if (expected.empty() || signature.size() != expected.size() ||
        gnutls_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
        why = "the receipt's signature is wrong";
        return false;
    }
    // A correctly signed receipt may belong to a different purchase, so the signed ids must also
    // equal the expected ones. The time is signed but not compared.
    if (c.productId != productId || c.transactionId != transactionId) {
        why = "the receipt is for another purchase";
        return false;
    }
    return true;
}

} // namespace Platform
