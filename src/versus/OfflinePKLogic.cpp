// OfflinePKLogic: win-time samples, the expected time T and the rolls that pick the opponent.
#include "versus/OfflinePKLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "data/records/DataMng.h"
#include "data/records/OfflinePKData.h"
#include "data/tables/GameTable.h"
#include "data/tables/PKLevelDiffTable.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "shell/GameConfig.h"
#include "versus/OfflinePKRecordReader.h"

namespace {

using Rec = GameConfig::PK::OfflineRecord;

// Picks the recorded opponent for a duel and estimates how long the player will need.
// getOfflinePkGame turns the level id into text, asks getTimeCost for the expected time, then
// draws from random to choose a weaker or stronger opponent and the kind of recording to read.
// Each win feeds later estimates: recordGameStart opens nRecord, recordGameWin closes it, and
// pushRecord saves it in data, where getTimeCost reads it. Init has to run before recordings can
// be read, because it loads the reader's name map.
class EngineRandom : public IPKRandom {
public:
    int Range(int minInclusive, int maxExclusive) override { return Engine::Random::Range(minInclusive, maxExclusive); }
    float Range(float minInclusive, float maxInclusive) override {
        return Engine::Random::Range(minInclusive, maxInclusive);
    }
};

// Cuts game time to whole seconds, so a start at 10.2 and a win at 95.9 give a sample of 95 - 10 =
// 85 seconds.
int64_t GameSeconds() { return static_cast<int64_t>(Engine::Time::time()); }

void DebugLog(const std::string& text) {
#ifndef NDEBUG
    Engine::Debug::Log(text);
#else
    (void)text;
#endif
}

} // namespace

OfflinePKLogic::OfflinePKLogic() : data(std::make_shared<OfflinePKData>()), random(std::make_shared<EngineRandom>()) {}

void OfflinePKLogic::Init() {
    data = DataMng::Instance().OfflinePKData;
    try {
        diffTable = GameTable::GetTable<PKLevelDiffTable>();
    } catch (const std::exception& e) {
        // Without the table every table time is 0, no sample yields a ratio, and getTimeCost falls
        // back to the level's duration.
        diffTable.reset();
        Engine::Debug::LogWarning(std::string("OfflinePKLogic: ") + e.what());
    }
    OfflinePKRecordReader::init();
}

std::string OfflinePKLogic::LevelText(int levelId) {
    char buffer[32];
    // Level 12 becomes "0012". An id above 9999 keeps all its digits, and the record reader then
    // refuses it because it takes exactly four.
    std::snprintf(buffer, sizeof buffer, "%04d", levelId);
    return buffer;
}

void OfflinePKLogic::recordGameStart(const std::string& levelId) {
    // A sample left open by a duel that was not won is reused; its level and start time are
    // overwritten.
    if (!nRecord) nRecord.emplace();
    nRecord->levelId = levelId;
    nRecord->updateTimestamp = GameSeconds();
}

void OfflinePKLogic::recordGameWin(const std::string& levelId) {
    // A win on another level stores nothing and leaves the open sample as it is.
    if (!nRecord || nRecord->levelId != levelId) return;
    nRecord->timeCost = GameSeconds() - nRecord->updateTimestamp;
    pushRecord(std::move(nRecord));
    // Moving from an optional leaves it engaged with a moved-from value, so it must be reset or a
    // second win would store a hollow sample.
    nRecord.reset();
}

void OfflinePKLogic::pushRecord(std::optional<PKOperateQueue> record) {
    if (!record) return;
    auto& records = data->records;
    records.push_back(std::move(*record));
    // New samples go to the back, so the surplus is cut from the front, where the oldest stand.
    if (records.size() > static_cast<size_t>(Rec::RecordMaxCount))
        records.erase(records.begin(), records.end() - Rec::RecordMaxCount);
    data->Save();
}

PKOperateQueue OfflinePKLogic::getTimeOutRecord(const std::string& levelId, float duration) {
    DebugLog("getTimeOutRecord " + levelId);
    return OfflinePKRecordReader::ReadRecord(levelId, GameRecordResult::Timeout, duration);
}

PKOperateQueue OfflinePKLogic::getSpaceOutRecord(const std::string& levelId, float duration) {
    DebugLog("getSpaceOutRecord " + levelId);
    return OfflinePKRecordReader::ReadRecord(levelId, GameRecordResult::OutOfSpace, duration);
}

PKOperateQueue OfflinePKLogic::getPaidRecord(const std::string& levelId, float duration) {
    DebugLog("getPaidRecord " + levelId);
    return OfflinePKRecordReader::ReadRecord(levelId, GameRecordResult::WinWithItem, duration);
}

PKOperateQueue OfflinePKLogic::getNoPaidRecord(const std::string& levelId, float duration) {
    DebugLog("getNoPaidRecord " + levelId);
    return OfflinePKRecordReader::ReadRecord(levelId, GameRecordResult::Win, duration);
}

int64_t OfflinePKLogic::getConfigTimeCost(const std::string& levelText, bool first) const {
    int id = 0;
    try {
        size_t used = 0;
        id = std::stoi(levelText, &used);
        // stoi stops at the first non-digit, so "12a" would pass as 12; the length check sends it
        // to the handler below, which returns 0. Leading zeros are harmless: "0012" is read in
        // base 10 as 12.
        if (used != levelText.size()) throw std::invalid_argument(levelText);
    } catch (const std::exception&) {
        DebugLog("getConfigTimeCost: level \"" + levelText + "\" is not a number (first " + std::to_string(first) + ")");
        return 0;
    }
    auto row = diffTable ? diffTable->GetElement(id) : nullptr;
    if (!row) {
        DebugLog("getConfigTimeCost: no row for level " + levelText + " (first " + std::to_string(first) + ")");
        return 0;
    }
    return first ? row->FirstPlayTime : row->FurtherPlayTime;
}

std::optional<float> OfflinePKLogic::getTimeCostRate(const PKOperateQueue& sample, bool first) const {
    // A sample without a level id looks up the empty text, gets 0 and so has no ratio.
    auto tableTime = static_cast<float>(getConfigTimeCost(sample.levelId.value_or(""), first));
    if (tableTime == 0) return std::nullopt;
    return static_cast<float>(sample.timeCost) / tableTime;
}

float OfflinePKLogic::DefaultTime(float levelDataDuration) {
    if (!std::isfinite(levelDataDuration) || levelDataDuration <= 0) {
        Engine::Debug::LogWarning("OfflinePKLogic: level duration " + std::to_string(levelDataDuration) +
                                  " is unusable; the duel length stands in");
        levelDataDuration = static_cast<float>(GameConfig::PK::GameLength);
    }
    return std::trunc(levelDataDuration * Rec::DefaultRatio);
}

float OfflinePKLogic::getTimeCost(const std::string& levelText, const GameRecordRequest& request) const {
    const auto c = static_cast<float>(getConfigTimeCost(levelText, request.first));
    // A sample of a level without a table time has no ratio; it would spoil the mean.
    std::vector<float> ratios;
    for (const auto& sample : data->records) {
        if (auto ratio = getTimeCostRate(sample, request.first)) ratios.push_back(*ratio);
        else DebugLog("getTimeCost: sample of level " + sample.levelId.value_or("") + " skipped: no table time");
    }
    const size_t n = ratios.size();
    // Too few usable samples say little about the player, so the level's duration decides instead.
    // Skipped samples do not count towards n.
    if (n < static_cast<size_t>(Rec::RecordMinLimit)) {
        float t = DefaultTime(request.levelDataDuration);
        DebugLog("getTimeCost " + levelText + ": " + std::to_string(n) + " samples, T " + std::to_string(t));
        return t;
    }
    // If the rounding gives k = 0, the division below yields NaN, which the finite check at the
    // end catches.
    const auto k = static_cast<size_t>(std::lround(static_cast<float>(n) * Rec::RecordRate));
    float sum = 0;
    for (float r : ratios) sum += r;
    const float a = sum / static_cast<float>(n);
    std::vector<float> ordered = ratios;
    // Puts the ratios nearest the mean first, so that outliers fall outside the first k. With
    // ratios 0.5, 1, 1.5 and 4 the mean is 1.75; for k = 3 the sum takes 1.5, 1 and 0.5 and leaves
    // out 4, and a table time of 120 gives 3 / 3 * 120 = 120.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [a](float x, float y) { return std::fabs(x - a) < std::fabs(y - a); });
    float s = 0;
    for (size_t i = 0; i < k; ++i) s += ordered[i];
    const float t0 = std::trunc(s / static_cast<float>(k) * c);
    const float t = t0 * (1.0f + Rec::FailCountAdjustRatio * static_cast<float>(request.failCount));
    DebugLog("getTimeCost " + levelText + ": C " + std::to_string(c) + " n " + std::to_string(n) + " k " +
             std::to_string(k) + " A " + std::to_string(a) + " S " + std::to_string(s) + " T " + std::to_string(t));
    // A level without a table time ends here even with enough samples, since its product is 0.
    if (c == 0 || !std::isfinite(t) || t <= 0) {
        Engine::Debug::LogWarning("OfflinePKLogic: expected time for level " + levelText +
                                  " cannot come from the samples; the level duration stands in");
        return DefaultTime(request.levelDataDuration);
    }
    return t;
}

// The streak term is zero at RequestWinStreakConst wins and changes sign beyond it. The result is
// not clamped to 0..100; the comparison with roll1 copes with values outside that range.
float OfflinePKLogic::WeakChance(const GameRecordRequest& request) {
    return Rec::WinMultiplier() *
           (static_cast<float>(Rec::RequestWeakRate) +
            static_cast<float>(Rec::RequestWinStreakRatio) * static_cast<float>(Rec::RequestWinStreakConst - request.winStreak) +
            static_cast<float>(Rec::RequestFailRatio) * static_cast<float>(request.failCount));
}

PKGameInfo OfflinePKLogic::getOfflinePkGame(const GameRecordRequest& request) {
    const std::string level = LevelText(request.levelId);
    const float duration = request.levelDataDuration;
    PKGameInfo info;
    info.LevelID = request.levelId;
    info.expPlayerPlayTime = getTimeCost(level, request);
    const int roll1 = random->Range(0, 100);
    const float p = WeakChance(request);
    float factor = 1;
    // roll1 runs from 0 to 99, so P = 30 wins on 0 to 29, which is 30 percent. P of 0 or less
    // never wins and P above 99 always does.
    info.expPlayerWin = p > static_cast<float>(roll1);
    DebugLog("getOfflinePkGame " + level + ": P " + std::to_string(p) + " roll1 " + std::to_string(roll1));
    if (info.expPlayerWin) {
        const int roll2 = random->Range(0, 100);
        DebugLog("getOfflinePkGame: weak, roll2 " + std::to_string(roll2));
        // roll2 is split into bands: with rates 20 and 30, 0 to 19 reads a timeout, 20 to 49 an
        // out-of-space loss, and 50 to 99 a slower win. Both losses leave the factor at 1.
        if (Rec::RequestTimeOutRate > roll2) info.operateQueue = getTimeOutRecord(level, duration);
        else if (roll2 < Rec::RequestTimeOutRate + Rec::RequestSpaceOutRate) info.operateQueue = getSpaceOutRecord(level, duration);
        else factor = random->Range(1.0f, Rec::RequestWeakPassTimeMax);
    } else {
        factor = random->Range(Rec::RequestStrongPassTimeMin, 1.0f);
    }
    // Only opponents that clear the level get here. A losing recording that could not be read is
    // still set, though empty, so it does not cause a third roll.
    if (!info.operateQueue) {
        const int roll3 = random->Range(0, 100);
        const int threshold = request.pERAD ? Rec::RequestPaidUseCashRate : Rec::RequestNoPaidUseCashRate;
        DebugLog("getOfflinePkGame: F " + std::to_string(factor) + " roll3 " + std::to_string(roll3));
        info.operateQueue = threshold > roll3 ? getPaidRecord(level, duration) : getNoPaidRecord(level, duration);
    }
    info.expRobotPlayTime = info.expPlayerPlayTime * factor;
    return info;
}
