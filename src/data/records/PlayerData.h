// The main saved record: level, coins, stars, lives, boosters, unlimited timers, piggy bank and ids.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "core/storage/Storage.h"
#include "data/tables/IapShopTable.h"
#include "data/tables/InventoryItemType.h"
#include "data/records/ItemType.h"

/// Every mutator saves the record, except the flag setters (IsRated, IsBought, IsRemoveAd) and the
/// plain setters. Lives, unlimited lives, the unlimited boosters and the first access follow the
/// trusted clock (DateTimeUtil::Now).
class PlayerData : public Orvane::Data::Storage {
public:
    /// Slots of ItemNums and ItemUseCounts: ItemType 0 to 6.
    static constexpr size_t ItemSlotCount = 7;

    PlayerData();

    int Version = 1;
    /// Lives as of the last regeneration; read them through getCurrentLife().
    int Life = 0;
    int64_t LoseLifeTimeStamp = 0;
    /// The level to play next (1-based).
    int Level = 1;
    int ChapterGotLevel = -1;
    int StarRewardGotLevel = 0;
    int Cash = 0;
    int StarCount = 0;
    int BankCash = 0;
    Orvane::DateTime ShowBankBtnTime;
    bool IsBankCashFull = false;
    /// Booster stock by ItemType 0 to 6 (slot 6 unused: unlimited lives are a time).
    std::array<int, ItemSlotCount> ItemNums{};
    /// Booster uses by ItemType 0 to 6.
    std::array<int, ItemSlotCount> ItemUseCounts{};
    /// End times of the unlimited boosters and the double-weekly bonus, by ItemType 7 to 13.
    std::map<ItemType, Orvane::DateTime> UnlimitedItems;
    /// First open (trusted local time); the minimum date means never opened.
    Orvane::DateTime FirstAccessTime;
    int Score = 0;
    bool hasGotPiggyBank = false;
    Orvane::DateTime PopAllowTrackingTime;
    bool HasPopTracking = false;
    bool HasSetTracking = false;
    bool HasGotTrackingReward = false;
    /// End of unlimited lives (trusted local time).
    Orvane::DateTime UnlimitedLifeTime;
    /// Start of the running regeneration period (trusted local time).
    Orvane::DateTime LostLifeTime;
    Orvane::DateTime DoubleScoreTime;
    std::array<Orvane::DateTime, 3> UnlimitedPropsTimes{};
    int RateUIPopLevel = 0;
    int WinContinuityLevel = 0;
    bool WinContinuityPopUp = false;

    /// The device-based id ("" until MakeMissingIds).
    std::string UserId() const { return userId_; }
    void UserId(std::string value) { userId_ = std::move(value); }
    /// The player id used with the game server and the services ("" until MakeMissingIds).
    std::string Id() const { return id_; }
    void Id(std::string value) { id_ = std::move(value); }
    /// Makes the ids the record lacks and saves once when it made one; true when it did. The record
    /// owner calls it after loading, so that the ids are made once and a load never saves.
    bool MakeMissingIds();
    // Flags: a change is kept and, unless the record is loading, reported; they do not save.
    bool IsRated() const { return isRated_; }
    void IsRated(bool value);
    bool IsBought() const { return isBought_; }
    void IsBought(bool value);
    bool IsRemoveAd() const { return isRemoveAd_; }
    void IsRemoveAd(bool value);

    // Views of ItemNums; the setters do not save.
    int ShuffleNum() const { return ItemNums[0]; }
    void ShuffleNum(int value) { ItemNums[0] = value; }
    int HintNum() const { return ItemNums[1]; }
    void HintNum(int value) { ItemNums[1] = value; }
    int FreezeNum() const { return ItemNums[2]; }
    void FreezeNum(int value) { ItemNums[2] = value; }
    int AddTimeNum() const { return ItemNums[3]; }
    void AddTimeNum(int value) { ItemNums[3] = value; }
    int StormNum() const { return ItemNums[4]; }
    void StormNum(int value) { ItemNums[4] = value; }
    int UndoNum() const { return ItemNums[5]; }
    void UndoNum(int value) { ItemNums[5] = value; }

    // ---- lives ----
    /// Remote "EnergyMax", or the battle pass's cap while its ticket is held.
    int getCurrentEnergyMax() const;
    /// Adds one life per whole regeneration period since LostLifeTime (the clock runs also at the cap),
    /// and saves when it added any.
    void computeLifeRecover();
    int getCurrentLife();
    bool isLifeFull();
    bool isNoLifeFull();
    bool checkLife(int count);
    /// Takes lives (none while lives are unlimited); the first from a full stock starts a period.
    void delLife(int count);
    void addLife(int count);
    void levelClearGiveBackLife();
    /// Whole seconds until the lives are full, plus 5; 0 when full.
    int getRecoverFullLifeTimeLeft();
    bool isUnlimitedLifeTime() const;
    /// Seconds of unlimited lives left, with fraction.
    double getUnlimitedLifeLeft() const;
    /// Extends unlimited lives from now or from their end, whichever is later, and refills the lives.
    void addUnlimitedLifeTime(int minutes);
    Orvane::DateTime getUnlimitedPropsTime(InventoryItemType type) const;

    // ---- coins ----
    void addCash(int cash, bool isDisplayUpdate = false);
    /// The one way to pay coins: takes `price` and applies `grant` (the goods: stock, lives, a
    /// continue) in one batch, so the files hold both or neither. False, changing nothing, for a
    /// price below 0 or above the coins held, and when the grant throws (its changes are put back).
    /// A payment refreshes the coin display (UIHelp::UpdateLogicCashToDisplay).
    bool Spend(int price, const std::function<void()>& grant = {});
    /// `originalCoins` scaled by the payer and remote multipliers, rounded up to a multiple of 5.
    int GetMultiplierCoins(int originalCoins) const;
    /// The game's coin price scale: GetMultiplierCoins(remote "TimeoutFirstCash" × rate).
    int GetMulitplierCoinsByTimeoutFirstCash(float rate) const;

    // ---- boosters (ItemType 0 to 6; other values throw std::out_of_range) ----
    /// Adds stock; UnlimitedLife adds `num` minutes of unlimited lives instead.
    void addItemNum(ItemType type, int num);
    /// Counts one use and takes `num` from the stock, except for the first use at the unlock level.
    void delItemNum(ItemType type, int num);
    int getItemNum(ItemType type) const;
    void addItemUsedCount(ItemType type);
    int getItemUsedCount(ItemType type) const;
    /// Extends an unlimited booster (ItemType 7 to 13) from now or from its end, whichever is later.
    void AddUnlimitedItemTime(ItemType itemType, int mins);
    /// The end time of the booster's unlimited timer (a basic booster reads its unlimited kind's).
    Orvane::DateTime GetUnlimitedItemTime(ItemType itemType) const;
    int GetUnlimitedItemLeftSeconds(ItemType itemType) const;

    // ---- stars ----
    void addStar(int count);
    void delStar(int count);
    bool checkStar(int count) const;

    // ---- piggy bank ----
    void addBankCash();
    void syncBankCashIsFull();
    bool checkBankCashIsFull() const;
    /// Empties the piggy bank into the coins.
    void getBankCash();

    // ---- level ----
    /// The next level; past the last designed one the loop levels advance. The largest int stays.
    void addLevel();

    // ---- purchases ----
    /// The one purchase ever made was the ad removal.
    bool IsOnlyBuyRemoveAd() const;
    bool IsBoughtExceptOnlyRemoveAd() const;
    /// Store transactions already granted, newest last, at most MaxGrantedTransactions: saved with
    /// each grant, so that a purchase delivered again is never granted twice.
    std::vector<std::string> GrantedTransactions;
    static constexpr size_t MaxGrantedTransactions = 500;
    /// Non-consumable products granted once: delivered again (a restore) they only set their
    /// entitlement.
    std::vector<std::string> GrantedNonConsumables;
    bool HasGrantedTransaction(const std::string& transactionId) const;
    /// Adds to the ledger, dropping the oldest past the bound; does not save.
    void AddGrantedTransaction(const std::string& transactionId);


    std::string GetName() const override { return "PlayerData"; }
    /// A level below the first (a damaged or edited file) is read as the first.
    void AfterLoad() override;
    ORVANE_STORAGE(PlayerData, Version, Life, LoseLifeTimeStamp, Level, ChapterGotLevel, StarRewardGotLevel, Cash,
                   StarCount, BankCash, ShowBankBtnTime, IsBankCashFull, ItemNums, ItemUseCounts, UnlimitedItems,
                   FirstAccessTime, Score, hasGotPiggyBank, PopAllowTrackingTime, HasPopTracking, HasSetTracking,
                   HasGotTrackingReward, UnlimitedLifeTime, LostLifeTime, DoubleScoreTime, UnlimitedPropsTimes,
                   RateUIPopLevel, WinContinuityLevel, WinContinuityPopUp, UserId, Id, IsRated, IsBought,
                   IsRemoveAd, GrantedTransactions, GrantedNonConsumables)

private:
    /// Takes `cash` coins; only Spend calls it.
    bool delCash(int cash);
    /// The slot of `type` in ItemNums and ItemUseCounts; throws for a type without one.
    static size_t Slot(ItemType type);
    /// computeLifeRecover without the save, for changes that save once when done; true when it added lives.
    bool RecoverLives();

    std::string userId_;
    std::string id_;
    bool isRated_ = false;
    bool isBought_ = false;
    bool isRemoveAd_ = false;
};
