// DailyRewardLogic: the gate, the draw and the claim of the daily bonus.
#include "home/DailyRewardLogic.h"

#include <cmath>
#include <iterator>
#include <string>

#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "core/util/RandomHelper.h"
#include "data/records/DataMng.h"
#include "data/records/OtherData.h"
#include "data/tables/DailyBonusTable.h"
#include "data/tables/GameTable.h"
#include "engine/Debug.h"
#include "levels/UserTypeLogic.h"
#include "shell/GameConfig.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// Decides whether the day's bonus is due, draws one row by weight and grants it. Init loads the
// rows, and both IsNeedToShow and GenerateTodayReward filter them through Candidates, so the gate
// opens only when the draw can find a row. The draw has to come before Claim, which pays out
// todayRewards without clearing it; that is how the video claim can grant the same prize again.
const char* TypeName(RewardType type) {
    static constexpr const char* names[] = {"Cash", "Shuffle", "Hint", "Freeze", "AddTime", "Storm", "Undo",
                                            "UnlimitedLife", "DoubleWeekly", "UnlimitedHint", "UnlimitedUndo",
                                            "UnlimitedShuffle", "UnlimitedFreeze", "UnlimitedStorm", "UnlimitedAddtime"};
    const auto at = static_cast<size_t>(type);
    return at < std::size(names) ? names[at] : "Unknown";
}

} // namespace

// Can run again, as the old prize and rows are dropped first. Without the table the rows stay
// empty and IsNeedToShow answers false.
void DailyRewardLogic::Init() {
    InitData();
    data = DataMng::Instance().OtherData;
    rewardElements.clear();
    if (auto table = GameTable::GetTable<DailyBonusTable>())
        for (const auto& row : table->GetAllElement()) rewardElements.push_back(row);
}

bool DailyRewardLogic::IsKnownType(int type) { return type >= 0 && type < static_cast<int>(RewardType::END); }

int DailyRewardLogic::CashPrize(float reward, float ratio) {
    // Rounds down twice: a reward of 1.5 is 150 coins, and a ratio of 1.25 makes that 187.5, paid
    // as 187.
    const float coins = std::floor(reward * static_cast<float>(GameConfig::UnitCashNum));
    return static_cast<int>(std::floor(ratio * coins));
}

std::vector<std::shared_ptr<const DailyBonusElement>> DailyRewardLogic::Candidates(
    const std::vector<std::shared_ptr<const DailyBonusElement>>& rows, int cash) {
    std::vector<std::shared_ptr<const DailyBonusElement>> usable, fit;
    for (const auto& row : rows)
        if (row && IsKnownType(row->Type)) usable.push_back(row);
    const auto coins = static_cast<float>(cash);
    const auto unit = static_cast<float>(GameConfig::UnitCashNum);
    // The band is open below and closed above: from 1 to 5 with a unit of 100 fits 101 to 500
    // coins, so two adjoining bands never both hold the same balance.
    for (const auto& row : usable)
        if (row->HintRatioConditionFrom * unit < coins && coins <= row->HintRatioConditionTo * unit) fit.push_back(row);
    // An empty result therefore means that no row has a known type, whatever the coins.
    return fit.empty() ? usable : fit;
}

bool DailyRewardLogic::IsNeedToShow() const {
    const auto& player = *DataMng::Instance().PlayerData;
    if (player.Level < 9) return false;
    const Orvane::DateTime now = DateTimeUtil::Now();
    if (DateTimeUtil::CalcDiffDay(player.FirstAccessTime, now) <= 0 && player.Level < 14) return false;
    // A gift that cannot open is no bonus.
    if (Candidates(rewardElements, player.Cash).empty()) return false;
    // Falls back to the current record while data is unset, as before Init.
    const auto record = data ? data : DataMng::Instance().OtherData;
    return DateTimeUtil::CalcDiffDay(record->LastDailyBonusTime, now) >= 1;
}

void DailyRewardLogic::Show() { UIHelp::Open(UIName::DailyRewardUI); }

const std::vector<RewardData>& DailyRewardLogic::GenerateTodayReward() {
    // This loop only reports; Candidates leaves these rows out by itself.
    for (const auto& row : rewardElements)
        if (row && !IsKnownType(row->Type))
            Engine::Debug::LogWarning("DailyRewardLogic: row " + std::to_string(row->Id) + " has the unknown prize type " +
                                      std::to_string(row->Type) + " and is never drawn");
    const auto candidates = Candidates(rewardElements, DataMng::Instance().PlayerData->Cash);
    todayRewards.clear();
    if (candidates.empty()) return todayRewards;
    std::vector<int> weights;
    for (const auto& row : candidates) weights.push_back(row->Weight);
    // The weights stand in the order of the candidates, so the drawn index points straight at its
    // row. An empty draw falls back to the first candidate.
    const auto order = RandomHelper::GetRandomList(weights, 1, -1);
    const DailyBonusElement& row = *candidates[order.empty() ? 0 : static_cast<size_t>(order.front())];
    todayRewardId = row.Id;
    RewardData prize;
    prize.type = static_cast<RewardType>(row.Type);
    if (prize.type == RewardType::Cash) {
        // A ratio set from outside wins over the user-type logic. The factor applies to coins
        // alone; other prizes take the whole part of Reward, so 3.7 gives 3.
        const float factor = ratio ? ratio() : UserTypeLogic::Instance().GetDailyBonusRatio();
        prize.count = CashPrize(row.Reward, factor);
    } else {
        prize.count = static_cast<int>(std::floor(row.Reward));
    }
    Engine::Debug::Log("<color=green>DailyRewardLogic-->GenerateTodayReward</color> " +
                       std::string(TypeName(prize.type)));
    todayRewards.push_back(prize);
    return todayRewards;
}

void DailyRewardLogic::setLastClaimTime() {
    const auto record = data ? data : DataMng::Instance().OtherData;
    record->LastDailyBonusTime = DateTimeUtil::Now();
    record->Save();
}

void DailyRewardLogic::Claim(bool isRVDouble) {
    // The day's mark and the prize are one change: both on disk or neither.
    Orvane::Data::StorageHelp::SaveBatch together;
    Orvane::Data::StorageHelp::Touch(*(data ? data : DataMng::Instance().OtherData));
    Orvane::Data::StorageHelp::Touch(*DataMng::Instance().PlayerData);
    DailyRewardTrackEvent plain;
    RewardedAdRewardTrackEvent video;
    // The video claim leaves the day's mark alone, because DailyRewardPanel::Init has already made
    // the plain claim by the time the video can be watched.
    if (isRVDouble) {
        video.From = RewardedAdFrom::DailyRewardDouble;
    } else {
        setLastClaimTime();
        plain.YmdDate = DateTimeUtil::Now().DayKey();
    }
    std::vector<RewardData> granted;
    for (const auto& reward : todayRewards) {
        // Drawn prizes have passed this test in Candidates. A reward put into the public list in
        // another way is skipped here and stays out of the tracked list too.
        if (!IsKnownType(static_cast<int>(reward.type))) {
            Engine::Debug::LogWarning("DailyRewardLogic: the prize type " + std::to_string(static_cast<int>(reward.type)) +
                                      " cannot be granted");
            continue;
        }
        reward.Add2Player(false);
        granted.push_back(reward);
    }
    // The cast gives both choices the shared base type, so one reference can fill and trigger
    // whichever event applies.
    TrackEventWithHintBase& record = isRVDouble ? static_cast<TrackEventWithHintBase&>(video) : plain;
    TrackHelper::RewardDataList2TrackEvent(record, granted);
    record.Trigger();
}

// The logic is held weakly, so the queue entry does not keep it alive; once it is gone the entry
// is never due and Show does nothing.
DailyRewardPopUpUI::DailyRewardPopUpUI(std::shared_ptr<DailyRewardLogic> logic)
    : PopUpUI(PopUpUIType::DailyRewardUI), logic_(logic) {}

bool DailyRewardPopUpUI::IsNeedToShow() {
    auto logic = logic_.lock();
    return logic && logic->IsNeedToShow();
}

void DailyRewardPopUpUI::Show() {
    if (auto logic = logic_.lock()) logic->Show();
}
