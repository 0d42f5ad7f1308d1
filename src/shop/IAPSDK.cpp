// IAPSDK: store initialisation, purchases, restore, and the receipt check before any grant.
#include "shop/IAPSDK.h"

#include <nlohmann/json.hpp>

#include "core/flow/AsyncHelp.h"
#include "core/track/ShopTrackEvents.h"
#include "core/util/Util.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "shell/AppConfig.h"

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
} // namespace

IAPSDK::~IAPSDK() {
    // The store package holds a plain pointer to this listener from Init on, so it must let go
    // before the object is gone.
    if (attached_) Platform::StorePackage::DetachListener(this);
}

void IAPSDK::Init(const Platform::ConfigurationBuilder& builder, bool isForce) {
    Engine::Debug::Log("IAPSDK Init ...");
    bool online = Util::IsInternetReachable();
    Engine::Debug::Log(std::string("IAPSDK isNetworkOK: ") + TrueFalse(online));
    // Offline nothing is started and nothing is queued, so a later Init call has to do the work.
    if (!online) return;
    if (!isForce && IsInitialized()) return;
    // Set before the package receives the pointer, so that the destructor detaches from that
    // moment on.
    attached_ = true;
    Platform::StorePackage::Instance().Initialize(this, builder);
}

void IAPSDK::OnInitialized() {
    Engine::Debug::Log("IAPSDK OnInitialized: PASS");
    // This opens the gate for prices, buys and restores, which all answer empty or failed until
    // now.
    initialized_ = true;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& p : Platform::StorePackage::Instance().products())
        list.push_back({{"id", p.definition.id},
                        {"type", static_cast<int>(p.definition.type)},
                        {"availableToPurchase", p.availableToPurchase},
                        {"localizedPriceString", p.localizedPriceString}});
    Engine::Debug::Log("IAPSDK OnInitialized products: " + list.dump());
}

void IAPSDK::OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) {
    std::string text = std::string("IAPSDK OnInitializeFailed InitializationFailureReason:") + Platform::ToString(reason);
    if (!message.empty()) text += " string:" + message;
    // The initialized flag is left as it was: after a first failure an unforced Init may try
    // again, and a failed forced one keeps the earlier state.
    Engine::Debug::LogError(text);
}

std::string IAPSDK::GetLocalPrice(const std::string& name) const {
    if (!IsInitialized()) return "";
    for (const auto& p : Platform::StorePackage::Instance().products())
        if (p.definition.id == name) return p.localizedPriceString;
    return "";
}

std::optional<Platform::SubscriptionInfo> IAPSDK::GetSubscriptionInfo(const std::string& productId) const {
    if (!IsInitialized()) return std::nullopt;
    return Platform::StorePackage::Instance().GetSubscriptionInfo(productId);
}

Engine::Task<bool> IAPSDK::Buy(std::string productId) {
    // The running buy's state is reset before the store is asked, because BuyProductId can fail at
    // once and the store's callbacks look at pendingProduct_.
    buyStatus = Status::NotFinish;
    buyWaitsForApproval = false;
    pendingProduct_ = productId;
    BuyProductId(productId);
    // Unscaled: the waiting overlay may stop game time.
    const double deadline = Engine::Time::realtimeSinceStartup() + BuyTimeoutSeconds;
    // Reset after the call above, so an answer that came inside it needs no extra frame: any frame
    // count is greater than -1.
    answeredFrame_ = -1;
    auto answered = [this, deadline] {
        // An answer stamped in frame 500 lets the buy resume in frame 501 at the earliest, after
        // the store callback that gave it has returned.
        if (buyStatus != Status::NotFinish) return Engine::Time::frameCount() > answeredFrame_;
        if (Engine::Time::realtimeSinceStartup() < deadline) return false;
        Engine::Debug::LogWarning("IAPSDK Buy: the store did not answer in time");
        // Silence is treated like a deferral, since the purchase may still arrive. A buy begun at
        // second 10 gives up at second 130, and the caller shows the approval prompt.
        buyWaitsForApproval = true;
        buyStatus = Status::Failed;
        return true;
    };
    co_await AsyncHelp::WaitUntil(answered);
    // From here a late report no longer counts as the answer to this buy. It still passes through
    // ProcessPurchase and is granted there.
    pendingProduct_.clear();
    bool succ = buyStatus == Status::Succ;
    Engine::Debug::Log(std::string("IAPSDK Buy isSucc: ") + TrueFalse(succ));
    co_return succ;
}

void IAPSDK::BuyProductId(const std::string& productId) {
    if (!IsInitialized()) {
        Engine::Debug::LogError("IAPSDK BuyProductID FAIL. Not initialized.");
        // Written directly and not through Answer: Buy is still on the stack and finds the failure
        // on its first check.
        buyStatus = Status::Failed;
        return;
    }
    // Stays false both for a product the store does not list and for one it lists as unavailable;
    // the buy fails the same way.
    bool available = false;
    for (const auto& p : Platform::StorePackage::Instance().products())
        if (p.definition.id == productId) {
            available = p.availableToPurchase;
            break;
        }
    if (!available) {
        Engine::Debug::LogError(
            "IAPSDK BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        buyStatus = Status::Failed;
        return;
    }
    Engine::Debug::Log("IAPSDK Purchasing product begin asychronously: '" + productId + "'");
    Platform::StorePackage::Instance().InitiatePurchase(productId);
}

Engine::Task<bool> IAPSDK::Restore() {
    Engine::Debug::Log("IAPSDK Restore ...");
    if (!IsInitialized()) {
        Engine::Debug::LogError("IAPSDK Restore FAIL. Not initialized.");
        co_return false;
    }
    auto platform = Engine::Application::platform();
    // Other platforms report success without asking the store, so true here does not mean that a
    // purchase was found.
    if (platform != Engine::RuntimePlatform::IPhonePlayer && platform != Engine::RuntimePlatform::OSXPlayer)
        co_return true;
    // Must come before AppleRestore, or a quick answer would be overwritten and the wait would not
    // see it.
    appleRestoreStatus = Status::NotFinish;
    AppleRestore();
    auto done = [this] { return appleRestoreStatus != Status::NotFinish; };
    co_await AsyncHelp::WaitUntil(done);
    co_return appleRestoreStatus == Status::Succ;
}

void IAPSDK::AppleRestore() {
    Engine::Debug::Log("IAPSDK AppleRestore started ...");
    // The callback captures nothing and looks the wrapper up again, because the store may answer
    // after it has been destroyed.
    Platform::StorePackage::Instance().RestoreTransactions([](bool result) {
        if (!IAPSDK::HasInstance()) return;
        Engine::Debug::Log(std::string("IAPSDK Restore continuing: ") + TrueFalse(result) +
                           ". If no further messages, no purchases available to restore.");
        // This covers the restore request only. The goods of a restored purchase come through
        // ProcessPurchase like those of any other.
        IAPSDK::Instance().appleRestoreStatus = result ? Status::Succ : Status::Failed;
    });
}

void IAPSDK::SetReceiptValidator(std::unique_ptr<Platform::ReceiptValidator> validator) {
    // Takes ownership and replaces the current check. Passing null makes the next receipt build
    // the default one again.
    validator_ = std::move(validator);
}

const Platform::ReceiptValidator& IAPSDK::Validator() {
    if (!validator_) {
        std::string key;
        try {
            key = AppConfig::Keys::Store();
        } catch (const std::exception& e) {
            // Without a key every receipt fails its check.
            Engine::Debug::LogError(std::string("IAPSDK receipt key: ") + e.what());
        }
        validator_ = std::make_unique<Platform::SignedReceiptValidator>(key);
    }
    return *validator_;
}

// The receipt is checked first, then the handlers grant, and only then is the running buy
// answered. Pending leaves the purchase with the store and Complete finishes it, so Complete is
// returned only when a handler reports a grant, new or earlier.
Platform::ProcessingResult IAPSDK::ProcessPurchase(const Platform::PurchaseReport& report) {
    // Purchases also arrive with no buy running, such as restored or approved ones. The empty
    // check keeps those from ever matching.
    const bool isPending = !pendingProduct_.empty() && report.productId == pendingProduct_;
    std::string why;
    if (!Validator().Check(report.receipt, report.productId, report.transactionId, why)) {
        Engine::Debug::LogError("IAPSDK ProcessPurchase: FAIL. Product: '" + report.productId + "', " + why);
        if (isPending) Answer(Status::Failed);
        return Platform::ProcessingResult::Pending;
    }
    // The starting value matters: with no handler subscribed the purchase stays at the store. With
    // several, the last answer decides.
    Grant grant = Grant::NotGranted;
    try {
        for (const auto& handler : OnBuySucc)
            if (handler) grant = handler(report);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("IAPSDK ProcessPurchase: ") + e.what());
        // A handler that throws may follow one that granted, so the earlier answer is dropped and
        // the purchase is not completed.
        grant = Grant::NotGranted;
    }
    if (grant == Grant::NotGranted) {
        if (isPending) Answer(Status::Failed);
        return Platform::ProcessingResult::Pending;
    }
    // AlreadyGranted skips this block: the old transaction is completed, but it neither ends a
    // running buy nor sends its receipt again.
    if (grant == Grant::Granted) {
        // Only this product's new transaction ends the running buy; others are granted all the same.
        if (isPending) Answer(Status::Succ);
        IAPReceiptTrackEvent record;
        record.Receipt = report.receipt;
        record.Trigger();
    }
    return Platform::ProcessingResult::Complete;
}

void IAPSDK::OnPurchaseFailed(const Platform::ProductDefinition& product, Platform::PurchaseFailureReason reason) {
    const char* store = Util::GetIapProvider() == IapProvider::Amazon ? Platform::AmazonStore
                        : Util::GetIapProvider() == IapProvider::GP   ? Platform::GooglePlayStore
                                                                      : Platform::AppleStore;
    auto found = product.storeSpecificIds.find(store);
    // The store's own id is used for the log line only, with the product id where it is missing or
    // empty. The comparison with the running buy uses the product id.
    std::string storeId = found != product.storeSpecificIds.end() && !found->second.empty() ? found->second : product.id;
    Engine::Debug::LogError("IAPSDK OnPurchaseFailed: FAIL. Product: '" + storeId +
                            "', PurchaseFailureReason: " + Platform::ToString(reason));
    if (product.id == pendingProduct_) Answer(Status::Failed);
}

void IAPSDK::OnDeferred(const std::string& productId) {
    Engine::Debug::Log("IAPSDK Purchase deferred: " + productId);
    // The buy ends as not bought; the approved purchase is granted later with nobody waiting.
    if (productId == pendingProduct_) {
        // Tells this failure apart from a refused purchase, so that the caller can show the
        // approval prompt.
        buyWaitsForApproval = true;
        Answer(Status::Failed);
    }
}

void IAPSDK::Answer(Status status) {
    buyStatus = status;
    // The status and its frame belong together: Buy's wait reads both to hold the resume back to a
    // later frame.
    answeredFrame_ = Engine::Time::frameCount();
}
