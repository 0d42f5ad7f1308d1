// GoldenPassLogic's economy: step tables, cells, the weekly toy, banking points, claims and the
// season's settlement.
#include <algorithm>
#include <map>

#include "core/storage/StorageHelp.h"
#include "core/track/TrackHelper.h"
#include "data/records/DataMng.h"
#include "data/records/PlayerData.h"
#include "data/tables/ChestTypeTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/GoldenPassBankTable.h"
#include "data/tables/GoldenPassItemTable.h"
#include "data/tables/GoldenPassWeightTable.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "home/ChestLogic.h"
#include "pass/GoldenPassLogic.h"
#include "pass/GoldenPassWidget.h"
#include "pass/SeasonTime.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameConfig.h"
#include "ui/UIHelp.h"

using Orvane::Data::StorageHelp;

namespace {

// The record is handed out by reference, so writes through it change the shared PassData. The
// pointer is dereferenced unchecked, so the record must be loaded before these methods run.
PassData& Data() { return *DataMng::Instance().PassData; }

// A missing table surfaces as std::out_of_range from GetTable. It becomes null here, so callers
// test one pointer and fall back to an empty result. Other exceptions pass through.
template <class T>
std::shared_ptr<T> TableOrNull() {
    try {
        return GameTable::GetTable<T>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// Row types above this base are chests, and the rest are plain inventory item types. Type 103
// means chest 3, while type 100 itself still counts as an item.
constexpr int ChestCodeBase = 100;

// The double modulo keeps the shift within 0 to 31 even for a negative step, because % keeps the
// sign in C++. Step 5 gives bit 5, step -1 gives bit 31 and step 33 gives bit 1.
int MaskBit(int s) { return 1 << (((s % 32) + 32) % 32); }

} // namespace

// The time-item plan picks a pair of groups and the price setting picks within it, the odd one
// when cheap. Plan 1 gives 5 or 6, plan 2 gives 1 or 2, plan 3 gives 7 or 8, and other plans give
// 3 or 4.
int GoldenPassLogic::getRewardGroup() {
    const int plan = GameConfig::TimeItemPlan();
    if (GameConfig::IsPriceCheap()) return plan == 1 ? 5 : plan == 2 ? 1 : plan == 3 ? 7 : 3;
    return plan == 1 ? 6 : plan == 2 ? 2 : plan == 3 ? 8 : 4;
}

// Rebuilds the row lists that the step and reward lookups read. Clearing first lets it run again
// without doubling rows. With no table the lists stay empty, and the lookups then answer -1, 0 or
// null.
void GoldenPassLogic::initPassGroupData() {
    normalGroupTable.clear();
    passGroupTable.clear();
    levelGroup.clear();
    auto table = TableOrNull<GoldenPassTable>();
    if (!table) return;
    const int free = getRewardGroup(), paid = getPassRewardGroup();
    for (const auto& row : table->GetAllElement()) {
        if (row->RewardGroup == free) normalGroupTable.push_back(row);
        if (row->RewardGroup == paid) {
            passGroupTable.push_back(row);
            levelGroup.push_back(row->UserLevel);
        }
    }
    // std::unique drops equal neighbours only, so the sort has to come first. computeLevelGroup
    // also depends on this ascending order.
    std::sort(levelGroup.begin(), levelGroup.end());
    levelGroup.erase(std::unique(levelGroup.begin(), levelGroup.end()), levelGroup.end());
}

// Returns the highest group start not above the player's level. With groups 20, 50 and 100, level
// 60 gives 50, and level 10 gives 0 because no group has begun.
int GoldenPassLogic::computeLevelGroup() const {
    const int level = DataMng::Instance().PlayerData->Level;
    int chosen = 0;
    for (int group : levelGroup)
        if (group <= level) chosen = group;
    return chosen;
}

// Steps come from the paid rows, so both tracks share their thresholds. The group is the one
// stored in the record, not the player's present level, so levelling up does not by itself change
// the steps.
std::vector<GoldenPassLogic::StepRow> GoldenPassLogic::getStepList() const {
    std::vector<StepRow> list;
    const int group = Data().LevelGroup;
    for (const auto& row : passGroupTable)
        if (row->UserLevel == group) list.push_back(row);
    return list;
}

// The result is -1 when the stored group has no rows, which the loop also uses as its "nothing
// found yet" mark.
int GoldenPassLogic::getMinStep() const {
    int result = -1;
    for (const auto& row : getStepList())
        if (result < 0 || row->PassLevel < result) result = row->PassLevel;
    return result;
}

// Gives -1 for an empty step list, so loops running from 0 to this value do nothing.
int GoldenPassLogic::getMaxStep() const {
    int result = -1;
    for (const auto& row : getStepList()) result = std::max(result, row->PassLevel);
    return result;
}

// The points needed to reach step s from the step before it, not a running total. A step without a
// row gives 0.
int GoldenPassLogic::getStepScore(int s) const {
    for (const auto& row : getStepList())
        if (row->PassLevel == s) return row->KeyNum;
    return 0;
}

// The reward group is worked out again on each call. If it has changed since initPassGroupData
// filled the lists, no row matches and the result is null, which callers must expect.
GoldenPassLogic::StepRow GoldenPassLogic::stepRow(int s, bool pass) const {
    const int group = Data().LevelGroup;
    const int rewardGroup = pass ? getPassRewardGroup() : getRewardGroup();
    for (const auto& row : pass ? passGroupTable : normalGroupTable)
        if (row->RewardGroup == rewardGroup && row->PassLevel == s && row->UserLevel == group) return row;
    return nullptr;
}

// A missing row and type 0 both mean an empty cell. A chest code is expanded into the chest's
// rewards, and another type yields a single reward of the row's amount.
std::vector<RewardData> GoldenPassLogic::getStepReward(int s, bool pass) const {
    const StepRow row = stepRow(s, pass);
    if (!row || row->Type == 0) return {};
    if (row->Type > ChestCodeBase) return ChestLogic().GetRewards(row->Type - ChestCodeBase);
    return {RewardData{InventoryItemTypeToRewardType(static_cast<InventoryItemType>(row->Type)), row->Amount}};
}

// Takes the base off chest codes and passes other types through unchanged, so 103 gives 3 and 7
// gives 7. The number alone therefore does not tell a chest from an item.
int GoldenPassLogic::getStepChestId(int s, bool pass) const {
    const StepRow row = stepRow(s, pass);
    if (!row) return 0;
    return row->Type > ChestCodeBase ? row->Type - ChestCodeBase : row->Type;
}

RewardStates GoldenPassLogic::getRewardStatusByStep(int s) const {
    const PassData& d = Data();
    if (d.Step < s) return RewardStates::Lock;
    return (d.RewardsClaimStatus & MaskBit(s)) ? RewardStates::Got : RewardStates::Active;
}

// The state is derived from the ticket flag and the step at the time of the call, so buying the
// ticket late opens the paid cells of all steps already reached.
RewardStates GoldenPassLogic::getPassRewardStatusByStep(int s) const {
    const PassData& d = Data();
    if (d.Step < s || !d.passTicket) return RewardStates::Lock;
    return (d.PassRewardsClaimStatus & MaskBit(s)) ? RewardStates::Got : RewardStates::Active;
}

// A caller can pass a step other than the stored one, with -1 meaning the stored one. The claim
// bits still come from the record. A step not yet reached is NotActive here, where
// getRewardStatusByStep says Lock.
RewardStates GoldenPassLogic::getStepRewardStatus(int rStep, int step) const {
    const PassData& d = Data();
    if (step == -1) step = d.Step;
    if (rStep > step) return RewardStates::NotActive;
    return (d.RewardsClaimStatus & MaskBit(rStep)) ? RewardStates::Got : RewardStates::Active;
}

// The ticket is tested before the step, so without it even a reached cell reads Lock, and
// NotActive is left for ticket holders.
RewardStates GoldenPassLogic::getStepPassRewardStatus(int rStep, int step) const {
    const PassData& d = Data();
    if (!d.passTicket) return RewardStates::Lock;
    if (step == -1) step = d.Step;
    if (rStep > step) return RewardStates::NotActive;
    return (d.PassRewardsClaimStatus & MaskBit(rStep)) ? RewardStates::Got : RewardStates::Active;
}

// Only marks the cell and grants nothing. Setting a bit twice changes nothing, and a claim relies
// on this bit to turn the cell from Active to Got.
void GoldenPassLogic::setRewardGotStatusByStep(int s) {
    PassData& d = Data();
    StorageHelp::Touch(d);
    d.RewardsClaimStatus |= MaskBit(s);
    d.Save();
}

void GoldenPassLogic::setPassRewardGotStatusByStep(int s) {
    PassData& d = Data();
    StorageHelp::Touch(d);
    d.PassRewardsClaimStatus |= MaskBit(s);
    d.Save();
}

// A negative rStep means the whole track. If there are no steps, getMaxStep gives -1 as well, the
// loop does not run and the count is 0.
int GoldenPassLogic::getRewardActiveCount(int rStep) const {
    if (rStep < 0) rStep = getMaxStep();
    int count = 0;
    for (int s = 0; s <= rStep; ++s)
        if (getRewardStatusByStep(s) == RewardStates::Active) ++count;
    return count;
}

int GoldenPassLogic::getPassRewardActiveCount(int rStep) const {
    if (rStep < 0) rStep = getMaxStep();
    int count = 0;
    for (int s = 0; s <= rStep; ++s)
        if (getPassRewardStatusByStep(s) == RewardStates::Active) ++count;
    return count;
}

std::string GoldenPassLogic::GetAcitvityItemID() const {
    auto table = TableOrNull<GoldenPassItemTable>();
    if (!table) return {};
    const int number = Data().ActivityNumber;
    // A record naming no existing row falls back to the first one.
    if (number >= 1 && table->HaveElement(number)) return table->GetElement(number)->ItemId;
    if (table->HaveElement(1)) return table->GetElement(1)->ItemId;
    return {};
}

// Returns a position counted from 1, or 0 when nothing can be drawn. Weights {2, 0, 3, 5} total 10
// and split the range at 0.2 and 0.5, so r = 0.1 gives 1, r = 0.3 gives 3 and r = 0.6 gives 4.
int GoldenPassLogic::WeightedPosition(const std::vector<int>& weights, float r) {
    long long total = 0;
    for (int w : weights) total += w;
    if (total <= 0) return 0;
    double bound = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // A skipped weight adds no width, but its index still counts, so later positions keep
        // matching their table rows.
        if (weights[i] < 1) continue;
        const double previous = bound;
        bound += static_cast<double>(weights[i]) / static_cast<double>(total);
        if (previous <= r && r < bound) return static_cast<int>(i) + 1;
    }
    return 0;
}

int GoldenPassLogic::GetActivityItemCount() {
    // While the player stands at the unlock level and Times is 1, the count is fixed at 3 and no
    // random number is drawn.
    if (DataMng::Instance().PlayerData->Level == GameConfig::GoldenPass::UnlockLevel && Data().Times == 1) return 3;
    auto table = TableOrNull<GoldenPassWeightTable>();
    if (!table) return 0;
    std::vector<int> weights;
    for (const auto& row : table->GetAllElement()) weights.push_back(row->ItemCountWeight);
    // The drawn position is itself the item count, so the order of the table's rows matters: the
    // first row stands for one item, the second for two. A set random function replaces the
    // engine's generator.
    return WeightedPosition(weights, random ? random() : Engine::Random::value());
}

bool GoldenPassLogic::IsWeeklyItem(const std::string& itemid) {
    auto table = TableOrNull<GoldenPassItemTable>();
    if (!table) return false;
    for (const auto& row : table->GetAllElement())
        if (row->ItemId == itemid) return true;
    return false;
}

int GoldenPassLogic::GetDoubleTimeLeft() const {
    return DataMng::Instance().PlayerData->GetUnlimitedItemLeftSeconds(ItemType::DoubleWeekly);
}

// Copies the record before play. The ui values are where the fill bar starts from, and the end
// time lets UpdateGameScoreAdd notice that the level's season is over. Calling it after points are
// banked would leave the bar nothing to animate.
void GoldenPassLogic::initGame() {
    const PassData& d = Data();
    gameScore = 0;
    cScore = uiScore = d.Score;
    cStep = uiStep = d.Step;
    cBonus = uiBonus = d.BonusCash;
    gameActivityEndTime = d.EndTime;
    curItemID = GetAcitvityItemID();
}

// Without a table or a row for the group the cap is 0, and isBonusFull then holds even for an
// empty bank.
int GoldenPassLogic::getBonusMax() const {
    auto table = TableOrNull<GoldenPassBankTable>();
    const int group = Data().CPassGroup;
    if (!table || !table->HaveElement(group)) return 0;
    return table->GetElement(group)->BonusMax;
}

int GoldenPassLogic::getBonusExchangeCount() const {
    auto table = TableOrNull<GoldenPassBankTable>();
    const int group = Data().CPassGroup;
    if (!table || !table->HaveElement(group)) return 0;
    return table->GetElement(group)->BonusExchangeCount;
}

bool GoldenPassLogic::isBonusFull() const { return Data().BonusCash >= getBonusMax(); }

// Turns whole exchanges into cash and keeps the remainder. If an exchange took 100 points and paid
// 5, a score of 250 would add 10 cash and leave 50. It does not save, so the caller has to.
void GoldenPassLogic::addBonusBank() {
    if (isBonusFull()) return;
    PassData& d = Data();
    StorageHelp::Touch(d);
    // The division must read the score before the next line cuts it down to the remainder.
    d.BonusCash += getBonusExchangeCount() * (d.Score / GameConfig::GoldenPass::BonusExchangeScore);
    d.Score %= GameConfig::GoldenPass::BonusExchangeScore;
    // The last exchange may overshoot the cap, so the bank is cut back to it.
    if (isBonusFull()) d.BonusCash = getBonusMax();
}

void GoldenPassLogic::UpdateGameScoreAdd() {
    UpdateGameScoreAdd(GameCtrl::HasInstance() ? GameCtrl::Instance().goldenPassScore : 0);
}

void GoldenPassLogic::UpdateGameScoreAdd(int levelScore) {
    if (!isActive(-1)) return;
    // A level started in a season that has ended since banks nothing.
    if (gameActivityEndTime < SeasonTime::Now()) return;
    PassData& d = Data();
    // The step-ups and the bank reach the disk in one write.
    StorageHelp::SaveBatch together;
    StorageHelp::Touch(d);
    // A full bank takes no more points. A leftover score is cleared, and the record is saved only
    // if that changed something.
    if (isBonusFull()) {
        if (d.Score != 0) {
            d.Score = 0;
            d.Save();
        }
        gameScore = 0;
        return;
    }
    gameGetScore(levelScore);
    // The record grows by gameScore, not by the raw levelScore, so gameGetScore has to run first.
    d.Score += gameScore;
    // One level can pass several steps. With a score of 120 and needs of 50, 60 and 40, two steps
    // are paid, 10 points stay, and the method saves and returns. The bank below is reached only
    // once the next step is the bank.
    while (!isBonusBank(d.Step + 1)) {
        const int need = getStepScore(d.Step + 1);
        if (d.Score < need) {
            d.Save();
            return;
        }
        d.Score -= need;
        d.Step += 1;
        trackPassUnlock();
    }
    addBonusBank();
    d.Save();
}

// Only an Active cell pays, so a second call for the same cell returns an empty list and grants
// nothing. An empty cell is still marked as claimed.
std::vector<RewardData> GoldenPassLogic::claimToRewardDataList(int s, bool pass, bool isLast) {
    const RewardStates state = pass ? getPassRewardStatusByStep(s) : getRewardStatusByStep(s);
    if (state != RewardStates::Active) return {};
    const std::vector<RewardData> rewards = getStepReward(s, pass);
    // An empty cell is normal for type 0, so the warning is kept for chest codes that produced no
    // rewards.
    if (rewards.empty()) {
        const StepRow row = stepRow(s, pass);
        if (row && row->Type > ChestCodeBase)
            Engine::Debug::LogWarning("GoldenPassLogic chest " + std::to_string(row->Type - ChestCodeBase) +
                                      " of step " + std::to_string(s) + " has no chest row");
    }
    // The grant and the cell's bit are written together: a crash neither loses nor repeats a claim.
    StorageHelp::SaveBatch together;
    StorageHelp::Touch(*DataMng::Instance().PlayerData);
    for (const auto& reward : rewards) AddReward(reward);
    if (pass)
        setPassRewardGotStatusByStep(s);
    else
        setRewardGotStatusByStep(s);
    trackPassClaim(s, pass, rewards, isLast);
    return rewards;
}

// Claims one cell, drops the returned list and then brings the displayed cash up to date.
void GoldenPassLogic::claimReward(int s, bool pass, bool isLast) {
    claimToRewardDataList(s, pass, isLast);
    UIHelp::UpdateLogicCashToDisplay();
}

void GoldenPassLogic::AddReward(const RewardData& reward) { reward.Add2Player(true); }

// Lists what the settlement would grant from the steps, without granting it. With ignoreGot,
// claimed cells count too and the settled flag is ignored. Bank cash is not part of it;
// hasResultBonus covers that.
std::vector<RewardData> GoldenPassLogic::getResultStepRewards(bool ignoreGot) const {
    std::vector<RewardData> result;
    if (Data().gotReward && !ignoreGot) return result;
    auto counts = [&](RewardStates state) {
        return state == RewardStates::Active || (ignoreGot && state == RewardStates::Got);
    };
    auto merge = [&](const std::vector<RewardData>& rewards) {
        for (const auto& reward : rewards) {
            // Rewards of one type are merged into a single entry, so 2 and 3 of the same type show
            // as 5.
            auto it = std::find_if(result.begin(), result.end(), [&](const RewardData& r) { return r.type == reward.type; });
            if (it != result.end())
                it->count += reward.count;
            else
                result.push_back(reward);
        }
    };
    for (int s = 0; s <= getMaxStep(); ++s) {
        if (counts(getRewardStatusByStep(s))) merge(getStepReward(s, false));
        if (counts(getPassRewardStatusByStep(s))) merge(getStepReward(s, true));
    }
    return result;
}

bool GoldenPassLogic::hasResultBonus() const { return Data().BonusCash > 0; }

// Pays the cells still open and then the bank. The gotReward flag makes it a one-time payout,
// since BonusCash itself is not cleared here.
void GoldenPassLogic::getResultRewardsToPlayer() {
    PassData& d = Data();
    StorageHelp::SaveBatch together;
    StorageHelp::Touch(d);
    if (!d.gotReward) {
        for (int s = 0; s <= getMaxStep(); ++s) {
            if (getRewardStatusByStep(s) == RewardStates::Active) claimToRewardDataList(s, false, true);
            if (getPassRewardStatusByStep(s) == RewardStates::Active) claimToRewardDataList(s, true, true);
        }
        // Bank cash is paid to ticket holders only. Without a ticket the season still counts as
        // settled below.
        if (d.BonusCash > 0 && d.passTicket) {
            StorageHelp::Touch(*DataMng::Instance().PlayerData);
            DataMng::Instance().PlayerData->addCash(d.BonusCash, true);
            // The bank is recorded as the stage after the last step.
            trackPassClaimBonus(getMaxStep() + 1, true);
        }
    }
    d.gotReward = true;
    d.Save();
}

int GoldenPassLogic::getPassGroup() const { return Data().CPassGroup; }

void GoldenPassLogic::afterProgressUIClose() {
    if (auto* home = widget.get()) home->afterProgressUI();
}

void GoldenPassLogic::trackPassClaim(int s, bool pass, const std::vector<RewardData>& rewards, bool isLast) {
    const PassData& d = Data();
    BattlePassRewardTrackEvent record;
    record.BattlePassId = d.StartTime.ToString("yyyyMMdd");
    record.BattlePassStage = s;
    record.BattlePassPrice = priceText();
    record.IsFree = !pass;
    record.ChestNum = 0;
    // Claims made by the settlement report no time left, as the season is over by then.
    record.LeftTime = isLast ? 0 : SeasonTime::WholeSecondsBetween(SeasonTime::Now(), d.EndTime);
    record.OpenTime = d.TimeStartTime;
    // Two rewards of one kind in a cell add up.
    for (const auto& reward : rewards)
        record.rewards[TrackHelper::ItemType2ItemKind(RewardTypeToInventoryItemType(reward.type))] += reward.count;
    record.Trigger();
}

void GoldenPassLogic::trackPassClaimBonus(int stage, bool pass) {
    const PassData& d = Data();
    BattlePassRewardTrackEvent record;
    record.BattlePassId = d.StartTime.ToString("yyyyMMdd");
    record.BattlePassStage = stage;
    record.BattlePassPrice = priceText();
    record.IsFree = !pass;
    const int exchange = getBonusExchangeCount();
    // Counts the whole exchanges held in the bank, so 45 cash at 10 per exchange gives 4. The test
    // avoids dividing by zero when there is no bank row.
    record.ChestNum = exchange > 0 ? d.BonusCash / exchange : 0;
    record.LeftTime = 0;
    record.OpenTime = d.TimeStartTime;
    record.rewards[TrackHelper::ItemType2ItemKind(InventoryItemType::Cash)] = d.BonusCash;
    record.Trigger();
}

void GoldenPassLogic::trackPassBuy(BattlePassBuyUIFrom from) {
    const PassData& d = Data();
    BattlePassBuyTrackEvent record;
    record.BattlePassId = d.StartTime.ToString("yyyyMMdd");
    // The stage is the step reached when the ticket is bought.
    record.BattlePassStage = d.Step;
    record.BattlePassPrice = priceText();
    record.BattlePassBuyUI = from;
    record.LeftTime = SeasonTime::WholeSecondsBetween(SeasonTime::Now(), d.EndTime);
    record.OpenTime = d.TimeStartTime;
    record.Trigger();
}
