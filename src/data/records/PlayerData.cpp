// The player record's rules: life regeneration, coin scaling, boosters, timers, piggy bank and level.
#include "data/records/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/records/IShopCatalogue.h"
#include "core/track/AppTrackEvents.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/LevelTrackEvents.h"
#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "data/tables/PaidUserCoinMultiplierTable.h"
#include "engine/Debug.h"
#include "shell/GameConfig.h"
#include "ui/UIHelp.h"

using Orvane::DateTime;
using Orvane::TimeSpan;

namespace {

// In ticks, so that LostLifeTime can move by exact whole periods.
constexpr int64_t LifeRecoverTicks = GameConfig::LifeRecoverTime * TimeSpan::TicksPerSecond;

/// Whole seconds of a span, the fraction dropped.
int64_t WholeSeconds(TimeSpan span) { return span.Ticks() / TimeSpan::TicksPerSecond; }

/// A count of seconds as an int; a date far ahead (a damaged or restored record) saturates
/// instead of wrapping negative.
int SaturatedInt(int64_t seconds) {
    // Only the upper end is capped; both callers return 0 for a past date before they get here.
    return static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
}

/// A coin amount as an int: a product of remote and table values saturates instead of overflowing.
int SaturatedCoins(double coins) {
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (std::isnan(coins)) return 0;
    // The margin of 5 leaves room for GetMultiplierCoins to round up: the limit 2147483642 has
    // remainder 2, gains 3 and still fits an int.
    const double limit = std::numeric_limits<int>::max() - 5;
    return static_cast<int>(std::clamp(coins, -limit, limit));
}

/// A float as its shortest text ("1", "1.5").
std::string FloatText(float value) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    // to_chars writes no terminating zero, so the text is built from the two pointers.
    return std::string(buf, end);
}

/// The payer multiplier for a lifetime spend: the first row whose bracket reaches it.
float PaidUserMultiplier(float dollar) {
    // The first match wins, so the rows must ascend by TotalCostUSD. With brackets 10 and 50, a
    // spend of 10 takes the first row, 10.01 the second, and 60 falls through to the last.
    const auto& rows = GameTable::GetTable<PaidUserCoinMultiplierTable>()->GetAllElement();
    if (rows.empty()) {
        Engine::Debug::LogWarning("[MulCoins] PaidUserCoinMultiplier has no rows; multiplier 1");
        return 1;
    }
    for (const auto& row : rows)
        if (static_cast<float>(row->TotalCostUSD) >= dollar) return row->PaidUserCoinMultiplier;
    // A spend above every bracket keeps the top bracket's multiplier.
    return rows.back()->PaidUserCoinMultiplier;
}

} // namespace

// Replaces the header's default of 0, so a new record starts with full lives; the pass cap is not
// consulted here.
PlayerData::PlayerData() : Life(GameConfig::EnergyMax()) {}

void PlayerData::AfterLoad() { Level = std::max(Level, 1); }

size_t PlayerData::Slot(ItemType type) {
    auto slot = static_cast<int>(type);
    // Checked while still signed, so a negative value is refused instead of becoming a huge index.
    // The unlimited kinds from 7 up throw here too.
    if (slot < 0 || slot >= static_cast<int>(ItemSlotCount))
        throw std::out_of_range("PlayerData: item type " + std::to_string(slot) + " has no stock slot");
    return static_cast<size_t>(slot);
}

// ---- ids and flags ----

bool PlayerData::MakeMissingIds() {
    bool made = false;
    if (userId_.empty()) {
        userId_ = Util::GetUniqueId();
        made = true;
    }
    if (id_.empty()) {
        id_ = Util::GenUUID();
        made = true;
    }
    if (made) Save();
    return made;
}

void PlayerData::IsRated(bool value) {
    if (value == isRated_) return;
    isRated_ = value;
    // The flag is stored before this test, so loading fills it silently; otherwise each load of a
    // rated record would report a change again.
    if (IsLoading()) return;
    SetRatedTrackEvent record;
    record.IsRated = value;
    record.Trigger();
}

void PlayerData::IsBought(bool value) {
    if (value == isBought_) return;
    isBought_ = value;
    if (IsLoading()) return;
    SetBoughtTrackEvent record;
    record.IsBought = value;
    record.Trigger();
}

void PlayerData::IsRemoveAd(bool value) {
    if (value == isRemoveAd_) return;
    isRemoveAd_ = value;
    if (IsLoading()) return;
    SetRemoveAdTrackEvent record;
    record.IsRemoveAd = value;
    record.Trigger();
}

// ---- lives ----

int PlayerData::getCurrentEnergyMax() const {
    // Only the ticket counts. PassData::clearData drops it when the season moves on, and the cap
    // then falls back to the remote value.
    if (DataMng::Instance().PassData->passTicket) return GameConfig::GoldenPass::LifeMax();
    return GameConfig::EnergyMax();
}

// Turns elapsed time into lives and moves LostLifeTime forward by the periods used. After two and
// a half periods it adds 2 lives and leaves LostLifeTime half a period behind now, so the next
// life is due after another half.
bool PlayerData::RecoverLives() {
    DateTime now = DateTimeUtil::Now();
    // A start time ahead of the clock gives nothing until the clock has passed it.
    if (now <= LostLifeTime) return false;
    int64_t periods = WholeSeconds(now - LostLifeTime) / GameConfig::LifeRecoverTime;
    if (periods == 0) return false;
    // The elapsed part of the current period carries over.
    LostLifeTime = LostLifeTime.AddTicks(periods * LifeRecoverTicks);
    // Added as floats, so a very long absence, or a LostLifeTime still at the minimum date, cannot
    // overflow an int. The clamp also lowers a stock that stands above a cap that has since
    // dropped.
    float lives = std::clamp(static_cast<float>(Life) + static_cast<float>(periods), 0.0f,
                             static_cast<float>(getCurrentEnergyMax()));
    Life = static_cast<int>(lives);
    return true;
}

void PlayerData::computeLifeRecover() {
    // RecoverLives also returns true when the lives were already at the cap and only LostLifeTime
    // moved, so that move is saved as well.
    if (RecoverLives()) Save();
}

// Not a plain getter: it regenerates first and may save the record, hence not const.
int PlayerData::getCurrentLife() {
    computeLifeRecover();
    return Life;
}

bool PlayerData::isLifeFull() { return getCurrentLife() >= getCurrentEnergyMax(); }

// Despite the name, true when not even one life is left.
bool PlayerData::isNoLifeFull() { return getCurrentLife() < 1; }

bool PlayerData::checkLife(int count) {
    // While lives are unlimited, any count passes and nothing is regenerated.
    if (isUnlimitedLifeTime()) return true;
    return getCurrentLife() >= count;
}

void PlayerData::delLife(int count) {
    if (isUnlimitedLifeTime()) return;
    // Must run before the full-stock test: lives already earned may fill the stock, and then a new
    // period has to start. From a partial stock the running period goes on, so the time already
    // waited is kept.
    RecoverLives();
    // The first life lost from a full stock starts a fresh period.
    if (Life >= getCurrentEnergyMax()) LostLifeTime = DateTimeUtil::Now();
    Life -= count;
    Save();
}

void PlayerData::addLife(int count) {
    RecoverLives();
    // Summed in 64 bits so a large count cannot overflow before the clamp. With cap 5, 4 lives and
    // a count of 2, the sum 6 becomes 5 and the surplus is lost.
    int64_t lives = static_cast<int64_t>(Life) + count;
    Life = static_cast<int>(std::clamp<int64_t>(lives, 0, getCurrentEnergyMax()));
    Save();
}

void PlayerData::levelClearGiveBackLife() { addLife(1); }

int PlayerData::getRecoverFullLifeTimeLeft() {
    // getCurrentLife regenerates first, so LostLifeTime below is the start of the running period.
    int missing = getCurrentEnergyMax() - getCurrentLife();
    if (missing <= 0) return 0;
    // Counted from the period's start, not from now: with 2 lives missing and half a period gone,
    // one and a half periods remain.
    DateTime full = LostLifeTime.AddTicks(missing * LifeRecoverTicks);
    DateTime now = DateTimeUtil::Now();
    if (full <= now) return 0;
    return SaturatedInt(WholeSeconds(full - now) + 5);
}

bool PlayerData::isUnlimitedLifeTime() const { return DateTimeUtil::Now() < UnlimitedLifeTime; }

double PlayerData::getUnlimitedLifeLeft() const {
    DateTime now = DateTimeUtil::Now();
    if (now >= UnlimitedLifeTime) return 0;
    return (UnlimitedLifeTime - now).TotalSeconds();
}

void PlayerData::addUnlimitedLifeTime(int minutes) {
    DateTime now = DateTimeUtil::Now();
    // With 10 minutes left, adding 30 ends 40 minutes from now; with an expired timer, 30 minutes
    // from now.
    UnlimitedLifeTime = std::max(now, UnlimitedLifeTime).AddMinutes(minutes);
    RecoverLives();
    if (Life < getCurrentEnergyMax()) Life = getCurrentEnergyMax();
    Save();
}

DateTime PlayerData::getUnlimitedPropsTime(InventoryItemType type) const {
    // The minimum date reads as long expired; UnlimitedPropsTimes is not consulted.
    return type == InventoryItemType::UnlimitedLife ? UnlimitedLifeTime : DateTime::MinValue();
}

// ---- coins ----

void PlayerData::addCash(int cash, bool isDisplayUpdate) {
    (void)isDisplayUpdate;
    // Either value of isDisplayUpdate does the same, and unlike Spend this does not refresh the
    // coin display.
    Cash += cash;
    Save();
}

bool PlayerData::delCash(int cash) {
    // A negative amount is refused because subtracting it would add coins.
    if (cash < 0 || Cash < cash) return false;
    Cash -= cash;
    Save();
    return true;
}

bool PlayerData::Spend(int price, const std::function<void()>& grant) {
    if (price < 0 || price > Cash) {
        Engine::Debug::LogWarning("PlayerData Spend refused: price " + std::to_string(price) + ", coins " +
                                  std::to_string(Cash));
        return false;
    }
    try {
        // Lives inside the try block, so it has ended before the catch body or the display refresh
        // runs. The saves made by delCash and the grant fall within it.
        Orvane::Data::StorageHelp::SaveBatch together;
        // Comes before delCash, so the batch knows the record with the coins it held before the
        // payment.
        Orvane::Data::StorageHelp::Touch(*this);
        if (!delCash(price)) return false;
        // An empty grant is skipped; calling it would throw and turn the payment into a failure.
        if (grant) grant();
    } catch (const std::exception& e) {
        // The batch has put the coins and the goods back and written nothing.
        Engine::Debug::LogError(std::string("PlayerData Spend failed, nothing paid: ") + e.what());
        return false;
    }
    UIHelp::UpdateLogicCashToDisplay();
    return true;
}

// Example: 101 coins with payer multiplier 1.5 and remote 1 give 151.5, cut to 151; the remainder
// 1 adds 4, making 155. An amount that is already a multiple of 5 stays.
int PlayerData::GetMultiplierCoins(int originalCoins) const {
    float multiplier = 1;
    if (GameConfig::IsPaidUserCoinMultiplierOpen()) multiplier = PaidUserMultiplier(DataMng::Instance().StatData->Dollar);
    float remote = GameConfig::CoinGetMultiplier();
    int coins = SaturatedCoins(static_cast<double>(multiplier * static_cast<float>(originalCoins) * remote));
    Engine::Debug::Log("[MulCoins] coins: " + std::to_string(coins) + " = originalCoins : " + std::to_string(originalCoins) +
                       " * multiplier : " + FloatText(multiplier) +
                       " * GameConfig.CoinGetMultiplier:" + FloatText(remote));
    // The remainder of a negative amount is zero or negative, so only positive amounts are rounded
    // up.
    int remainder = coins % 5;
    if (remainder >= 1) coins += 5 - remainder;
    Engine::Debug::Log("[MulCoins] 取整 coins: " + std::to_string(coins));
    return coins;
}

int PlayerData::GetMulitplierCoinsByTimeoutFirstCash(float rate) const {
    Engine::Debug::Log("[MulCoins] 倍率 rate: " + FloatText(rate));
    // The fraction is dropped before the multipliers apply: a base of 25 at rate 0.5 gives 12,
    // which multipliers of 1 then round to 15.
    return GetMultiplierCoins(SaturatedCoins(static_cast<double>(static_cast<float>(GameConfig::TimeoutFirstCash()) * rate)));
}

// ---- boosters ----

void PlayerData::addItemNum(ItemType type, int num) {
    // Looked up first, so a type without a slot throws before anything changes.
    size_t slot = Slot(type);
    if (type == ItemType::UnlimitedLife) addUnlimitedLifeTime(num);
    else ItemNums[slot] += num;
    Save();
}

void PlayerData::delItemNum(ItemType type, int num) {
    size_t slot = Slot(type);
    // The booster logic's unlock level (HintLogic::getUnlockLevel), read from the same list.
    int unlockLevel = GameConfig::HintUnlockLevelList.at(slot);
    // The count is still 0 only before the first use, so a second use at the same level is paid.
    // addItemUsedCount raises the same counter and thus ends the free use too.
    bool freeFirstUse = Level == unlockLevel && ItemUseCounts[slot] == 0;
    if (!freeFirstUse) ItemNums[slot] -= num;
    // Goes up by one whatever `num` is, and only after the free-use test has read it.
    ItemUseCounts[slot] += 1;
    Save();
}

int PlayerData::getItemNum(ItemType type) const { return ItemNums[Slot(type)]; }

void PlayerData::addItemUsedCount(ItemType type) {
    ItemUseCounts[Slot(type)] += 1;
    Save();
}

int PlayerData::getItemUsedCount(ItemType type) const { return ItemUseCounts[Slot(type)]; }

DateTime PlayerData::GetUnlimitedItemTime(ItemType itemType) const {
    // The six basic boosters are translated to their unlimited kind; other types are looked up
    // under their own key.
    ItemType key = itemType;
    switch (itemType) {
        case ItemType::Shuffle: key = ItemType::UnlimitedShuffle; break;
        case ItemType::Hint: key = ItemType::UnlimitedHint; break;
        case ItemType::Freeze: key = ItemType::UnlimitedFreeze; break;
        case ItemType::AddTime: key = ItemType::UnlimitedAddtime; break;
        case ItemType::Storm: key = ItemType::UnlimitedStorm; break;
        case ItemType::Undo: key = ItemType::UnlimitedUndo; break;
        default: break;
    }
    // find, unlike the index operator, adds no entry for a booster without a timer.
    auto it = UnlimitedItems.find(key);
    return it == UnlimitedItems.end() ? DateTime::MinValue() : it->second;
}

void PlayerData::AddUnlimitedItemTime(ItemType itemType, int mins) {
    DateTime end = GetUnlimitedItemTime(itemType);
    // The trusted clock, as for lives: moving the device clock neither adds nor takes booster time.
    DateTime now = DateTimeUtil::Now();
    // An expired timer, or the minimum date of a missing one, starts from now.
    if (end < now) end = now;
    // Stored under itemType as given, while the read above translates basic boosters. Callers must
    // pass the unlimited kind: a time stored under Hint would not be found.
    UnlimitedItems[itemType] = end.AddMinutes(mins);
    Save();
}

int PlayerData::GetUnlimitedItemLeftSeconds(ItemType itemType) const {
    DateTime end = GetUnlimitedItemTime(itemType);
    DateTime now = DateTimeUtil::Now();
    if (end < now) return 0;
    // The fraction is dropped, so the last part of a second already reads as 0.
    return SaturatedInt(WholeSeconds(end - now));
}

// ---- stars ----

void PlayerData::addStar(int count) {
    StarCount += count;
    Save();
}

void PlayerData::delStar(int count) {
    // A shortage takes nothing and gives the caller no sign; checkStar tells beforehand.
    if (!checkStar(count)) return;
    StarCount -= count;
    Save();
}

bool PlayerData::checkStar(int count) const { return StarCount >= count; }

// ---- piggy bank ----

void PlayerData::addBankCash() {
    // Refreshed before the addition: the win that fills the bank leaves the flag for the next check.
    syncBankCashIsFull();
    if (IsBankCashFull) return;
    // The last addition may be partial: with a maximum of 100 and steps of 30, 90 becomes 100.
    BankCash = std::min(BankCash + GameConfig::bankCashOnce, GameConfig::piggyBankMax);
    Save();
}

void PlayerData::syncBankCashIsFull() { IsBankCashFull = checkBankCashIsFull(); }

bool PlayerData::checkBankCashIsFull() const { return BankCash >= GameConfig::piggyBankMax; }

void PlayerData::getBankCash() {
    hasGotPiggyBank = true;
    int cash = BankCash;
    // Emptied before addCash, whose save then writes the empty bank and the new coins together.
    // IsBankCashFull keeps its old value until the next syncBankCashIsFull.
    BankCash = 0;
    addCash(cash);
}

// ---- level ----

void PlayerData::addLevel() {
    if (Level < std::numeric_limits<int>::max()) Level += 1;
    // Tested after the increment, so the step from MaxLevel to the level above it already advances
    // the loop index.
    if (Level > GameConfig::LevelAdjustment::MaxLevel) DataMng::Instance().LoopLevelData->addLoopIndex();
    Save();
    LevelUpTrackEvent().Trigger();
}

// ---- purchases ----

bool PlayerData::IsOnlyBuyRemoveAd() const {
    // Inferred, since no product name is compared: exactly one payment, the ad flag set, and a
    // lifetime spend that matches the price of a non-consumable row.
    const auto& stat = *DataMng::Instance().StatData;
    if (stat.PayNum != 1 || !IsRemoveAd()) return false;
    auto* catalogue = ShopCatalogue::Get();
    if (!catalogue) {
        Engine::Debug::LogError("PlayerData IsOnlyBuyRemoveAd: the shop rows are not available");
        // With this answer, IsBoughtExceptOnlyRemoveAd counts a buyer as having bought more than
        // the ad removal.
        return false;
    }
    for (const auto& row : catalogue->ShopElementsOfGroup()) {
        // The tolerance is the smallest positive float, so price and spend must in effect be
        // equal. Null rows are skipped.
        if (row && row->Kind == "nonconsumable" &&
            std::fabs(row->Price - stat.Dollar) <= std::numeric_limits<float>::denorm_min())
            return true;
    }
    return false;
}

bool PlayerData::IsBoughtExceptOnlyRemoveAd() const { return IsBought() && !IsOnlyBuyRemoveAd(); }

bool PlayerData::HasGrantedTransaction(const std::string& transactionId) const {
    return std::find(GrantedTransactions.begin(), GrantedTransactions.end(), transactionId) != GrantedTransactions.end();
}

void PlayerData::AddGrantedTransaction(const std::string& transactionId) {
    // A repeated id keeps its old place and does not become the newest.
    if (HasGrantedTransaction(transactionId)) return;
    GrantedTransactions.push_back(transactionId);
    // Trims from the front down to the newest 500, however many are over: 501 entries lose one, a
    // loaded list that has grown to 601 loses 101.
    if (GrantedTransactions.size() > MaxGrantedTransactions)
        GrantedTransactions.erase(GrantedTransactions.begin(),
                                  GrantedTransactions.end() - static_cast<std::ptrdiff_t>(MaxGrantedTransactions));
}
