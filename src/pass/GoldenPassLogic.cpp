// GoldenPassLogic: the season status machine, the join step, queries and popups.
#include "pass/GoldenPassLogic.h"

#include <charconv>
#include <string>

#include "core/track/PassTrackEvents.h"
#include "data/records/DataMng.h"
#include "data/tables/GameTable.h"
#include "data/tables/GoldenPassItemTable.h"
#include "data/tables/IapShopTable.h"
#include "data/records/PlayerData.h"
#include "engine/Debug.h"
#include "pass/GActivityManagerLogic.h"
#include "pass/SeasonTime.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

using Orvane::DateTime;

namespace {

// Runs the battle pass season as a status machine driven by the clock, the season window and the
// flags of the saved record. Init builds a fresh activity with status None; the window arrives
// later through initActivityInfoData, which saves it and evaluates the status. From then on the
// activity's listener and time-over callback lead back to updateStatus. Entering Go first runs the
// join step, which brings the record into the new season. The popup queries combine the status
// with the record's flags.
PassData& Data() { return *DataMng::Instance().PassData; }

int LevelOrCurrent(int level) { return level == -1 ? DataMng::Instance().PlayerData->Level : level; }

float SecondsUntil(DateTime now, DateTime then) { return static_cast<float>(SeasonTime::SecondsBetween(now, then)); }

} // namespace

GoldenPassLogic::GoldenPassLogic() : activity(std::make_unique<GActivity>(GActivityType::GoldenPass, GActivityStatus::None)) {}

// The tutorial may hold this object as its pass, so it is detached before the memory goes.
GoldenPassLogic::~GoldenPassLogic() { GuidePass::Detach(this); }

void GoldenPassLogic::Init() {
    RegisterEvents();
    InitData();
}

void GoldenPassLogic::InitData() {
    activity = std::make_unique<GActivity>(GActivityType::GoldenPass, GActivityStatus::None);
    // The listener and the callback both keep a bare this; that holds because the activity is
    // owned by this object and dies with it.
    activity->addListener(GActivityListener(this, &GoldenPassLogic::updateStatus));
    activity->timeOverAction = [this] { updateStatus(); };
    // The step tables come first: boundRecord below checks the record against the step count,
    // which is taken from them.
    initPassGroupData();
    initGame();
    // The record may come from a damaged file or a restored cloud document.
    boundRecord(weeklyToyRows());
}

void GoldenPassLogic::initActivityInfoData(DateTime startTime, DateTime endTime, int times, int activityNumber) {
    PassData& d = Data();
    // Only NextTimes changes here. Times keeps the joined season's number until the join step, and
    // the difference between the two marks a season not yet joined.
    d.NextTimes = times;
    d.ActivityNumber = activityNumber;
    d.StartTime = startTime;
    d.EndTime = endTime;
    // The window has to be in the record before the evaluation, which reads it from there.
    d.Save();
    initActivityStatus();
}

void GoldenPassLogic::initActivityStatus() {
    if (activity->status == GActivityStatus::None)
        initStatus();
    else
        updateStatus();
}

bool GoldenPassLogic::pending(DateTime now) const {
    const PassData& d = Data();
    // A result waits once the season's end is reached or a newer season has replaced the joined
    // one. With Times 3 and NextTimes 4 it is pending even inside the new window; with Times 0 a
    // new number alone does not count.
    return (now >= d.EndTime || (d.Times > 0 && d.Times < d.NextTimes)) && !d.gotReward;
}

bool GoldenPassLogic::updateStatusResult(GActivityStatus) { return pending(SeasonTime::Now()); }

void GoldenPassLogic::joinAndGo(DateTime now) {
    initActivityTimes();
    activity->updateStatus(GActivityStatus::Go, SecondsUntil(now, Data().EndTime));
}

void GoldenPassLogic::initStatus() {
    if (activity->status != GActivityStatus::None) return;
    const PassData& d = Data();
    DateTime now = SeasonTime::Now();
    // Tested before the window, so an uncollected result wins over a new season that is already
    // open.
    if (pending(now))
        activity->updateStatus(GActivityStatus::Result, -1);
    else if (SeasonTime::InWindow(now, d.StartTime, d.EndTime))
        joinAndGo(now);
    else if (now < d.StartTime)
        activity->updateStatus(GActivityStatus::NotReady, SecondsUntil(now, d.StartTime));
    else
        activity->updateStatus(GActivityStatus::Over, -1);
}

void GoldenPassLogic::updateStatus() {
    const GActivityStatus current = activity->status;
    Engine::Debug::Log("<color=green>GoldenPassLogic-->updateStatus</color> " + std::string(GActivityStatusName(current)));
    if (current == GActivityStatus::None) {
        initStatus();
        return;
    }
    const PassData& d = Data();
    const DateTime now = SeasonTime::Now();
    const bool inWindow = SeasonTime::InWindow(now, d.StartTime, d.EndTime);
    const bool open = GameConfig::GoldenPass::IsOpen();
    // Taken once before any transition, since the join step changes the record that d refers to.
    const bool isPending = pending(now);

    GActivityStatus decided = current;
    float duration = activity->leftTime;
    auto set = [&](GActivityStatus s, float seconds) {
        decided = s;
        duration = seconds;
        activity->updateStatus(s, seconds);
    };
    // Submits the same status again with the time it has left, so the countdown is not restarted.
    auto keep = [&] { set(current, activity->leftTime); };
    auto go = [&] {
        // The join comes before Go, so the record already belongs to the season when the status
        // changes.
        initActivityTimes();
        set(GActivityStatus::Go, SecondsUntil(now, d.EndTime));
    };

    switch (current) {
    case GActivityStatus::NotReady:
        // While the feature is switched off inside the window the status stays NotReady, and a
        // later evaluation can still enter Go.
        if (inWindow && open)
            go();
        else if (inWindow)
            keep();
        else if (now > d.EndTime)
            set(GActivityStatus::Over, -1);
        else
            keep();
        break;
    case GActivityStatus::Go:
        // Past the end, Over is reached only when the rewards were already taken, because
        // otherwise pending is true.
        if (isPending)
            set(GActivityStatus::Result, -1);
        else if (now > d.EndTime)
            set(GActivityStatus::Over, -1);
        else
            keep();
        break;
    case GActivityStatus::Result:
        // The status cannot leave Result until the rewards are taken. After that an open window
        // leads straight to Go, without passing through Over.
        if (!d.gotReward)
            keep();
        else if (inWindow && open)
            go();
        else
            set(GActivityStatus::Over, -1);
        break;
    case GActivityStatus::Over:
        // A waiting result comes first here too. Collected and in the window but switched off, the
        // status is kept as Over, so the scheduler is still asked for the next season below.
        if (isPending)
            set(GActivityStatus::Result, -1);
        else if (d.gotReward && inWindow && open)
            go();
        else if (d.gotReward && inWindow)
            keep();
        else if (now < d.StartTime)
            set(GActivityStatus::NotReady, SecondsUntil(now, d.StartTime));
        else
            return;  // nothing pending and no window: no update and no next season from here
        break;
    default: keep(); break;
    }

    Engine::Debug::Log("<color=green>GoldenPassLogic-->updateStatus cStatus</color> " +
                       std::string(GActivityStatusName(activity->status)) + " " +
                       std::string(GActivityStatusName(decided)) + " " + std::to_string(duration));
    if (decided == GActivityStatus::Over)
        if (auto& scheduler = LogicMng::Instance().GActivityManagerLogic) scheduler->nextGoldenPassTime();
}

void GoldenPassLogic::initActivityTimes() {
    PassData& d = Data();
    // Copied before the record is moved on, as that call may change Times. Times 3 against
    // NextTimes 4 is a join, saved and reported once; 4 against 4 is not reported again.
    const int times = d.Times, nextTimes = d.NextTimes;
    d.initSetActivityTimes(*this);
    if (times != nextTimes) {
        // How long after the season's start the player joined: a join five and a half minutes in
        // gives 330. It is reported as OpenTime.
        d.TimeStartTime = SeasonTime::WholeSecondsBetween(d.StartTime, SeasonTime::Now());
        d.Save();
        trackPassUnlock();
    }
    // Taken after the join, so the level snapshot starts from the record as the join left it.
    initGame();
}

bool GoldenPassLogic::isUnlock(int level) { return LevelOrCurrent(level) >= GameConfig::GoldenPass::UnlockLevel; }

bool GoldenPassLogic::isGo(int level) { return isUnlock(level) && activity->status == GActivityStatus::Go; }

bool GoldenPassLogic::isGoResult(int level) {
    return isUnlock(level) &&
           (activity->status == GActivityStatus::Go || activity->status == GActivityStatus::Result);
}

bool GoldenPassLogic::isActive(int level) {
    const PassData& d = Data();
    DateTime now = SeasonTime::Now();
    // Goes by the clock and not by the status, so it can be true while the last season's result is
    // still waiting.
    return isUnlock(level) && d.StartTime <= now && now < d.EndTime;
}

bool GoldenPassLogic::hasPass() { return Data().passTicket; }

// Halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int GoldenPassLogic::getActivityLeftTime() { return SeasonTime::RoundHalfEven(activity->leftTime); }

bool GoldenPassLogic::IsNeedToShow() {
    Engine::Debug::Log("<color=green>GoldenPassLogic-->IsNeedToShow</color> " +
                       std::string(GActivityStatusName(activity->status)) + " " + (Data().PopStart ? "True" : "False"));
    return activity->status == GActivityStatus::Go && !Data().PopStart;
}

void GoldenPassLogic::Show() {
    PassData& d = Data();
    // Marked and saved before the status test, so the popup counts as shown even if the status is
    // no longer Go.
    d.PopStart = true;
    d.Save();
    if (activity->status == GActivityStatus::Go) UIHelp::Open(UIName::GoldenPassStartUI);
}

bool GoldenPassLogic::IsNeedResultToShow() { return activity->status == GActivityStatus::Result && !Data().gotReward; }

void GoldenPassLogic::ShowResult() {
    if (activity->status == GActivityStatus::Result) UIHelp::Open(UIName::GoldenPassFinishUI);
}

const char* GoldenPassLogic::getGroupIAPName() const {
    // Any group other than 2 gets the first product.
    return Data().CPassGroup == 2 ? GameConfig::GoldenPass::IAPName2.data() : GameConfig::GoldenPass::IAPName.data();
}

std::string GoldenPassLogic::priceText() const {
    float price = 0;
    try {
        const std::string name = getGroupIAPName();
        // The first row with the product's name decides; with no such row the price stays 0.
        for (const auto& row : GameTable::GetTable<IapShopTable>()->GetAllElement())
            if (row->Name == name) {
                price = row->Price;
                break;
            }
    } catch (const std::out_of_range&) {
        // No catalogue loaded: the price reads 0.
    }
    char text[32];
    // Gives the shortest text that reads back as the same float, so 4.99 stays "4.99". No
    // terminator is written, hence the string is built from the end pointer.
    auto written = std::to_chars(text, text + sizeof text, price);
    return std::string(text, written.ptr);
}

void GoldenPassLogic::trackPassUnlock() {
    PassData& d = Data();
    d.Save();
    BattlePassUnlockTrackEvent record;
    record.BattlePassId = d.StartTime.ToString("yyyyMMdd");
    record.BattlePassStage = d.Step;
    record.BattlePassPrice = priceText();
    record.LeftTime = SeasonTime::WholeSecondsBetween(SeasonTime::Now(), d.EndTime);
    record.OpenTime = d.TimeStartTime;
    record.Trigger();
}

void GoldenPassLogic::InitActivityInfo() {
    if (auto& scheduler = LogicMng::Instance().GActivityManagerLogic) scheduler->InitActivityInfo();
}

void GoldenPassLogic::boundRecord(int itemRows) { Data().Bound(itemRows, getStepCount()); }

int GoldenPassLogic::weeklyToyRows() {
    try {
        return static_cast<int>(GameTable::GetTable<GoldenPassItemTable>()->GetAllElement().size());
    } catch (const std::out_of_range&) {
        // A missing table counts as zero rows, so the record can still be bounded; other
        // exceptions pass through.
        return 0;
    }
}
