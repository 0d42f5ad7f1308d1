// A local store back-end: the products it was initialised with, scripted answers, unfinished
// purchases kept in its own file in the data folder until the game answers Complete, and receipts
// signed with its key. It never reports a purchase that nobody approved: unless told otherwise
// every purchase fails (purchasing is not available in this build).
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/StorePackage.h"

namespace Platform {

class LocalStore : public IStorePackage {
public:
    /// How the next purchase of a product is answered.
    enum class Answer {
        Approve,
        /// Deferred now; ApproveDeferred or DeclineDeferred answers later.
        Defer,
        Cancel,
        Fail,
        NeverAnswer
    };
    enum class InitAnswer { Succeed, Fail, NeverAnswer };

    /// `receiptKey` signs the receipts; with none no purchase can be approved.
    explicit LocalStore(std::string receiptKey = {});
    ~LocalStore() override;
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    /// The file of unfinished and owned purchases: <data folder>/LocalStore.json.
    static std::filesystem::path FilePath();

    void SetPriceText(const std::string& productId, std::string text);
    /// A product registered but not for sale.
    void SetUnavailable(const std::string& productId);
    /// The answer of every purchase of `productId` from now on (until set again).
    void SetAnswer(const std::string& productId, Answer answer);
    /// The answer of products without one of their own (Fail unless set).
    void SetDefaultAnswer(Answer answer);
    void SetInitAnswer(InitAnswer answer);
    /// A restore fails when `ok` is false; a successful one re-delivers every owned non-consumable,
    /// under a new transaction id unless `keepTransactionIds`.
    void SetRestoreAnswer(bool ok, bool keepTransactionIds = false);
    void SetSubscriptionInfo(const std::string& productId, SubscriptionInfo info);
    /// An owned non-consumable from an earlier install, written to the file at once.
    void AddOwned(const std::string& productId, ProductType type = ProductType::NonConsumable);
    /// Answers the deferred purchase of `productId`.
    void ApproveDeferred(const std::string& productId);
    void DeclineDeferred(const std::string& productId);
    /// Tests: the game's Complete answers are not recorded, as if the process stopped right after.
    void DropCompletionsForTests(bool drop);

    int InitializeCount() const;
    int PurchaseRequestCount() const;
    /// Purchases delivered and not yet completed (as in the file).
    size_t UnfinishedCount() const;
    /// Transactions the game completed in this process.
    size_t CompletedCount() const;

    void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) override;
    void Detach(const IStoreListener* listener) override;
    std::vector<Product> products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace Platform
