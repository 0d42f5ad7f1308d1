// Every saved record type, for the targets that walk them all.
#pragma once
#include <memory>
#include <tuple>

#include "analytics/FirebaseLocalData.h"
#include "core/time/NTPLocalTimeData.h"
#include "data/records/DataMng.h"
#include "shell/RemoteConfigLocalData.h"

namespace FuzzSupport {

/// One holder of each record type.
using RecordHolders =
    std::tuple<std::shared_ptr<PlayerData>, std::shared_ptr<OtherData>, std::shared_ptr<LastPuzzleData>,
               std::shared_ptr<SettingData>, std::shared_ptr<StatData>, std::shared_ptr<LevelStatData>,
               std::shared_ptr<RankData>, std::shared_ptr<RecordData>, std::shared_ptr<MatchRecordData>,
               std::shared_ptr<LevelAdjustData>, std::shared_ptr<LoopLevelData>, std::shared_ptr<PassData>,
               std::shared_ptr<AvatarData>, std::shared_ptr<PKActivityData>, std::shared_ptr<OfflinePKData>,
               std::shared_ptr<RemoteConfigLocalData>, std::shared_ptr<NTPLocalTimeData>,
               std::shared_ptr<FirebaseLocalData>>;

constexpr size_t RecordCount = std::tuple_size_v<RecordHolders>;

/// Calls f(index, holder) for every holder.
template <class F>
void ForEachRecord(RecordHolders& holders, F&& f) {
    [&]<size_t... I>(std::index_sequence<I...>) { (f(I, std::get<I>(holders)), ...); }
    (std::make_index_sequence<RecordCount>{});
}

} // namespace FuzzSupport
