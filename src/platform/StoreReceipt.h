// Purchase receipts: signed by the store back-end, checked by the game before it grants anything.
#pragma once
#include <cstdint>
#include <string>

namespace Platform {

struct ReceiptContent {
    std::string productId;
    std::string transactionId;
    /// Unix seconds of the purchase.
    int64_t time = 0;
};

class StoreReceipt {
public:
    /// A JSON object with the three fields and an HMAC-SHA256 "Signature" over them made with `key`.
    static std::string Sign(const ReceiptContent& content, const std::string& key);
};

class ReceiptValidator {
public:
    virtual ~ReceiptValidator() = default;
    /// True when `receipt` is genuine and names this product and transaction; else false and `why`.
    virtual bool Check(const std::string& receipt, const std::string& productId, const std::string& transactionId,
                       std::string& why) const = 0;
};

/// Checks receipts signed by StoreReceipt::Sign with the same key. An empty key accepts nothing.
class SignedReceiptValidator : public ReceiptValidator {
public:
    explicit SignedReceiptValidator(std::string key);
    bool Check(const std::string& receipt, const std::string& productId, const std::string& transactionId,
               std::string& why) const override;

private:
    std::string key_;
};

} // namespace Platform
