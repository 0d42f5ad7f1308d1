// MatchRecordLogic: the add-time suggestion.
#include "play/ctrl/MatchRecordLogic.h"

#include <string>

#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "shell/GameConfig.h"
#include "core/util/QuietRestrict.h"

// Suggests how many seconds to add to a level: getAddTimeByLeft gathers the remote settings and
// the recorded time left, and the static SuggestAddTime applies the rule to those values alone.
void MatchRecordLogic::Init() {
    RegisterEvents();
    InitData();
}

int MatchRecordLogic::SuggestAddTime(int fixedTimeMs, bool isFixed, float multiply, int recordedLeftSeconds, int* scaled) {
    int result = fixedTimeMs / 1000;
    if (isFixed) return result;
    int t = static_cast<int>(multiply * static_cast<float>(recordedLeftSeconds));
    if (scaled) *scaled = t;
    // A missing record arrives as 0 and so ends here with the fixed seconds.
    if (t <= 0) return result;
    if (t < 10) return 10;
    // Integer division rounds up to a multiple of 5: 12 gives 16 / 5 * 5 = 15, and 15 gives 19 / 5
    // * 5 = 15.
    return (t + 4) / 5 * 5;
}

int MatchRecordLogic::getAddTimeByLeft(int count) {
    using Config = GameConfig::LevelAddTime;
    const bool fixed = Config::IsFixed();
    // In fixed mode the record is not read, as the rule returns before using it.
    int recorded = fixed ? 0 : DataMng::Instance().MatchRecordData->getLeftTime(count, 0.8f);
    int t = 0;
    int result = SuggestAddTime(Config::FixedTime(), fixed, Config::Multiply(), recorded, &t);
    std::string line = "<color=green>MatchRecordLogic-->getAddTimeByLeft</color> " + std::to_string(count);
    // gcc 12 takes this join for an overlapping copy (-Wrestrict); it is none.
    QUIET_RESTRICT_BEGIN
    if (!fixed) line += " " + std::to_string(t);
    QUIET_RESTRICT_END
    Engine::Debug::Log(line + " " + std::to_string(result));
    return result;
}
