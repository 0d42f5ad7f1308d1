// The time schemes' shared part: the bounded win-time history and the paying player's ease share.
#include "levels/LA_NewTimeSchame.h"

#include <algorithm>
#include <vector>

#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "levels/LevelAdjustmentLogic.h"
#include "shell/GameConfig.h"

// Keeps a bounded history of won levels in the shared adjustment record, as one map from level to
// seconds and a second from level to the moment of the win. SetRecord makes room before it writes
// and saves the record itself, and it changes both maps together because the second decides which
// entry of the first goes next.
int LA_NewTimeSchame::GetAbilityGroup() { return DataMng::Instance().LevelAdjustData->SelfTimeSchameGrade; }

void LA_NewTimeSchame::SetRecord(int levID, int costTime) {
    auto& record = *DataMng::Instance().LevelAdjustData;
    if (!record.SelfTimeSchameCostTimes) {
        record.SelfTimeSchameCostTimes.emplace();
        record.SelfTimeSchameCostRecord.emplace();
    }
    // A record may hold the seconds without the moments, and the references below need both maps.
    if (!record.SelfTimeSchameCostRecord) record.SelfTimeSchameCostRecord.emplace();
    auto& times = *record.SelfTimeSchameCostTimes;
    auto& when = *record.SelfTimeSchameCostRecord;
    size_t sampleMax = static_cast<size_t>(std::max(GameConfig::LevelAdjustment::CostTimeSampleMax(), 0));
    // With a limit of 20 and 20 levels stored, one is dropped and the new win makes 20 again.
    if (times.size() >= sampleMax) {
        std::vector<std::pair<Orvane::DateTime, int>> oldestFirst;
        for (const auto& [level, at] : when) oldestFirst.emplace_back(at, level);
        std::sort(oldestFirst.begin(), oldestFirst.end());
        for (const auto& entry : oldestFirst) {
            if (times.size() < sampleMax) break;
            times.erase(entry.second);
            when.erase(entry.second);
        }
        // Entries without a recorded time (an edited record) go next, lowest level first.
        while (times.size() >= sampleMax && !times.empty()) {
            // Erased first, because the key is read from the entry that the next line removes.
            when.erase(times.begin()->first);
            times.erase(times.begin());
        }
    }
    times[levID] = costTime;
    when[levID] = DateTimeUtil::Now();
    record.Save();
}

int LA_NewTimeSchame::GetRealLevelID(int lev) { return LevelAdjustmentLogic::GetRealLevelID(lev); }

float LA_NewTimeSchame::GetPaidUserEaseRateMultiplier() {
    if (DataMng::Instance().PlayerData->IsBoughtExceptOnlyRemoveAd())
        return GameConfig::LevelAdjustment::PaidUserEaseRateMultiplier();
    return 1;
}
