// The purchase logic: the active price group's rows, store registration, buying, granting and restore.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "data/records/IShopCatalogue.h"
#include "data/tables/IapShopTable.h"
#include "engine/Task.h"
#include "shop/IAPSDK.h"
#include "ui/IRestorePurchases.h"

/// Lends the records its rows and the restore flow its restore while it lives.
class IAPLogic : public IShopCatalogue, public IRestorePurchases {
public:
    using ElementPtr = std::shared_ptr<const IapShopElement>;

    IAPLogic();
    ~IAPLogic() override;
    IAPLogic(const IAPLogic&) = delete;
    IAPLogic& operator=(const IAPLogic&) = delete;

    /// Registers the active rows with the store (not the restore row; in an Amazon build not a row
    /// without an Amazon id) and initialises it; subscribes the purchase handler once.
    void Init(bool isForce);
    bool isAddOnBuySucc = false;

    /// The active price group, 1 to 4, from remote "IsPriceCheap" and "TimeItemPlan".
    static int getItemGroup();
    /// The shop rows of the active group or of group 0, in table order; computed on the first call
    /// and kept for the process.
    const std::vector<ElementPtr>& getAllIapShopElementByGroup();
    /// The first active row named `productId`; null when none is.
    ElementPtr getIapShopElementByProductId(const std::string& productId);
    /// The `Price` of the product's active row (0 without one).
    float CalcPrice(const std::string& productId);
    /// The store's localized price text of `productId` ("" before initialisation).
    static std::string GetLocalPrice(const std::string& productId);

    /// Buys through the store; true when this purchase was processed and granted. A deferred or
    /// unanswered purchase answers false with the approval prompt and is granted when it comes.
    Engine::Task<bool> Buy(std::string productId);
    /// Restores earlier purchases; true on success.
    Engine::Task<bool> Restore() override;
    bool IsRemoveAd() override;

    /// The purchase handler of IAPSDK: checks the ledger, grants and saves in one batch, signals.
    IAPSDK::Grant OnBuySucc(const Platform::PurchaseReport& report);
    /// Grants `productId`'s row for transaction `transactionId`.
    IAPSDK::Grant OnBuySucc(const std::string& productId, const std::string& transactionId);
    /// The grant of one row and "IapBuySuccess", without saving (the caller's batch saves). False
    /// when the row sends no "IapBuySuccess" (piggy bank, pass ticket).
    bool doBuySuccess(const IapShopElement& row, bool countsToo);

    static constexpr int restoreClickWaitSeconds = 180;
    /// When the running restore started (MinValue when none runs).
    Orvane::DateTime restoreClickTime = Orvane::DateTime::MinValue();

    static constexpr const char* WaitingForApprovalText =
        "Your purchase is waiting for approval. It will be delivered once it is approved.";

    // IShopCatalogue
    const std::vector<ElementPtr>& ShopElementsOfGroup() override { return getAllIapShopElementByGroup(); }
    ElementPtr ShopElementByProductId(const std::string& productId) override {
        return getIapShopElementByProductId(productId);
    }

private:
    std::optional<std::vector<ElementPtr>> shoplist_;
};
