// User type bits and the daily-bonus ratios from the player's coins and the two design tables.
#include "levels/UserTypeLogic.h"

#include <string>

#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "engine/Debug.h"
#include "engine/Random.h"

namespace {

float ContinuePrice() { return static_cast<float>(DataMng::Instance().PlayerData->GetMulitplierCoinsByTimeoutFirstCash(1.0f)); }

} // namespace

int UserTypeLogic::GetType() const {
    const auto& player = *DataMng::Instance().PlayerData;
    int type = 0;
    if (!player.IsBought()) type += 2;
    if (static_cast<float>(player.Cash) < ContinuePrice()) type += 1;
    return type;
}

float UserTypeLogic::GetAdjustRatio() const {
    return AdjustRatio(static_cast<float>(DataMng::Instance().PlayerData->Cash), ContinuePrice(),
                       *GameTable::GetTable<CashRewardAdjustTable>());
}

float UserTypeLogic::GetDailyBonusRatio() const {
    return DailyBonusRatio(*GameTable::GetTable<UserTypeTable>(), DataMng::Instance().PlayerData->IsBought(),
                           GetAdjustRatio());
}

float UserTypeLogic::AdjustRatio(float cash, float price, CashRewardAdjustTable& table) {
    const auto& rows = table.GetAllElement();
    if (rows.empty()) return 0;
    // A price of 0 gives an infinite or undefined ratio, which no bound but the last row's takes.
    float ratio = cash / price;
    for (const auto& row : rows)
        if (ratio <= static_cast<float>(row->HintRatio)) return row->RewardRatio;
    return rows.back()->RewardRatio;
}

namespace {
/// A random point of the player type's range in `field`, times the adjust ratio; a missing row or a
/// short range is logged and counts as the range 1 to 1.
float RangeRatio(const UserTypeTable& table, bool isBought, float adjustRatio,
                 std::vector<float> UserTypeElement::*field, const char* what) {
    int id = isBought ? 1 : 2;
    auto row = table.GetElement(id);
    if (!row || ((*row).*field).size() < 2) {
        Engine::Debug::LogError(std::string("UserTypeLogic: no ") + what + " range for user type " + std::to_string(id) +
                                "; the ratio counts as 1");
        return adjustRatio;
    }
    const auto& range = (*row).*field;
    return Engine::Random::Range(range[0], range[1]) * adjustRatio;
}
} // namespace

float UserTypeLogic::DailyBonusRatio(const UserTypeTable& table, bool isBought, float adjustRatio) {
    return RangeRatio(table, isBought, adjustRatio, &UserTypeElement::DailyBonusRatio, "daily bonus");
}

float UserTypeLogic::ChapterBonusRatio(const UserTypeTable& table, bool isBought, float adjustRatio) {
    return RangeRatio(table, isBought, adjustRatio, &UserTypeElement::ChapterBonusRatio, "chapter bonus");
}

float UserTypeLogic::GetChapterBonusRatio() const {
    return ChapterBonusRatio(*GameTable::GetTable<UserTypeTable>(), DataMng::Instance().PlayerData->IsBought(),
                             GetAdjustRatio());
}
