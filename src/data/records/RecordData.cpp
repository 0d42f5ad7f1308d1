// The failure record's counters and success-time lists.
#include "data/records/RecordData.h"

#include "engine/Debug.h"
#include "shell/GameConfig.h"

// Keeps failures and success times per toy count, saving after each change. A failure raises the
// count and notes the toy count once, however often it recurs; clearing works in two stages, and
// success lists stay bounded.
void RecordData::AddFailCount(int toysCount) {
    Engine::Debug::Log("<color=green>RecordData-->AddFailCount</color> " + std::to_string(toysCount));
    FailSet.try_emplace(toysCount, true);
    FailCount += 1;
    Save();
}

void RecordData::ClearFailCount(int toysCount) {
    Engine::Debug::Log("<color=green>RecordData-->ClearFailCount</color> " + std::to_string(FailCount) + " " +
                       std::to_string(toysCount));
    // Tested before the reset: with FailCount at 2, the first clear only zeroes it, and a second
    // one forgets the toy count.
    if (FailCount == 0) FailSet.erase(toysCount);
    FailCount = 0;
    Save();
}

void RecordData::AddSuccessTimeRecord(int count, int time) {
    Engine::Debug::Log("<color=green>RecordData-->AddSuccessTimeRecord</color> " + std::to_string(count) + " " +
                       std::to_string(time));
    auto& times = countSuccessTimeDic[count];
    times.insert(times.begin(), time);
    // One insertion needs at most one removal: with a limit of 3, adding 20 to 30, 40, 50 leaves
    // 20, 30, 40.
    if (times.size() > static_cast<size_t>(GameConfig::recordCount)) times.pop_back();
    DataToString();
    Save();
}

void RecordData::DataToString() const {
    for (const auto& [count, times] : countSuccessTimeDic) {
        Engine::Debug::Log("<color=green>RecordData-->toString countSuccessTimeDic</color> " + std::to_string(count));
        for (int time : times) Engine::Debug::Log("<color=green>RecordData-->toString</color> " + std::to_string(time));
    }
}
