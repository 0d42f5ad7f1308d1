// GameTimeMgr: the level clock.
#include "play/ctrl/GameTimeMgr.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <string>

#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "shell/GameConfig.h"

namespace {

// Cuts to milliseconds and then to whole seconds without rounding up: 12.9996 becomes 12999 and
// then 12. The milliseconds must fit an int, which holds up to about 2.1 million seconds.
int WholeSeconds(float seconds) { return static_cast<int>(seconds * 1000.0f) / 1000; }

std::string Num(float value) {
    char text[32];
    // Writes the shortest text that reads back as the same float, such as "60" or "112.5". No
    // terminating zero is written, so the string is built from the returned end.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

LevelAdjustData& GameTimeMgr::Record() {
    // Before Init has run there is no stored pointer, and the shared record is used directly.
    return levelAdjustData ? *levelAdjustData : *DataMng::Instance().LevelAdjustData;
}

const LevelAdjustData& GameTimeMgr::Record() const {
    return levelAdjustData ? *levelAdjustData : *DataMng::Instance().LevelAdjustData;
}

void GameTimeMgr::Init() {
    // A plain pointer that owns nothing: if DataMng replaces its record, Init has to run again
    // before the clock is used.
    levelAdjustData = DataMng::Instance().LevelAdjustData.get();
    freezedTime = freezeStartTime = freezeCurTime = freezeDuration = 0;
    realDuration = displayDuration = 0;
}

void GameTimeMgr::OnLevelStart(int playingLevel) {
    const LevelAdjustData& record = Record();
    // Without level data the duration is 0.
    int duration = record.CurLevelData ? record.CurLevelData->duration : 0;
    displayDuration = oriDisplayDuration = static_cast<float>(duration);
    Engine::Debug::Log("展示时间：" + Num(displayDuration));
    // The real duration can differ from the shown one under this plan; GetGameLeftTime evens that
    // out when it scales the time left.
    realDuration = oriRealDuration =
        GameConfig::LevelAdjustment::IsPlanChangeTime() ? record.CurLevelRealDuration : static_cast<float>(duration);
    Engine::Debug::Log("真实时间：" + Num(realDuration));
    realGameTimeConsume = 0;

    if (playingLevel <= GameConfig::MaxFiniteLevel) return;
    using Adjust = GameConfig::LevelAdjustment;
    const std::string badge = record.CurLevelData ? record.CurLevelData->badge : std::string();
    const bool hard = badge == "hard" || badge == "extreme";
    float m = 1.0f;
    // Grades are clamped into the tables: a damaged record must not read past them.
    if (Adjust::IsLevelNew && record.SelfSchameGrade >= 1 && hard) {
        // Grades count from 1 and the table from 0, so grade 1 takes the first entry; with three
        // entries, grade 5 takes the third.
        size_t i = std::min<size_t>(record.SelfSchameGrade - 1, Adjust::SelfProductInfinityTimeMultipliers.size() - 1);
        m = Adjust::SelfProductInfinityTimeMultipliers[i];
    } else if (record.CompetingSchameGrade >= 1 && hard) {
        size_t i =
            std::min<size_t>(record.CompetingSchameGrade - 1, Adjust::CompetingProductInfinityTimeMultipliers.size() - 1);
        m = Adjust::CompetingProductInfinityTimeMultipliers[i];
    }
    float oldReal = realDuration;
    // Rounded up, so a fraction favours the player: 90 times 1.25 is 112.5 and becomes 113. The
    // ori durations keep their unscaled values.
    realDuration = std::ceil(m * realDuration);
    Engine::Debug::Log("<color=green>x循环关卡时间调节：真实时间 " + Num(realDuration) + " = " + Num(oldReal) + " * " + Num(m) +
                       "</color>");
    float oldDisplay = displayDuration;
    displayDuration = std::ceil(m * displayDuration);
    Engine::Debug::Log("<color=green>x循环关卡时间调节：展示时间 " + Num(displayDuration) + " = " + Num(oldDisplay) + " * " +
                       Num(m) + "</color>");
}

void GameTimeMgr::OnTimerStart() {
    realGameTimeConsume = 0;
    freezedTime = 0;
}

void GameTimeMgr::OnGameUpdate(float dt) { realGameTimeConsume += dt; }

void GameTimeMgr::AddExtraTime(int extraTime, bool sync) {
    realDuration += static_cast<float>(extraTime);
    displayDuration += static_cast<float>(extraTime);
    // Replaces the sum above: real 61.5 plus 30 is 91.5, so 91 is shown, whatever was shown
    // before.
    if (sync) displayDuration = std::trunc(realDuration);
}

void GameTimeMgr::OnFrozen(float freezeTime) {
    // The two marks start equal because only their distance counts: it is how much of the freeze
    // has run.
    freezeStartTime = freezeCurTime = realGameTimeConsume;
    freezeDuration += freezeTime;
}

// Advances the freeze by its own frame time and leaves the used level time alone; a 10 second
// window is over once the marks are 10 apart.
bool GameTimeMgr::OnFreezingCountdown() {
    float dt = Engine::Time::deltaTime();
    freezedTime += dt;
    freezeCurTime += dt;
    return freezeDuration <= freezeCurTime - freezeStartTime;
}

// freezedTime is kept, since the finish time for the statistics still needs the frozen seconds.
void GameTimeMgr::OnThaw() { freezeStartTime = freezeCurTime = freezeDuration = 0; }

int GameTimeMgr::GetGameLeftTime() const {
    // Also keeps a zero duration away from the division below.
    if (realDuration <= realGameTimeConsume) return 0;
    // With 80 real seconds, 120 shown and 20 used, the 60 left are displayed as 90, so the shown
    // clock runs faster and both reach 0 together.
    return static_cast<int>((realDuration - realGameTimeConsume) * displayDuration / realDuration);
}

int GameTimeMgr::GetGameRealLeftTime() const {
    if (realDuration <= std::trunc(realGameTimeConsume)) return 0;
    // The fraction is dropped, so the result is 0 as soon as less than one second remains: 60
    // minus 59.3 gives 0.
    return static_cast<int>(realDuration - realGameTimeConsume);
}

int GameTimeMgr::GetRealFinishTime() const { return WholeSeconds(realGameTimeConsume); }

int GameTimeMgr::GetFreezeTime() const { return WholeSeconds(freezedTime); }

// Both parts are cut to whole seconds before they are added: 30.7 played and 5.6 frozen give 35,
// not 36.
int GameTimeMgr::GetReadFinishTimeWithFreezeTime() const { return GetRealFinishTime() + GetFreezeTime(); }

// The recorded duration, without the grade multiplier or added time;
// GetRealLevelDurationWithAddons has both.
float GameTimeMgr::GetRealLevelDuration() const { return Record().CurLevelRealDuration; }
