// The daily bonus: once per calendar day from level 9 (level 14 on the day of the first start), a
// prize drawn by weight among the "DailyBonus" rows that fit the coins held, granted at the tap.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "home/PopUpUI.h"
#include "home/RewardData.h"

class DailyBonusElement;
class OtherData;

class DailyRewardLogic {
public:
    std::vector<RewardData> todayRewards;
    int todayRewardId = 0;
    std::shared_ptr<OtherData> data;
    std::vector<std::shared_ptr<const DailyBonusElement>> rewardElements;
    /// The coin factor of a coin prize; unset, the user-type logic's daily-bonus ratio.
    std::function<float()> ratio;

    /// Takes the record and every "DailyBonus" row.
    void Init();
    void InitData() { todayRewards.clear(); }
    /// The daily gate; never due while no row can be drawn.
    bool IsNeedToShow() const;
    /// Opens "DailyRewardUI".
    void Show();
    /// Draws today's prize into `todayRewards`.
    const std::vector<RewardData>& GenerateTodayReward();
    /// Grants `todayRewards`: the plain claim also marks the day as claimed, the video claim grants
    /// the prize once more.
    void Claim(bool isRVDouble);
    void setLastClaimTime();

    /// A prize kind the claim can grant: coins, boosters, unlimited lives and timed items (0 to 14).
    static bool IsKnownType(int type);
    /// Coins of a coin row: whole part of ratio x whole part of (reward x 100).
    static int CashPrize(float reward, float ratio);
    /// The rows that may be drawn with `cash` coins: those whose band holds it, else all (rows of
    /// unknown kinds never).
    static std::vector<std::shared_ptr<const DailyBonusElement>> Candidates(
        const std::vector<std::shared_ptr<const DailyBonusElement>>& rows, int cash);
};

/// The daily bonus's entry in the popup queue.
class DailyRewardPopUpUI : public PopUpUI {
public:
    explicit DailyRewardPopUpUI(std::shared_ptr<DailyRewardLogic> logic);
    bool IsNeedToShow() override;
    void Show() override;

private:
    std::weak_ptr<DailyRewardLogic> logic_;
};
