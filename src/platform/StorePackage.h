// The in-app purchase store package the game talks to: products, purchases, restore. The package
// calls its listener on the main thread.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// Store names under which per-store product ids are registered.
inline constexpr const char* GooglePlayStore = "GooglePlay";
inline constexpr const char* AmazonStore = "AmazonApps";
inline constexpr const char* AppleStore = "AppleAppStore";

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// Store name -> that store's id of the product.
    std::map<std::string, std::string> storeSpecificIds;
};

/// The products a store is initialised with.
class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds);
    const std::vector<ProductDefinition>& products() const { return products_; }

private:
    std::vector<ProductDefinition> products_;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string localizedPriceString;
};

/// One processed purchase as the store hands it over.
struct PurchaseReport {
    std::string productId;
    std::string transactionId;
    /// The signed receipt (see StoreReceipt.h).
    std::string receipt;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

/// Complete: the store finishes the transaction. Pending: it keeps it and delivers it again.
enum class ProcessingResult { Complete, Pending };

struct SubscriptionInfo {
    bool isFreeTrial = false;
    bool isIntroductoryPricePeriod = false;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual ProcessingResult ProcessPurchase(const PurchaseReport& report) = 0;
    virtual void OnPurchaseFailed(const ProductDefinition& product, PurchaseFailureReason reason) = 0;
    /// The purchase waits for approval (Apple's ask-to-buy).
    virtual void OnDeferred(const std::string& productId) = 0;
};

class IStorePackage {
public:
    virtual ~IStorePackage() = default;
    /// Starts initialising with these products; the answer comes later through `listener`, which
    /// must stay alive until Detach.
    virtual void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) = 0;
    /// Stops calling `listener` (its owner goes).
    virtual void Detach(const IStoreListener* listener) = 0;
    /// The products of the last successful initialisation (empty before).
    virtual std::vector<Product> products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Re-delivers owned purchases through ProcessPurchase, then calls `done` with the outcome.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const = 0;
};

/// The package the game talks to: a LocalStore unless another one is installed.
class StorePackage {
public:
    static IStorePackage& Instance();
    /// Installs `package` in place of the current one (tests, other platforms).
    static void Install(std::unique_ptr<IStorePackage> package);
    /// Detaches `listener` from the installed package, creating none.
    static void DetachListener(const IStoreListener* listener);
    static void Reset();
};

} // namespace Platform
