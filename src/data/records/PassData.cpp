// PassData: season moves, the pass grant and the repair of damaged values.
#include "data/records/PassData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/records/DataMng.h"
#include "data/records/PlayerData.h"
#include "engine/Debug.h"
#include "shell/GameConfig.h"

void PassData::clearData() {
    passTicket = false;
    Score = 0;
    Step = 0;
    BonusCash = 0;
    gotReward = false;
    PopStart = false;
    RewardsClaimStatus = 0;
    PassRewardsClaimStatus = 0;
}

void PassData::initSetActivityTimes(IPassStepTables& tables) {
    if (NextTimes >= 1 && NextTimes != Times) {
        Times = NextTimes;
        CPassGroup = GameConfig::GoldenPass::PassGroup();
        inPass = true;
        tables.initPassGroupData();
        clearData();
        LevelGroup = tables.chooseLevelGroup();
        Save();
    } else if (CPassGroup < 0) {
        CPassGroup = GameConfig::GoldenPass::PassGroup();
        tables.initPassGroupData();
        Save();
    }
}

void PassData::setGoldenPass() {
    // A second delivery in the same season keeps the cells already claimed.
    if (passTicket)
        PassRewardsClaimStatus |= 1;
    else
        PassRewardsClaimStatus = 1;
    passTicket = true;
    auto& player = *DataMng::Instance().PlayerData;
    player.addLife(player.getCurrentEnergyMax());
    Save();
}

bool PassData::Bound(int itemRows, int stepCount) {
    bool changed = false;
    auto repair = [&](int& field, int value, const char* name) {
        Engine::Debug::LogWarning(std::string("PassData: ") + name + " " + std::to_string(field) +
                                  " is out of range; read as " + std::to_string(value));
        field = value;
        changed = true;
    };
    if (ActivityNumber < 0 || ActivityNumber > std::max(itemRows, 0)) repair(ActivityNumber, 1, "ActivityNumber");
    int maxStep = stepCount > 0 ? stepCount - 1 : 31;
    if (Step < 0 || Step > maxStep) repair(Step, std::clamp(Step, 0, maxStep), "Step");
    if (Score < 0) repair(Score, 0, "Score");
    if (BonusCash < 0) repair(BonusCash, 0, "BonusCash");
    // The next window takes NextTimes + 1; the last int has no successor.
    if (NextTimes == std::numeric_limits<int>::max()) repair(NextTimes, -1, "NextTimes");
    // A window time written with a zone offset reads back as local wall-clock ticks; compare in UTC.
    for (auto* time : {&StartTime, &EndTime})
        if (time->Kind() == Orvane::DateTimeKind::Local) {
            *time = time->ToUniversalTime();
            changed = true;
        }
    if (EndTime < StartTime) {
        Engine::Debug::LogWarning("PassData: the window ends before it starts; read as no window");
        StartTime = EndTime = Orvane::DateTime::MinValue();
        changed = true;
    }
    return changed;
}
