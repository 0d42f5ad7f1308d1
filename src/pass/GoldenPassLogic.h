// The battle pass: its season status machine over a timed activity, the join step, the status
// queries and the season popups.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "data/records/RewardTypeConvert.h"
#include "data/tables/InventoryItemType.h"
#include "engine/Object.h"
#include "data/records/PassData.h"
#include "core/track/PassTrackEvents.h"
#include "data/tables/GoldenPassTable.h"
#include "home/RewardData.h"
#include "pass/GActivity.h"
#include "play/ctrl/LevelServices.h"
#include "play/guide/IGuidePass.h"

/// The state of one reward cell.
enum class RewardStates : int { Lock = 0, NotActive = 1, Active = 2, Got = 3 };

class GoldenPassWidget;

/// Also the level controller's pass (ILevelPass) and the tutorial's (IGuidePass) once the logic
/// owner attaches it.
class GoldenPassLogic : public IPassStepTables, public ILevelPass, public IGuidePass {
public:
    GoldenPassLogic();
    ~GoldenPassLogic() override;
    GoldenPassLogic(const GoldenPassLogic&) = delete;
    GoldenPassLogic& operator=(const GoldenPassLogic&) = delete;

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

    // Step tables and cells.
    using StepRow = std::shared_ptr<const GoldenPassElement>;
    /// Rows of the free reward group, of the pass reward group, and the pass rows' level groups
    /// (ascending, distinct).
    std::vector<StepRow> normalGroupTable;
    std::vector<StepRow> passGroupTable;
    std::vector<int> levelGroup;

    /// The free reward group from the remote "IsPriceCheap" and "TimeItemPlan".
    static int getRewardGroup();
    static int getPassRewardGroup() { return getRewardGroup() + 10; }
    void initPassGroupData() override;
    /// The largest level group not above the player's level; 0 below all of them.
    int computeLevelGroup() const;
    int chooseLevelGroup() override { return computeLevelGroup(); }
    /// The pass rows of the season's level group: they define the season's steps.
    std::vector<StepRow> getStepList() const;
    /// -1 while the season has no steps.
    int getMinStep() const;
    int getMaxStep() const;
    /// Steps of the season's table; 0 while unknown.
    int getStepCount() const { return static_cast<int>(getStepList().size()); }
    /// Points needed to reach step s from the one before; 0 without a row.
    int getStepScore(int s) const;
    /// The cell's rewards, a new list each call; empty without a row or for an unknown chest.
    std::vector<RewardData> getStepReward(int s, bool pass) const;
    /// The chest id of a chest cell, else the item code; 0 without a row.
    int getStepChestId(int s, bool pass) const;
    RewardStates getRewardStatusByStep(int s) const;
    RewardStates getPassRewardStatusByStep(int s) const;
    /// The screens' variants: `step` (-1 = the record's) is the step reached; above it NotActive.
    RewardStates getStepRewardStatus(int rStep, int step = -1) const;
    RewardStates getStepPassRewardStatus(int rStep, int step = -1) const;
    void setRewardGotStatusByStep(int s);
    void setPassRewardGotStatusByStep(int s);
    /// Active cells of steps 0..rStep; rStep below 0 = the last step.
    int getRewardActiveCount(int rStep) const;
    int getPassRewardActiveCount(int rStep) const;
    int getAllRewardActiveCount(int rStep) const { return getRewardActiveCount(rStep) + getPassRewardActiveCount(rStep); }
    /// A step past the last one is the bonus bank.
    bool isBonusBank(int s) const { return s > getMaxStep(); }

    // Weekly toy and points.
    /// The weekly toy of the season's row; row 1 when the record names none or no existing row.
    std::string GetAcitvityItemID() const;
    /// How many weekly toys a level gets.
    int GetActivityItemCount();
    /// The 1-based position of the row the draw `r` (0..1) falls into; 0 when none.
    static int WeightedPosition(const std::vector<int>& weights, float r);
    static bool IsWeeklyItem(const std::string& itemid);
    int GetDoubleTimeLeft() const;
    /// The source of the weight draw, 0..1 both included; the engine's generator by default.
    std::function<float()> random;

    /// The level snapshot taken at a level's start.
    void initGame();
    void gameGetScore(int count) { gameScore += count; }
    /// Banks a won level's points into steps and the bonus bank.
    void UpdateGameScoreAdd(int levelScore);
    int getBonusMax() const;
    int getBonusExchangeCount() const;
    bool isBonusFull() const;
    void addBonusBank();

    int gameScore = 0;
    Orvane::DateTime gameActivityEndTime;
    std::string curItemID;
    int cScore = 0, cStep = 0, cBonus = 0;
    int uiScore = 0, uiStep = 0, uiBonus = 0;

    // Claims and settlement.
    /// Claims one Active cell (rewards and mask in one save), then refreshes the coin display.
    void claimReward(int s, bool pass, bool isLast);
    /// Claims one Active cell; what it granted.
    std::vector<RewardData> claimToRewardDataList(int s, bool pass, bool isLast);
    static void AddReward(const RewardData& reward);
    /// What the settlement grants from the cells, merged by kind; empty once collected unless ignoreGot.
    std::vector<RewardData> getResultStepRewards(bool ignoreGot) const;
    bool hasResultBonus() const;
    /// The step rewards the settlement dialog granted, for its grid.
    std::vector<RewardData> showRewardsList;
    /// The season's settlement: every Active cell, then the bank with the ticket; once.
    void getResultRewardsToPlayer();
    int getPassGroup() const;
    /// The product id of the season's pass group.
    const char* getGroupIAPName() const;
    /// Tells the enabled home widget, if any, that the progress screen has closed.
    void afterProgressUIClose();
    /// The enabled home widget, or none.
    Engine::Ref<GoldenPassWidget> widget;

    /// Saves the record, then reports the season join or a step-up ("BattlePassUnlock").
    void trackPassUnlock();
    void trackPassClaim(int s, bool pass, const std::vector<RewardData>& rewards, bool isLast);
    void trackPassClaimBonus(int stage, bool pass);
    void trackPassBuy(BattlePassBuyUIFrom from);
    /// Repairs a damaged record (see PassData::Bound) against the weekly-toy rows and the step count.
    void boundRecord(int itemRows);
    /// Rows of the weekly-toy table; 0 when it is missing or empty.
    static int weeklyToyRows();

    // What the level controller asks of the pass.
    /// Runs the activity scheduler's set-up of every activity not set up yet.
    void InitActivityInfo() override;
    void InitGame() override { initGame(); }
    bool IsUnlock() override { return isUnlock(-1); }
    bool IsBonusFull() override { return isBonusFull(); }
    std::string ItemId() override { return GetAcitvityItemID(); }
    int ItemCount() override { return GetActivityItemCount(); }
    bool IsInWeeklyDoubleTime() override { return GetDoubleTimeLeft() > 0; }
    /// Banks the level controller's points of the won level.
    void UpdateGameScoreAdd() override;

    // What the tutorial asks of the pass.
    bool GuidePassRuns() override { return isActive(-1); }
    std::string GuideWeeklyToyId() override { return GetAcitvityItemID(); }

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
    std::string priceText() const;
    /// The cell's row of the season's level group and the track's reward group.
    StepRow stepRow(int s, bool pass) const;
    bool pending(Orvane::DateTime now) const;
    /// The join step followed by Go until the window's end.
    void joinAndGo(Orvane::DateTime now);
};
