// Recorded times left: sorted insertion and the quantile readers.
#include "data/records/MatchRecordData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"

// Collects times left in one list per position and reads quantiles from them. Entry i of timeList
// goes to the list under key i, which is sorted again after each insertion; both readers pick by
// index and depend on that order. They return 0 when a position has no times.
void MatchRecordData::addLeftTimeRecord(const std::vector<int>& timeList) {
    for (size_t i = 0; i < timeList.size(); ++i) {
        auto& times = LeftMatchTimeDic[static_cast<int>(i)];
        times.push_back(timeList[i]);
        std::sort(times.begin(), times.end());
    }
    // An empty timeList changes nothing, so there is nothing to save.
    if (!timeList.empty()) Save();
    DataToString();
}

void MatchRecordData::DataToString() const {
    nlohmann::ordered_json json;
    Orvane::Data::JsonField::Write(json, LeftMatchTimeDic);
    Engine::Debug::Log("LeftMatchTime: " + json.dump(2));
}

int MatchRecordData::getLeftTime(int count, float rate) const {
    auto it = LeftMatchTimeDic.find(count);
    if (it == LeftMatchTimeDic.end() || it->second.empty()) return 0;
    const auto& times = it->second;
    // A stored or restored list may be shorter than a rate near 1 expects: stay inside it.
    auto index = static_cast<long long>(static_cast<float>(times.size()) * rate);
    // With 4 times, rate 0.5 picks index 2, while rate 1 gives 4 and is pulled back to 3.
    index = std::clamp<long long>(index, 0, static_cast<long long>(times.size()) - 1);
    // Integer division drops the remainder: 12900 becomes 12.
    int value = times[static_cast<size_t>(index)] / 1000;
    Engine::Debug::Log("<color=green>MatchRecordData-->getLeftTime </color> " + std::to_string(value));
    return value;
}

int MatchRecordData::getMiddleLeftTime(int count) const {
    auto it = LeftMatchTimeDic.find(count);
    if (it == LeftMatchTimeDic.end() || it->second.empty()) return 0;
    // Takes the lower middle of an even list, index 1 of 4, and returns the value as stored,
    // without dividing by 1000.
    return it->second[(it->second.size() - 1) / 2];
}
