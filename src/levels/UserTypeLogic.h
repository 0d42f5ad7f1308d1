// The player's type (bought or not, coins short of the first time-out continue) and the coin ratios.
#pragma once
#include "data/tables/CashRewardAdjustTable.h"
#include "data/tables/UserTypeTable.h"
#include "engine/Singleton.h"

/// Stateless: reads the player record and the two tables on every call.
class UserTypeLogic : public Engine::Singleton<UserTypeLogic> {
public:
    /// Bit 1: never bought; bit 0: coins below the first time-out continue's price.
    int GetType() const;
    /// The coin-position ratio of the first "CashRewardAdjust" row the coins-to-price ratio reaches.
    float GetAdjustRatio() const;
    /// A random point of the player type's daily range, times the adjust ratio.
    float GetDailyBonusRatio() const;
    /// The same over the player type's chapter range.
    float GetChapterBonusRatio() const;

    /// The adjust ratio of `cash` against `price` over `table`'s rows; 0 without rows.
    static float AdjustRatio(float cash, float price, CashRewardAdjustTable& table);
    /// The daily ratio from `table`'s row for the player; a missing row or a short range is
    /// logged and counts as the range 1 to 1.
    static float DailyBonusRatio(const UserTypeTable& table, bool isBought, float adjustRatio);
    static float ChapterBonusRatio(const UserTypeTable& table, bool isBought, float adjustRatio);

private:
    friend class Engine::Singleton<UserTypeLogic>;
    UserTypeLogic() = default;
};
