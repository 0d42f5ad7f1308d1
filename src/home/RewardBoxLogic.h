// The level and star chests: when they are due, the weighted draw, the grant and the queue of opened chests.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/tables/InventoryItemType.h"
#include "home/RewardData.h"

namespace Engine {
class Sprite;
}
class ChestRewardElement;
class ChestRewardTable;
class StarChestTable;

class RewardBoxLogic {
public:
    /// The opened chests not yet taken by the opening screen; memory only.
    std::vector<RewardBoxData> NewRewardList;

    /// Returns a uniform integer in [0, maxExclusive) for maxExclusive > 0; the engine's random by default.
    std::function<int(int maxExclusive)> RandomRange;
    /// Tables read instead of the loaded design tables (tests); null reads the loaded ones.
    std::shared_ptr<ChestRewardTable> ChestRewardRows;
    std::shared_ptr<StarChestTable> StarChestRows;

    /// Clears NewRewardList, then InitData.
    void Init();
    /// Sets an unset ChapterGotLevel (below 0) to the largest multiple of 10 below Level, then saves.
    /// A 0 stays 0: the first level chest stays due after a restart.
    void InitData();

    /// Opens a chest of `kind` whose due state the caller has checked: the draw, the grant and the
    /// progress land in one save; then the analytics record and the queue. A draw without a
    /// candidate changes nothing.
    void giveRewardBox(ChestType kind);
    /// The weighted draw of a prize for `kind`; none when no row is a candidate.
    std::optional<RewardBoxData> getRandomRewardByChestType(ChestType kind);
    /// The reward group of the remote TimeItemPlan.
    static int GetGroup();
    /// Grants every reward of the chest to the records; all of them are written in one save.
    static void setRewardDataToPlayer(const RewardBoxData& box);

    void PushNewRewardBoxData(RewardBoxData box);
    /// Removes and returns the newest queued chest; none when the queue is empty.
    std::optional<RewardBoxData> PopNewRewardBoxData();
    bool checkHasNewReward() const { return !NewRewardList.empty(); }
    /// Opens "OpenBoxUI" for the newest queued chest; `afterClose` runs once, when it closes.
    /// Nothing (and no afterClose) when the queue is empty.
    void CheckAndOpenUINewBoxReward(std::function<void()> afterClose);

    /// The icon of a reward kind: the coin, or the booster's icon; none (after an error line) without one.
    static std::shared_ptr<Engine::Sprite> getIconSprite(RewardType type);
    /// The pass's own sprites for UnlimitedLife and Cash, else the icon of the mapped reward kind.
    static std::shared_ptr<Engine::Sprite> getIconSprite(InventoryItemType type);

    /// The stars of the star chest in use: the "StarChest" row at clamp(StarRewardGotLevel); 0 without rows.
    int StarChestLimit() const;
    /// The prize of one "ChestReward" row, one reward per positive column in the fixed layout order.
    static RewardBoxData RowToRewardBox(const ChestRewardElement& row, ChestType kind);

private:
    ChestRewardTable* Rows() const;
    StarChestTable* StarRows() const;
};
