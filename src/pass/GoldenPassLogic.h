// The battle pass: its season status machine over a timed activity, the join step, the status
// queries and the season popups.
#pragma once
#include <memory>
#include <string>

#include "core/time/DateTime.h"
#include "data/records/RewardTypeConvert.h"
#include "data/tables/InventoryItemType.h"
#include "data/records/PassData.h"
#include "home/RewardData.h"
#include "pass/GActivity.h"
#include "play/ctrl/LevelServices.h"

/// Also the level controller's pass (ILevelPass) once the logic owner attaches it.
class GoldenPassLogic : public IPassStepTables, public ILevelPass {
public:
    GoldenPassLogic();

    /// Type GoldenPass; re-created by Init.
    std::unique_ptr<GActivity> activity;

    /// Creates the activity with status None and its re-evaluation as first listener and time-over
    /// callback; no season is computed here (the activity scheduler does that).
    void Init();
    void RegisterEvents() {}
    void InitData();

    /// Stores the computed window and saves, then evaluates the status.
    void initActivityInfoData(Orvane::DateTime startTime, Orvane::DateTime endTime, int times, int activityNumber);
    void initActivityStatus();
    /// The first evaluation; only while the status is None.
    void initStatus();
    /// The re-evaluation from the current status.
    void updateStatus();
    /// Whether a season's result waits to be collected (the status is not looked at).
    bool updateStatusResult(GActivityStatus status);
    /// The join step: moves the record into the new season and reports a join.
    void initActivityTimes();

    /// level -1 = the player's level.
    bool isUnlock(int level = -1);
    bool isGo(int level = -1);
    bool isGoResult(int level = -1);
    /// Unlocked and Start <= now < End.
    bool isActive(int level = -1);
    bool hasPass();
    /// The countdown in whole seconds, halves to even.
    int getActivityLeftTime();
    int getDurationLeftTime() { return getActivityLeftTime(); }

    /// The season-start popup is due: Go and not shown in this season.
    bool IsNeedToShow();
    void Show();
    /// The settlement popup is due: Result and not collected.
    bool IsNeedResultToShow();
    void ShowResult();

    // Step tables, points and rewards; filled in with the pass economy.
    void initPassGroupData() override {}
    int chooseLevelGroup() override { return 0; }
    /// The level snapshot taken at a level's start.
    void initGame() {}
    /// Steps of the season's table; 0 while unknown.
    int getStepCount() const { return 0; }
    /// The product id of the season's pass group.
    const char* getGroupIAPName() const;
    /// Saves the record, then reports the season join or a step-up ("BattlePassUnlock").
    void trackPassUnlock();
    /// Repairs a damaged record (see PassData::Bound) against the weekly-toy rows and the step count.
    void boundRecord(int itemRows);
    /// Rows of the weekly-toy table; 0 when it is missing or empty.
    static int weeklyToyRows();

    // What the level controller asks of the pass; the weekly toy, points and bank come with the
    // pass economy and answer "none" until then.
    /// Runs the activity scheduler's set-up of every activity not set up yet.
    void InitActivityInfo() override;
    void InitGame() override { initGame(); }
    bool IsUnlock() override { return isUnlock(-1); }
    bool IsBonusFull() override { return false; }
    std::string ItemId() override { return {}; }
    int ItemCount() override { return 0; }
    bool IsInWeeklyDoubleTime() override { return false; }
    void UpdateGameScoreAdd() override {}

    // The kind conversions (RewardTypeConvert), under the names the pass's callers use.
    static RewardType InventoryItemTypeToRewardType(InventoryItemType type) {
        return RewardTypeConvert::InventoryItemTypeToRewardType(type);
    }
    static InventoryItemType RewardTypeToInventoryItemType(RewardType type) {
        return RewardTypeConvert::RewardTypeToInventoryItemType(type);
    }
    static ItemType InventoryItemTypeToItemType(InventoryItemType type) {
        return RewardTypeConvert::InventoryItemTypeToItemType(type);
    }

private:
    bool pending(Orvane::DateTime now) const;
    /// The join step followed by Go until the window's end.
    void joinAndGo(Orvane::DateTime now);
};
