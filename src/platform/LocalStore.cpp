// LocalStore: scripted answers, purchases kept unfinished in its own file until completed, signed
// receipts. Every answer reaches the listener from the main-thread queue, never inside the call.
#include "platform/LocalStore.h"

#include <chrono>
#include <map>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/MainThread.h"
#include "engine/Singleton.h"
#include "platform/StoreReceipt.h"

namespace Platform {

// ---- the package interface ----

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type,
                                                       std::map<std::string, std::string> storeIds) {
    products_.push_back({std::move(id), type, std::move(storeIds)});
    return *this;
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

namespace {
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IStorePackage> package = std::make_unique<LocalStore>();
};
} // namespace

IStorePackage& StorePackage::Instance() { return *Installed::Instance().package; }

void StorePackage::Install(std::unique_ptr<IStorePackage> package) { Installed::Instance().package = std::move(package); }

void StorePackage::DetachListener(const IStoreListener* listener) {
    if (Installed::HasInstance() && Installed::Instance().package) Installed::Instance().package->Detach(listener);
}

void StorePackage::Reset() { Installed::ResetInstance(); }

// ---- LocalStore ----

struct LocalStore::State {
    struct Purchase {
        std::string productId;
        std::string transactionId;
        int64_t time = 0;
        std::string receipt;
        int type = 0;
    };
    std::string key;
    IStoreListener* listener = nullptr;
    bool initialized = false;
    std::vector<ProductDefinition> registered;
    std::map<std::string, std::string> priceTexts;
    std::set<std::string> unavailable;
    std::map<std::string, Answer> answers;
    Answer defaultAnswer = Answer::Fail;
    InitAnswer initAnswer = InitAnswer::Succeed;
    bool restoreOk = true;
    bool restoreKeepsIds = false;
    bool dropCompletions = false;
    std::map<std::string, SubscriptionInfo> subscriptions;
    std::set<std::string> deferred;
    int initializeCount = 0;
    int purchaseRequests = 0;
    size_t completed = 0;

    // Kept in the file.
    bool loaded = false;
    std::filesystem::path loadedFrom;
    int64_t nextTransaction = 1;
    std::vector<Purchase> unfinished;
    std::vector<Purchase> owned;

    void Load() {
        std::filesystem::path path = FilePath();
        if (loaded && loadedFrom == path) return;
        loaded = true;
        loadedFrom = path;
        nextTransaction = 1;
        unfinished.clear();
        owned.clear();
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return;
        std::string error;
        auto text = Engine::Files::ReadRegularFile(path, &error);
        try {
            if (!text) throw std::runtime_error(error);
            auto j = nlohmann::json::parse(*text);
            nextTransaction = j.at("NextTransaction").get<int64_t>();
            auto read = [](const nlohmann::json& list, std::vector<Purchase>& into) {
                for (const auto& p : list)
                    into.push_back({p.at("ProductId").get<std::string>(), p.at("TransactionId").get<std::string>(),
                                    p.at("Time").get<int64_t>(), p.value("Receipt", std::string()),
                                    p.value("Type", 0)});
            };
            read(j.at("Unfinished"), unfinished);
            read(j.at("Owned"), owned);
        } catch (const std::exception& e) {
            // Kept aside as it was, so that nothing in it is lost.
            std::filesystem::path aside = path;
            aside += ".bad";
            std::filesystem::rename(path, aside, ec);
            Engine::Debug::ReportError(std::string("LocalStore: the store file is damaged (") + e.what() +
                                       "); kept as " + aside.filename().string());
            nextTransaction = 1;
            unfinished.clear();
            owned.clear();
        }
    }

    bool Save() {
        auto write = [](const std::vector<Purchase>& list) {
            nlohmann::ordered_json out = nlohmann::ordered_json::array();
            for (const auto& p : list)
                out.push_back({{"ProductId", p.productId},
                               {"TransactionId", p.transactionId},
                               {"Time", p.time},
                               {"Receipt", p.receipt},
                               {"Type", p.type}});
            return out;
        };
        nlohmann::ordered_json j = {
            {"NextTransaction", nextTransaction}, {"Unfinished", write(unfinished)}, {"Owned", write(owned)}};
        std::string error;
        std::error_code ec;
        std::filesystem::create_directories(FilePath().parent_path(), ec);
        if (Engine::Files::WriteAtomic(FilePath(), j.dump(), &error)) return true;
        Engine::Debug::ReportError("LocalStore: the store file could not be written: " + error);
        return false;
    }

    const ProductDefinition* Find(const std::string& id) const {
        for (const auto& p : registered)
            if (p.id == id) return &p;
        return nullptr;
    }

    static int64_t Now() {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }

    /// A new purchase of `id`, signed and kept unfinished before anyone hears of it.
    std::optional<Purchase> Pay(const std::string& id, ProductType type) {
        Load();
        Purchase p{id, "LS" + std::to_string(Now()) + "-" + std::to_string(nextTransaction), Now(), {},
                   static_cast<int>(type)};
        p.receipt = StoreReceipt::Sign({p.productId, p.transactionId, p.time}, key);
        ++nextTransaction;
        unfinished.push_back(p);
        if (!Save()) {
            unfinished.pop_back();
            return std::nullopt;
        }
        return p;
    }

    void Deliver(const Purchase& p) {
        if (!listener) return;
        ProcessingResult result = listener->ProcessPurchase({p.productId, p.transactionId, p.receipt});
        Engine::Debug::Log(std::string("LocalStore processed ") + p.productId + ": " +
                           (result == ProcessingResult::Complete ? "Complete" : "Pending"));
        if (result != ProcessingResult::Complete || dropCompletions) return;
        Load();
        for (auto it = unfinished.begin(); it != unfinished.end(); ++it) {
            if (it->transactionId != p.transactionId) continue;
            Purchase done = *it;
            unfinished.erase(it);
            if (done.type != static_cast<int>(ProductType::Consumable)) {
                std::erase_if(owned, [&](const Purchase& o) { return o.productId == done.productId; });
                owned.push_back(done);
            }
            ++completed;
            Save();
            return;
        }
    }
};

namespace {
template <class F>
void Later(const std::shared_ptr<LocalStore::State>& state, F fn) {
    Engine::MainThread::Post([weak = std::weak_ptr<LocalStore::State>(state), fn = std::move(fn)]() mutable {
        if (auto s = weak.lock()) fn(*s);
    });
}
} // namespace

LocalStore::LocalStore(std::string receiptKey) : state_(std::make_shared<State>()) { state_->key = std::move(receiptKey); }

LocalStore::~LocalStore() = default;

std::filesystem::path LocalStore::FilePath() { return Engine::Application::persistentDataPath() / "LocalStore.json"; }

void LocalStore::SetPriceText(const std::string& productId, std::string text) {
    state_->priceTexts[productId] = std::move(text);
}
void LocalStore::SetUnavailable(const std::string& productId) { state_->unavailable.insert(productId); }
void LocalStore::SetAnswer(const std::string& productId, Answer answer) { state_->answers[productId] = answer; }
void LocalStore::SetDefaultAnswer(Answer answer) { state_->defaultAnswer = answer; }
void LocalStore::SetInitAnswer(InitAnswer answer) { state_->initAnswer = answer; }
void LocalStore::SetRestoreAnswer(bool ok, bool keepTransactionIds) {
    state_->restoreOk = ok;
    state_->restoreKeepsIds = keepTransactionIds;
}
void LocalStore::SetSubscriptionInfo(const std::string& productId, SubscriptionInfo info) {
    state_->subscriptions[productId] = info;
}
void LocalStore::DropCompletionsForTests(bool drop) { state_->dropCompletions = drop; }

void LocalStore::AddOwned(const std::string& productId, ProductType type) {
    State& s = *state_;
    s.Load();
    State::Purchase p{productId, "LS-owned-" + std::to_string(s.nextTransaction++), State::Now(), {}, static_cast<int>(type)};
    p.receipt = StoreReceipt::Sign({p.productId, p.transactionId, p.time}, s.key);
    std::erase_if(s.owned, [&](const State::Purchase& o) { return o.productId == productId; });
    s.owned.push_back(p);
    s.Save();
}

void LocalStore::ApproveDeferred(const std::string& productId) {
    Later(state_, [productId](State& s) {
        if (!s.deferred.erase(productId)) return;
        const ProductDefinition* def = s.Find(productId);
        auto paid = s.Pay(productId, def ? def->type : ProductType::Consumable);
        if (paid) s.Deliver(*paid);
        else if (s.listener && def) s.listener->OnPurchaseFailed(*def, PurchaseFailureReason::Unknown);
    });
}

void LocalStore::DeclineDeferred(const std::string& productId) {
    Later(state_, [productId](State& s) {
        if (!s.deferred.erase(productId)) return;
        const ProductDefinition* def = s.Find(productId);
        if (s.listener && def) s.listener->OnPurchaseFailed(*def, PurchaseFailureReason::PaymentDeclined);
    });
}

int LocalStore::InitializeCount() const { return state_->initializeCount; }
int LocalStore::PurchaseRequestCount() const { return state_->purchaseRequests; }
size_t LocalStore::UnfinishedCount() const {
    state_->Load();
    return state_->unfinished.size();
}
size_t LocalStore::CompletedCount() const { return state_->completed; }

void LocalStore::Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) {
    State& s = *state_;
    s.listener = listener;
    ++s.initializeCount;
    Engine::Debug::Log("LocalStore Initialize: " + std::to_string(builder.products().size()) + " products");
    if (s.initAnswer == InitAnswer::NeverAnswer) return;
    Later(state_, [products = builder.products()](State& s) {
        if (!s.listener) return;
        if (s.initAnswer == InitAnswer::Fail) {
            s.listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                           "the local store was told to fail");
            return;
        }
        s.registered = products;
        s.initialized = true;
        s.listener->OnInitialized();
        // Purchases left unfinished (by a stopped process too) come again.
        s.Load();
        std::vector<State::Purchase> again = s.unfinished;
        for (const auto& p : again) s.Deliver(p);
    });
}

void LocalStore::Detach(const IStoreListener* listener) {
    if (state_->listener == listener) state_->listener = nullptr;
}

std::vector<Product> LocalStore::products() const {
    std::vector<Product> out;
    if (!state_->initialized) return out;
    for (const auto& def : state_->registered) {
        Product p{def, !state_->unavailable.count(def.id), {}};
        if (auto it = state_->priceTexts.find(def.id); it != state_->priceTexts.end()) p.localizedPriceString = it->second;
        out.push_back(std::move(p));
    }
    return out;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    ++state_->purchaseRequests;
    Engine::Debug::Log("LocalStore InitiatePurchase: " + productId);
    Later(state_, [productId](State& s) {
        if (!s.listener) return;
        const ProductDefinition* def = s.Find(productId);
        ProductDefinition unknown{productId, ProductType::Consumable, {}};
        if (!s.initialized || !def || s.unavailable.count(productId)) {
            s.listener->OnPurchaseFailed(def ? *def : unknown, s.initialized ? PurchaseFailureReason::ProductUnavailable
                                                                             : PurchaseFailureReason::PurchasingUnavailable);
            return;
        }
        if (s.deferred.count(productId)) {
            s.listener->OnPurchaseFailed(*def, PurchaseFailureReason::ExistingPurchasePending);
            return;
        }
        auto found = s.answers.find(productId);
        Answer answer = found != s.answers.end() ? found->second : s.defaultAnswer;
        // No receipt key: nothing can be approved.
        if (answer == Answer::Approve && s.key.empty()) answer = Answer::Fail;
        switch (answer) {
            case Answer::Approve: {
                auto paid = s.Pay(productId, def->type);
                if (paid) s.Deliver(*paid);
                else s.listener->OnPurchaseFailed(*def, PurchaseFailureReason::Unknown);
                break;
            }
            case Answer::Defer:
                s.deferred.insert(productId);
                s.listener->OnDeferred(productId);
                break;
            case Answer::Cancel: s.listener->OnPurchaseFailed(*def, PurchaseFailureReason::UserCancelled); break;
            case Answer::Fail:
                Engine::Debug::Log("LocalStore: purchasing is not available in this build");
                s.listener->OnPurchaseFailed(*def, PurchaseFailureReason::PurchasingUnavailable);
                break;
            case Answer::NeverAnswer: break;
        }
    });
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    Engine::Debug::Log("LocalStore RestoreTransactions");
    Later(state_, [done = std::move(done)](State& s) {
        if (!s.restoreOk) {
            if (done) done(false);
            return;
        }
        s.Load();
        std::vector<State::Purchase> again;
        for (State::Purchase p : s.owned) {
            if (!s.restoreKeepsIds) {
                p.transactionId = "LS-restored-" + std::to_string(s.nextTransaction++);
                p.time = State::Now();
                p.receipt = StoreReceipt::Sign({p.productId, p.transactionId, p.time}, s.key);
            }
            s.unfinished.push_back(p);
            again.push_back(p);
        }
        if (!again.empty()) s.Save();
        for (const auto& p : again) s.Deliver(p);
        if (done) done(true);
    });
}

std::optional<SubscriptionInfo> LocalStore::GetSubscriptionInfo(const std::string& productId) const {
    const ProductDefinition* def = state_->Find(productId);
    if (!state_->initialized || !def || def->type != ProductType::Subscription) return std::nullopt;
    auto it = state_->subscriptions.find(productId);
    if (it == state_->subscriptions.end()) return std::nullopt;
    return it->second;
}

} // namespace Platform
