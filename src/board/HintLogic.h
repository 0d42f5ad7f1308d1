// The booster rules: unlock levels, prices, spending from stock or coins, unlimited passes, pack
// exchange, icon labels and the queue of received rewards.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/ItemTable.h"
#include "data/records/ItemType.h"
#include "data/records/RewardType.h"
#include "engine/Singleton.h"
#include "engine/Sprite.h"

/// A received reward waiting to be presented.
struct ItemGetData {
    RewardType type = RewardType::Cash;
    int count = 0;
};

/// Stock, coins, use counts and pass end times live in the player record; the only state here is
/// the current attempt's unlimited-pass uses and the received-reward queue (neither is saved).
class HintLogic : public Engine::Singleton<HintLogic> {
public:
    static constexpr int MULTIPLE_COUNT = 3;
    static constexpr int MULTIPLE_PLUS_COUNT = 1;

    /// Received rewards, oldest first, one entry per reward type.
    std::vector<ItemGetData> getItemCountList;
    /// Per unlimited pass (position = pass type - 8): -1 not running when the attempt started,
    /// 0 running and unused, 1 used. Absent until the first attempt starts.
    std::optional<std::array<int, 6>> unlimitedItemsCanUse;

    /// The level at which booster `type` (0 to 5) unlocks; throws std::out_of_range for other types.
    static int getUnlockLevel(int type);
    /// The player's level has reached the booster's unlock level.
    static bool isUnLock(int type);
    static int getItemUsedCount(int type);
    /// The coin price: one booster for 0 to 5 (`count` ignored), `count` minutes of an unlimited
    /// booster for 8 to 13, 0 for the other types.
    static int GetHintPrice(int type, int count);
    static int GetOriginalPrice(int type, int count);
    /// The price of `minutes` of an unlimited booster whose single price is `cash`.
    static int GetUnlimitedItemPrice(int cash, int minutes);
    /// The price of a pack of three in the buy dialog; 0 for types other than 0 to 5.
    static int GetHintBuyPopPrice(int type);

    /// The first use on the unlock level is free whatever the stock.
    static bool IsFreeFirstUse(int type);
    /// Stock left, a free first use, or coins enough for one.
    static bool CanUseItem(int type);
    /// Spends one booster: from stock (or free on its unlock level) or paid with coins. False,
    /// with nothing taken or counted, when the coins do not cover it: the caller must not apply it.
    static bool UseItem(int type);
    /// UseItem for a duel: its own booster record, then the duel's effect (IHintDuel).
    static bool PKUseItem(int type);

    /// Starts an attempt: every pass running now may be used once in it.
    void OnGameStart();
    bool ItemCanUseUnlimited(int type) const;
    void UseUnlimitedItem(int type);
    /// The state of pass `type` (8 to 13) in the current attempt; -1 before the first attempt.
    int GetUnlimitedItemUseStatus(int type) const;

    static bool CheckCanExchangeItem(int type);
    /// Buys a pack of three with coins; false (nothing changed) when the coins fall short.
    static bool ExchangeItem(int type);

    /// The "Item" table's row for `type`, or null after the table's warning.
    static std::shared_ptr<const ItemElement> GetTableElement(int type);
    /// The icon "common3d/" + the row's Icon; null without a row.
    static std::shared_ptr<Engine::Sprite> GetElementIconSprite(int type);
    /// "+3" for a count of items; "45m" or "1.5h" for the minutes of a timed item.
    static std::string GetElementIconCountStr(int count, int type);

    void addToGetItemList(RewardType type, int count);
    std::optional<ItemGetData> popFromGetItemList();

private:
    friend class Engine::Singleton<HintLogic>;
    HintLogic() = default;
};
