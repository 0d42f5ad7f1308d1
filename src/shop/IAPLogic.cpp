// The active shop rows, store registration, and the purchase flow: a purchase is granted once, its
// transaction kept with the grant in one save, and only then signalled and completed at the store.
#include "shop/IAPLogic.h"

#include "core/event/YarvEventManager.h"
#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/ShopTrackEvents.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "data/records/PassData.h"
#include "data/records/PlayerData.h"
#include "data/tables/GameTable.h"
#include "engine/Debug.h"
#include "shell/AppConfig.h"
#include "shell/GameConfig.h"
#include "shell/YarvEventName.h"
#include "ui/UIHelp.h"

// Both registrations hand out this object itself, so the destructor has to take both back before
// the object goes.
IAPLogic::IAPLogic() {
    ShopCatalogue::Attach(this);
    RestorePurchases::Attach(this);
}

IAPLogic::~IAPLogic() {
    ShopCatalogue::Detach(this);
    RestorePurchases::Detach(this);
    // The wrapper outlives this logic: its handler must not call a dead one.
    if (isAddOnBuySucc && IAPSDK::HasInstance()) IAPSDK::Instance().OnBuySucc.clear();
}

// Plans 0 and 3 share one pair of groups, and every other plan value uses the other pair. Plan 3
// with cheap prices gives group 3, and plan 1 without them gives group 2.
int IAPLogic::getItemGroup() {
    int plan = GameConfig::TimeItemPlan();
    bool planA = plan == 0 || plan == 3;
    if (GameConfig::IsPriceCheap()) return planA ? 3 : 1;
    return planA ? 4 : 2;
}

const std::vector<IAPLogic::ElementPtr>& IAPLogic::getAllIapShopElementByGroup() {
    // The first call fixes the group: a remote setting that changes afterwards does not move the
    // player to other rows. The list is never rebuilt, so the returned reference stays valid as
    // long as this object lives.
    if (!shoplist_) {
        int group = getItemGroup();
        std::vector<ElementPtr> rows;
        for (const auto& row : GameTable::GetTable<IapShopTable>()->GetAllElement())
            if (row->ItemGroup == group || row->ItemGroup == 0) rows.push_back(row);
        shoplist_ = std::move(rows);
    }
    return *shoplist_;
}

IAPLogic::ElementPtr IAPLogic::getIapShopElementByProductId(const std::string& productId) {
    // Name doubles as the product id: Init registers each row under it, and the store's reports
    // are looked up by it here.
    for (const auto& row : getAllIapShopElementByGroup())
        if (row->Name == productId) return row;
    return nullptr;
}

float IAPLogic::CalcPrice(const std::string& productId) {
    auto row = getIapShopElementByProductId(productId);
    return row ? row->Price : 0;
}

std::string IAPLogic::GetLocalPrice(const std::string& productId) { return IAPSDK::Instance().GetLocalPrice(productId); }

void IAPLogic::Init(bool isForce) {
    const bool amazon = Util::GetIapProvider() == IapProvider::Amazon;
    Platform::ConfigurationBuilder builder;
    for (const ElementPtr& e : getAllIapShopElementByGroup()) {
        // The restore row is a button in the shop and not a product, so the store must not hear of
        // it.
        if (e->Type == -2) continue;
        if (amazon && e->ProductIdAmazon.empty()) continue;
        // Any Kind other than the two spelled out here, an empty one included, is registered as a
        // subscription.
        Platform::ProductType type = e->Kind == "consumable"      ? Platform::ProductType::Consumable
                                     : e->Kind == "nonconsumable" ? Platform::ProductType::NonConsumable
                                                                  : Platform::ProductType::Subscription;
        builder.AddProduct(e->Name, type,
                           {{Platform::GooglePlayStore, e->ProductIdGooglePlay},
                            {Platform::AmazonStore, e->ProductIdAmazon},
                            {Platform::AppleStore, e->ProductIdAppleStore}});
    }
    IAPSDK& sdk = IAPSDK::Instance();
    // Subscribed before the store can answer, so that purchases it delivers at once are granted.
    if (!isAddOnBuySucc) {
        sdk.OnBuySucc.push_back([this](const Platform::PurchaseReport& report) { return OnBuySucc(report); });
        // The flag keeps a second Init, forced or not, from adding the handler again. It also
        // tells the destructor that there is a handler to remove.
        isAddOnBuySucc = true;
    }
    sdk.Init(builder, isForce);
}

// The id is taken by value because the coroutine keeps its own copy while it is suspended; a
// reference could outlive the caller's string.
Engine::Task<bool> IAPLogic::Buy(std::string productId) {
    IAPSDK& sdk = IAPSDK::Instance();
    bool bought = co_await sdk.Buy(std::move(productId));
    // The flag is read after the wait, when the wrapper has settled why the buy ended. Other
    // failures return false without a prompt, so telling the player about them is left to the
    // caller.
    if (!bought && IAPSDK::Instance().buyWaitsForApproval)
        UIHelp::Prompt(WaitingForApprovalText, "PURCHASE", nullptr, "OK");
    co_return bought;
}

Engine::Task<bool> IAPLogic::Restore() {
    // OnBuySucc compares this time with the moment a purchase arrives, so it must be set before
    // the store can deliver the first restored one.
    restoreClickTime = DateTimeUtil::Now();
    bool result = false;
    try {
        result = co_await IAPSDK::Instance().Restore();
    } catch (...) {
        // The mark is cleared on the failing path too. Otherwise real purchases in the next three
        // minutes would be taken for restored ones and go unrecorded.
        restoreClickTime = Orvane::DateTime::MinValue();
        throw;
    }
    restoreClickTime = Orvane::DateTime::MinValue();
    co_return result;
}

bool IAPLogic::IsRemoveAd() { return DataMng::Instance().PlayerData->IsRemoveAd(); }

IAPSDK::Grant IAPLogic::OnBuySucc(const Platform::PurchaseReport& report) {
    return OnBuySucc(report.productId, report.transactionId);
}

namespace {
/// The product's row outside the active group (a purchase of an earlier price group): the first of
/// the whole table.
IAPLogic::ElementPtr AnyRowNamed(const std::string& productId) {
    for (const auto& row : GameTable::GetTable<IapShopTable>()->GetAllElement())
        if (row->Name == productId) return row;
    return nullptr;
}
} // namespace

IAPSDK::Grant IAPLogic::OnBuySucc(const std::string& productId, const std::string& transactionId) {
    // The transaction id identifies a purchase: logged in debug builds only.
    Engine::Debug::Log("<color=green>IAPLogic-->OnBuySucc</color> " +
                       (AppConfig::IsDebug() ? transactionId + " " : std::string()) + productId);
    PlayerData& player = *DataMng::Instance().PlayerData;
    // The store may deliver the same transaction again, for example when the app closed before it
    // was completed. A known id never reaches the grant below, so the goods are not given twice.
    if (player.HasGrantedTransaction(transactionId)) {
        // Granted before; completed only once that grant is on disk.
        if (Orvane::Data::StorageHelp::IsSaveFailing(player)) return IAPSDK::Grant::NotGranted;
        Engine::Debug::Log("IAPLogic OnBuySucc: already granted " + productId);
        return IAPSDK::Grant::AlreadyGranted;
    }
    ElementPtr active = getIapShopElementByProductId(productId);
    // The active group's row wins when several groups carry the same product name. The whole table
    // is searched only when the active rows have none.
    ElementPtr row = active ? active : AnyRowNamed(productId);
    if (!row) {
        Engine::Debug::LogError("IAPLogic OnBuySucc: unknown product " + productId + "; kept at the store");
        return IAPSDK::Grant::NotGranted;
    }
    const bool nonConsumable = row->Kind == "nonconsumable";
    // False only for a non-consumable that is already in the player's list. A new transaction for
    // it, as a restore may bring, then gives no goods again, while doBuySuccess still removes the
    // ads.
    const bool countsToo = !nonConsumable || std::find(player.GrantedNonConsumables.begin(),
                                                       player.GrantedNonConsumables.end(),
                                                       productId) == player.GrantedNonConsumables.end();
    // Taken before the grant, because doBuySuccess calls getBankCash and the tracking record needs
    // the amount the bank held at the purchase.
    int rewardCash = productId == GameConfig::IAPPiggyBankName ? player.BankCash : row->CashNum;
    bool sendBuySuccess = false;
    try {
        // The grant and its ledger entry reach the disk together or not at all.
        Orvane::Data::StorageHelp::SaveBatch together;
        Orvane::Data::StorageHelp::Touch(player);
        // PassData is part of the batch because a row of Type 7 changes it and not the player
        // record.
        Orvane::Data::StorageHelp::Touch(*DataMng::Instance().PassData);
        player.IsBought(true);
        sendBuySuccess = doBuySuccess(*row, countsToo);
        // Added on the first grant only, so a product id enters the list once however many
        // transactions follow.
        if (nonConsumable && countsToo) player.GrantedNonConsumables.push_back(productId);
        // The id must be written in the same batch as the goods. Saved apart, a crash between the
        // two could give the goods twice or lose them.
        player.AddGrantedTransaction(transactionId);
        player.Save();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("IAPLogic OnBuySucc: the grant failed, nothing granted: ") + e.what());
        return IAPSDK::Grant::NotGranted;
    }
    // Checked once the batch has left its scope. Answering NotGranted keeps the purchase open at
    // the store, which is the only other record of it while the save fails.
    if (Orvane::Data::StorageHelp::IsSaveFailing(player)) {
        Engine::Debug::LogError("IAPLogic OnBuySucc: the grant of " + productId +
                                " could not be saved; the store keeps the purchase");
        return IAPSDK::Grant::NotGranted;
    }
    // Sent only after the save check, so listeners never react to a grant that was refused.
    if (sendBuySuccess) Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::IapBuySuccess);
    // From here on only tracking is left. A purchase from another price group is granted in full
    // but not recorded as a sale.
    if (!active) return IAPSDK::Grant::Granted;

    // A restore started 60 seconds ago gives 60, within the 180, so the purchase counts as
    // restored and is not recorded. With no restore running the start is MinValue, the difference
    // is huge and the record is sent.
    const double sinceRestore = (DateTimeUtil::Now() - restoreClickTime).TotalSeconds();
    if (sinceRestore <= restoreClickWaitSeconds) return IAPSDK::Grant::Granted;
    // An ad removal that arrives while the player is still at level 1 is granted but not recorded
    // either.
    if (player.Level <= 1 && (row->NoAd == 1 || row->Type == 3)) return IAPSDK::Grant::Granted;
    IAPBuySuccTrackEvent record;
    record.Name = row->Name;
    record.RewardCash = rewardCash;
    record.ShuffleNum = row->ShuffleNum;
    record.HintNum = row->HintNum;
    record.FreezeNum = row->FreezeNum;
    record.AddTimeNum = row->AddtimeNum;
    record.StormNum = row->StormNum;
    record.UndoNum = row->UndoNum;
    record.AddTimeTime = row->AddtimeTime;
    record.StormTime = row->StormTime;
    record.TransactionId = transactionId;
    record.Price = row->Price;
    record.Trigger();
    return IAPSDK::Grant::Granted;
}

// The order of the cases matters: the piggy bank is known by name and the pass by type, and both
// return before the row's own goods are looked at. The result tells OnBuySucc whether to send
// IapBuySuccess.
bool IAPLogic::doBuySuccess(const IapShopElement& row, bool countsToo) {
    Engine::Debug::Log("<color=green>IAPLogic-->doBuySuccess</color> " + row.Name);
    PlayerData& player = *DataMng::Instance().PlayerData;
    if (row.Name == GameConfig::IAPPiggyBankName) {
        player.getBankCash();
        return false;
    }
    // Every pass row gives the ticket, the other pass group's too.
    if (row.Type == 7) {
        DataMng::Instance().PassData->setGoldenPass();
        return false;
    }
    // Only the countable goods depend on countsToo. A row with 500 cash and NoAd 1 that was
    // granted before adds no cash the second time.
    if (countsToo) {
        if (row.CashNum > 0) player.addCash(row.CashNum);
        if (row.ShuffleNum > 0) player.addItemNum(ItemType::Shuffle, row.ShuffleNum);
        if (row.HintNum > 0) player.addItemNum(ItemType::Hint, row.HintNum);
        if (row.FreezeNum > 0) player.addItemNum(ItemType::Freeze, row.FreezeNum);
        if (row.AddtimeNum > 0) player.addItemNum(ItemType::AddTime, row.AddtimeNum);
        if (row.StormNum > 0) player.addItemNum(ItemType::Storm, row.StormNum);
        if (row.UndoNum > 0) player.addItemNum(ItemType::Undo, row.UndoNum);
        if (row.UnlimitedLife > 0) player.addItemNum(ItemType::UnlimitedLife, row.UnlimitedLife);
        if (row.AddtimeTime > 0) player.AddUnlimitedItemTime(ItemType::UnlimitedAddtime, row.AddtimeTime);
        if (row.StormTime > 0) player.AddUnlimitedItemTime(ItemType::UnlimitedStorm, row.StormTime);
    }
    // Outside the check above on purpose: setting the flag twice does no harm, and a restore has
    // to bring the ad removal back.
    if (row.NoAd == 1 || row.Type == 3) player.IsRemoveAd(true);
    return true;
}
