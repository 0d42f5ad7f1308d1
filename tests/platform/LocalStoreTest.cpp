// Receipts and their check, and the local store's file when it is damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "platform/LocalStore.h"
#include "platform/StoreReceipt.h"
#include "support/EngineTest.h"

namespace {

using Platform::ReceiptContent;
using Platform::SignedReceiptValidator;
using Platform::StoreReceipt;

// Signs receipts with a fixed test key and checks them against the purchase they should prove,
// then looks at the file in which the local store keeps its purchases. The store and the validator
// must be given the same key, since a receipt signed with another one is refused. The store tests
// work on the real file: one plants a broken file before the store is made, the other reads what a
// store left behind.
constexpr const char* Key = "receipt-test-key";

TEST(StoreReceiptTest, OnlyAGenuineReceiptOfThisPurchasePasses) {
    const std::string genuine = StoreReceipt::Sign({"coins1", "T1", 1700000000}, Key);
    // Changes one field but keeps the old signature. The genuine text is parsed anew on each call,
    // so the changes do not add up.
    auto tampered = [&](const char* field, nlohmann::json value) {
        auto j = nlohmann::json::parse(genuine);
        j[field] = std::move(value);
        return j.dump();
    };
    // The key, product and transaction columns are what the receipt is checked against. In the row
    // with the changed product both sides say coins6, so only the signature can give it away.
    struct Case {
        const char* label;
        std::string receipt;
        const char* key;
        const char* product;
        const char* transaction;
        bool ok;
    } cases[] = {
        {"genuine", genuine, Key, "coins1", "T1", true},
        {"another product reported", genuine, Key, "coins6", "T1", false},
        {"another transaction reported", genuine, Key, "coins1", "T2", false},
        {"product changed in the receipt", tampered("ProductId", "coins6"), Key, "coins6", "T1", false},
        {"time changed", tampered("Time", 1), Key, "coins1", "T1", false},
        {"signature changed", tampered("Signature", std::string(64, '0')), Key, "coins1", "T1", false},
        {"signed with another key", StoreReceipt::Sign({"coins1", "T1", 1700000000}, "other"), Key, "coins1", "T1", false},
        {"no key to check with", genuine, "", "coins1", "T1", false},
        {"not JSON", "{", Key, "coins1", "T1", false},
        {"missing signature", R"({"ProductId":"coins1","TransactionId":"T1","Time":1})", Key, "coins1", "T1", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(SignedReceiptValidator(c.key).Check(c.receipt, c.product, c.transaction, why), c.ok) << c.label;
        // The reason is filled exactly when the check fails; a fresh string per case keeps an
        // earlier reason from leaking in.
        EXPECT_EQ(why.empty(), c.ok) << c.label;
    }
}

class LocalStoreTest : public TestSupport::EngineTest {};

TEST_F(LocalStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    {
        // The stream closes at the end of this block, so the text is on disk before the store
        // reads it.
        std::ofstream(Platform::LocalStore::FilePath()) << "{\"Unfinished\": [";
    }
    Platform::LocalStore store(Key);
    EXPECT_EQ(store.UnfinishedCount(), 0u);
    auto aside = Platform::LocalStore::FilePath();
    // += extends the file name itself, where /= would add a path element below it.
    aside += ".bad";
    auto kept = Engine::Files::ReadText(aside);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, "{\"Unfinished\": [");
}

TEST_F(LocalStoreTest, OwnedPurchasesSurviveANewStoreObject) {
    {
        // The store is gone after this block, so only the file can carry the purchase on.
        Platform::LocalStore first(Key);
        first.AddOwned("noAd");
    }
    auto text = Engine::Files::ReadText(Platform::LocalStore::FilePath());
    ASSERT_TRUE(text);
    auto owned = nlohmann::json::parse(*text)["Owned"];
    ASSERT_EQ(owned.size(), 1u);
    std::string why;
    // AddOwned was given only the product, so the transaction is taken from the entry. The receipt
    // must match both and be signed with the store's key.
    EXPECT_TRUE(SignedReceiptValidator(Key).Check(owned[0]["Receipt"], "noAd", owned[0]["TransactionId"], why)) << why;
}

} // namespace
