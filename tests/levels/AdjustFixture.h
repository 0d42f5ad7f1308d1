// Fixture for the difficulty tests: synthetic levels by number, the built tables and the level events.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/event/YarvEventManager.h"
#include "data/records/DataMng.h"
#include "data/RecordTestSupport.h"
#include "levels/LA_PerformanceSchame.h"
#include "levels/LA_TimeRecordSchame.h"
#include "levels/LevelAdjustmentLogic.h"
#include "levels/LevelEventParams.h"
#include "levels/WinContinuityLogic.h"
#include "shell/GameConfig.h"
#include "shell/YarvEventName.h"
#include "levels/LevelSourceFake.h"

namespace AdjustTest {

// Runs the difficulty logic on made-up levels and drives it with the same events a game sends.
// SetUp routes level reads to `levels`, with DefaultLevel as the fallback. Start then creates the
// manager and the streak, Win and Fail send level events through the shared event manager, and
// tests read the outcome from Record, Manager and Streak. Start must come before Manager or either
// scheme accessor, because they dereference the manager unchecked.
class AdjustFixture : public RecordTest::RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        LoadTables();
        // MaxLevel is a global setting, so the old value is kept here and put back in TearDown.
        // Otherwise the limit of 120 would leak into later tests.
        savedMaxLevel = GameConfig::LevelAdjustment::MaxLevel;
        GameConfig::LevelAdjustment::MaxLevel = 120;
        TestSupport::LevelSourceFake::Use([this](int lev) -> std::optional<LevelData> {
            // Counts each request that reaches the source, also those answered with the default
            // level, so a test can tell how often a level was read.
            ++reads[lev];
            auto it = levels.find(lev);
            if (it != levels.end()) return it->second;
            return DefaultLevel(lev);
        });
    }
    void TearDown() override {
        // The streak goes first, the reverse of the order in which Start sets them up.
        streak.reset();
        manager.reset();
        // The installed lambda captures `this`, so it must be removed before the fixture is
        // destroyed.
        TestSupport::LevelSourceFake::Use(nullptr);
        GameConfig::LevelAdjustment::MaxLevel = savedMaxLevel;
        RecordFixture::TearDown();
    }

    /// 120 s, one goal kind of 9 and a board of 30 plain toys in three kinds.
    static LevelData DefaultLevel(int lev) {
        LevelData data;
        data.levelId = std::to_string(lev);
        data.duration = 120;
        data.goals = {{"g1", 9}};
        data.board = {{"b1", 12}, {"b2", 9}, {"b3", 9}};
        data.failNumFirst = 2;
        data.failNumSecond = 4;
        data.expStar = 3;
        return data;
    }

    /// Starts the manager (and the streak after it, as the start sequence does) with the scheme
    /// the remote switch picks.
    void Start(bool timeScheme) {
        // Only the performance scheme needs a switch; Start(true) relies on the time scheme being
        // the default. It also leaves the remote values alone, so it does not undo an earlier
        // Start(false).
        if (!timeScheme) SetRemote({{"IsPlanChangeTime", false}});
        manager = std::make_unique<LevelAdjustmentLogic>();
        manager->Init();
        // A streak already made through Streak() is kept and only initialised, so a test can
        // prepare it before Start.
        if (!streak) streak = std::make_unique<WinContinuityLogic>();
        streak->Init();
    }
    /// A new process: both objects go, the records are read again.
    void Restart() {
        streak.reset();
        manager.reset();
        // Dropping the records last makes the next access build them again from storage. The
        // caller must call Start again before using the manager.
        DataMng::ResetInstance();
    }
    LevelAdjustmentLogic& Manager() { return *manager; }
    WinContinuityLogic& Streak() {
        // Created on demand but not initialised; Init runs only in Start.
        if (!streak) streak = std::make_unique<WinContinuityLogic>();
        return *streak;
    }
    // A cast to a reference throws std::bad_cast when the other scheme is active, so a wrong pick
    // fails the test at once.
    LA_TimeRecordSchame& TimeScheme() { return dynamic_cast<LA_TimeRecordSchame&>(*Manager().currentSchame); }
    LA_PerformanceSchame& PerformanceScheme() { return dynamic_cast<LA_PerformanceSchame&>(*Manager().currentSchame); }
    static LevelAdjustData& Record() { return *DataMng::Instance().LevelAdjustData; }
    static PlayerData& Player() { return *DataMng::Instance().PlayerData; }

    /// The controller's win: "LevelCompleted" at the player's level, which then advances.
    void Win(int seconds, bool advance = true) {
        LevelCompletedEventParams e;
        e.completedLevel = Player().Level;
        e.ConsumingTime = seconds;
        // Loaded through the manager and not taken from `levels`, so the event carries the level
        // as the manager hands it out.
        e.CurLevelData = Manager().LoadLevel(Player().Level);
        Send(YarvEventName::LevelCompleted, &e);
        // The level moves on only after the event is sent. At level 30 the event reports 30 and
        // the player then stands at 31; with `advance` false the same level can be won again.
        if (advance) Player().Level += 1;
    }
    void Fail(int goalsLeft, int boardLeft, bool quit = false) {
        LevelFailureEventParams e;
        e.ResidualGoalCount = goalsLeft;
        e.ResidualBoardCount = boardLeft;
        // Quitting and failing carry the same leftover counts and differ only in the event name.
        // The player's level stays as it is.
        Send(quit ? YarvEventName::LevelQuit : YarvEventName::LevelFailure, &e);
    }
    static void Send(std::string_view name, BaseEventParams* e = nullptr) {
        Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(name, e);
    }

    std::unique_ptr<LevelAdjustmentLogic> manager;
    std::unique_ptr<WinContinuityLogic> streak;
    std::map<int, LevelData> levels;
    int savedMaxLevel = 0;
    std::map<int, int> reads;
};

inline int Sum(const std::vector<LevelItem>& items) {
    int total = 0;
    for (const auto& item : items) total += item.count;
    return total;
}

// Keeps the order of the items and drops their ids: the default board gives {12, 9, 9}, for which
// Sum gives 30.
inline std::vector<int> Counts(const std::vector<LevelItem>& items) {
    std::vector<int> counts;
    for (const auto& item : items) counts.push_back(item.count);
    return counts;
}

} // namespace AdjustTest
