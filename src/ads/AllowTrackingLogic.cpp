// AllowTrackingLogic: the tracking consent's gates and its one-time reward.
#include "ads/AllowTrackingLogic.h"

#include <exception>
#include <string>
#include <string_view>

#include "core/storage/StorageHelp.h"
#include "core/time/DateTimeUtil.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "platform/IOS14ATT.h"
#include "shell/GameConfig.h"

namespace {

// Decides when the consent dialog, its button and its reward apply, from the saved player record,
// the configured level and interval, and the platform's tracking status. checkPopAllowTracking
// passes the isShowWidget gate before it stamps or saves anything. The reward has a stricter gate,
// checkPopAllowTrackingReward, which setRewardToPlayer does not repeat: it tests the taken flag
// alone, so level and consent have to be checked before it is called. Once HasGotTrackingReward is
// saved, all of these paths answer no.
RewardType TypeOfName(std::string_view kind) {
    static constexpr std::pair<std::string_view, RewardType> names[] = {
        {"Cash", RewardType::Cash},
        {"Shuffle", RewardType::Shuffle},
        {"Hint", RewardType::Hint},
        {"Freeze", RewardType::Freeze},
        {"AddTime", RewardType::AddTime},
        {"Storm", RewardType::Storm},
        {"Undo", RewardType::Undo},
        {"UnlimitedLife", RewardType::UnlimitedLife},
        {"DoubleWeekly", RewardType::DoubleWeekly},
        {"UnlimitedHint", RewardType::UnlimitedHint},
        {"UnlimitedUndo", RewardType::UnlimitedUndo},
        {"UnlimitedShuffle", RewardType::UnlimitedShuffle},
        {"UnlimitedFreeze", RewardType::UnlimitedFreeze},
        {"UnlimitedStorm", RewardType::UnlimitedStorm},
        {"UnlimitedAddtime", RewardType::UnlimitedAddtime},
    };
    // Names match by exact spelling, case included: "UnlimitedAddtime" is found, while
    // "UnlimitedAddTime" would fall through to END.
    for (const auto& [name, type] : names)
        if (name == kind) return type;
    return RewardType::END;
}

} // namespace

void AllowTrackingLogic::Init() {}

std::vector<RewardData> AllowTrackingLogic::GetTrackingRewardList() {
    std::vector<RewardData> rewards;
    for (const RewardEntry& entry : GameConfig::trackingRewardList) rewards.push_back({TypeOfName(entry.kind), entry.count});
    const int coins = DataMng::Instance().PlayerData->GetMulitplierCoinsByTimeoutFirstCash(GameConfig::trackingRewardListCash);
    // The coins are an entry of their own even when the configured list has Cash too, so two
    // configured entries give a list of three.
    rewards.push_back({RewardType::Cash, coins});
    return rewards;
}

bool AllowTrackingLogic::isShowWidget() {
    const auto& player = *DataMng::Instance().PlayerData;
    return IOS14ATT::GetNeedIOS14ATT() && !player.HasGotTrackingReward && player.Level >= GameConfig::TrackingPopLevel;
}

bool AllowTrackingLogic::checkPopAllowTracking() {
    if (!isShowWidget()) return false;
    auto& player = *DataMng::Instance().PlayerData;
    const Orvane::DateTime now = DateTimeUtil::Now();
    // With an interval of 3, a difference of 2 days is not yet due and 3 is. The stamp moves only
    // on a due call, so asking early does not push the next offer back.
    const bool due = DateTimeUtil::CalcDiffDay(player.PopAllowTrackingTime, now) >= GameConfig::TrackingPopIntervalDay;
    if (due) player.PopAllowTrackingTime = now;
    player.HasPopTracking = true;
    player.Save();
    return due;
}

bool AllowTrackingLogic::checkPopAllowTrackingReward() {
    const auto& player = *DataMng::Instance().PlayerData;
    return player.Level >= GameConfig::TrackingPopLevel && !player.HasGotTrackingReward && player.HasSetTracking &&
           IOS14ATT::GetStatus() == Platform::TrackingStatus::Authorized;
}

std::vector<RewardData> AllowTrackingLogic::setRewardToPlayer() {
    auto& player = *DataMng::Instance().PlayerData;
    if (player.HasGotTrackingReward) return {};
    // Built once, before the batch, so that the goods added, the event and the returned list
    // agree; a second call would work out the coins afresh.
    std::vector<RewardData> rewards = GetTrackingRewardList();
    try {
        // The flag and the goods reach the disk together: a kill can neither grant twice nor lose it.
        Orvane::Data::StorageHelp::SaveBatch together;
        Orvane::Data::StorageHelp::Touch(player);
        player.HasGotTrackingReward = true;
        player.Save();
        for (const RewardData& reward : rewards) reward.Add2Player(false);
    } catch (const std::exception& e) {
        // The batch has put the record back and written nothing.
        Engine::Debug::LogError(std::string("AllowTrackingLogic reward failed, nothing granted: ") + e.what());
        return {};
    }
    // Reached only when the batch has ended without an exception, so a failed grant leaves no
    // event.
    ATTRewardTrackEvent record;
    TrackHelper::RewardDataList2TrackEvent(record, rewards);
    record.Trigger();
    return rewards;
}
