// MatchRecordLogic: the suggested seconds to add from recorded times left (nothing creates it yet).
#pragma once
#include <vector>

class MatchRecordLogic {
public:
    std::vector<int> timeList;

    void Init();
    void RegisterEvents() {}
    void InitData() { clearTimeList(); }
    void clearTimeList() { timeList.clear(); }
    void InsertMatchTime() {}
    void saveFinishMatchRecord() {}

    /// Seconds to add when `count` triples are left, from the remote add-time settings.
    int getAddTimeByLeft(int count);
    /// The rule itself: the fixed seconds, or the recorded left time times `multiply`, at least 10
    /// and rounded up to a multiple of 5; the fixed seconds when nothing is recorded.
    static int SuggestAddTime(int fixedTimeMs, bool isFixed, float multiply, int recordedLeftSeconds, int* scaled = nullptr);
};
