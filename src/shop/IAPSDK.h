// The store wrapper: initialises the store package, starts purchases and restores, and is the
// listener the package reports to. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "engine/Task.h"
#include "platform/StorePackage.h"
#include "platform/StoreReceipt.h"

class IAPSDK : public Platform::IStoreListener, public Engine::Singleton<IAPSDK> {
public:
    enum class Status { NotFinish = 0, Succ = 1, Failed = 2 };
    /// What a purchase handler did with a processed purchase.
    enum class Grant {
        /// Granted now: the store may finish it.
        Granted,
        /// Granted before (its transaction is known): finished, nothing granted.
        AlreadyGranted,
        /// Not granted (unknown product, failed save): kept unfinished at the store.
        NotGranted
    };
    using BuySuccHandler = std::function<Grant(const Platform::PurchaseReport&)>;

    /// Seconds a buy waits for the store before it gives up (the purchase may still come later).
    static constexpr double BuyTimeoutSeconds = 120;

    ~IAPSDK() override;

    /// The purchase handlers, called in order with each processed purchase whose receipt checks out.
    std::vector<BuySuccHandler> OnBuySucc;
    Status buyStatus = Status::NotFinish;
    Status appleRestoreStatus = Status::NotFinish;
    /// The last buy ended without an answer: the store deferred it or did not answer in time.
    bool buyWaitsForApproval = false;

    /// Initialises the store with these products when online, and when forced or not yet initialised.
    void Init(const Platform::ConfigurationBuilder& builder, bool isForce);
    bool IsInitialized() const { return initialized_; }
    /// The store's localized price of `name`; "" before initialisation or for a product it lacks.
    std::string GetLocalPrice(const std::string& name) const;
    std::optional<Platform::SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const;

    /// Buys `productId`; true when the store processed this purchase and it was granted.
    Engine::Task<bool> Buy(std::string productId);
    /// Starts a purchase at the store, or sets buyStatus to Failed.
    void BuyProductId(const std::string& productId);
    /// Restores earlier purchases; true on success (at once outside Apple platforms).
    Engine::Task<bool> Restore();
    void AppleRestore();

    /// The receipt check (by default signatures made with the setting "Keys/Store").
    void SetReceiptValidator(std::unique_ptr<Platform::ReceiptValidator> validator);

    void OnInitialized() override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) override;
    Platform::ProcessingResult ProcessPurchase(const Platform::PurchaseReport& report) override;
    void OnPurchaseFailed(const Platform::ProductDefinition& product, Platform::PurchaseFailureReason reason) override;
    void OnDeferred(const std::string& productId) override;

private:
    friend class Engine::Singleton<IAPSDK>;
    IAPSDK() = default;
    const Platform::ReceiptValidator& Validator();

    bool initialized_ = false;
    bool attached_ = false;
    /// The product of the running buy ("" when none runs).
    std::string pendingProduct_;
    /// The frame in which the store last answered the running buy: the buy resumes on a later one.
    int64_t answeredFrame_ = -1;
    void Answer(Status status);
    std::unique_ptr<Platform::ReceiptValidator> validator_;
};
