// TimerLogic: timer texts and left-time queries.
#include "play/ctrl/TimerLogic.h"

#include <cstdint>
#include <cstdio>

#include "core/time/DateTimeUtil.h"
#include "data/records/DataMng.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameConfig.h"

// Formats countdowns and answers how much time is left. The level clock's values come straight
// from GameCtrl's timeMgr, while the life countdowns are worked out from the saved player data and
// the current time. Those two life queries are not plain reads: one runs the life recovery first,
// the other can refill the lives and save.
void TimerLogic::Init() {
    RegisterEvents();
    InitData();
}

std::string TimerLogic::formatCountdown(int countdownTime) {
    const int64_t total = countdownTime;
    const int64_t hours = total / 3600;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    // A negative span keeps its sign in each component, as a time span's would. A day or more
    // counts in whole hours ("24:00:00"), not as minutes ("1440:00").
    char text[48];
    // 3599 gives "59:59" and 3600 gives "1:00:00".
    if (hours == 0)
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(total / 60),
                      static_cast<long long>(seconds < 0 ? -seconds : seconds));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                      static_cast<long long>(minutes < 0 ? -minutes : minutes),
                      static_cast<long long>(seconds < 0 ? -seconds : seconds));
    return text;
}

int TimerLogic::getGameLeftTime() const { return GameCtrl::Instance().timeMgr.GetGameLeftTime(); }

int TimerLogic::getGameRealLeftTime() const { return GameCtrl::Instance().timeMgr.GetGameRealLeftTime(); }

int TimerLogic::getRecoverLifeTime() const {
    auto& player = *DataMng::Instance().PlayerData;
    // Runs before LostLifeTime is read, so that the countdown is measured from the state after the
    // recovery.
    player.computeLifeRecover();
    auto next = player.LostLifeTime.AddSeconds(GameConfig::LifeRecoverTime);
    auto now = DateTimeUtil::Now();
    if (next > now) return static_cast<int>((next - now).TotalSeconds());
    return 0;
}

int TimerLogic::getUnlimitedLifeTime() const {
    auto& player = *DataMng::Instance().PlayerData;
    auto now = DateTimeUtil::Now();
    if (!(now < player.UnlimitedLifeTime)) return 0;
    int s = static_cast<int>((player.UnlimitedLifeTime - now).TotalSeconds());
    // The cast drops fractions, so in the last part second s is 0 and nothing is refilled. The
    // check on the current lives keeps repeated polling from saving each time.
    if (s >= 1 && player.getCurrentLife() < player.getCurrentEnergyMax()) {
        player.Life = player.getCurrentEnergyMax();
        player.Save();
    }
    return s;
}
