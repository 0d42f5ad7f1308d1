// One reward cell of a pass step row: its looks by state (locked, not reached, claimable, claimed),
// its icon, lock sign, claim glow, got mark and the start points of the flying reward icons.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "home/LockSign.h"
#include "home/PassRewardIconItem.h"
#include "home/RewardData.h"
#include "home/RewardTypeNodeItem.h"
#include "pass/GoldenPassLogic.h"

class RewardStatusIconItem : public Engine::Cloneable<RewardStatusIconItem> {
public:
    /// Used when present; else `rewardTypeItem`.
    Engine::Ref<PassRewardIconItem> rewardItem;
    Engine::Ref<RewardTypeNodeItem> rewardTypeItem;
    RewardStates status = RewardStates::NotActive;
    /// One look per state (Lock, NotActive, Active, Got); entries may be empty.
    std::array<Engine::Ref<Engine::GameObject>, 4> statusNodes;
    Engine::Ref<LockSign> lockSign;
    Engine::Ref<Engine::Animator> claimAnim;
    Engine::Ref<Engine::Animator> checkAnim;
    Engine::Ref<Engine::Button> itemBtn;
    Engine::Ref<Engine::Button> claimBtn;
    std::function<void()> itemAction;
    std::function<void()> claimAction;
    /// Start points of the flying reward icons; slots 0 to 4.
    std::array<Engine::Ref<Engine::Transform>, 5> collectTrans;

    void updateRewardItem(const RewardData& reward, bool fitImage, bool fitText);
    void updateChestItem(int chestId, bool fitImage);
    void updateIconItem(std::shared_ptr<Engine::Sprite> sprite, InventoryItemType type, bool fitImage);
    /// Shows the look of `s` only; the lock sign locked for Lock, unlocked otherwise.
    void updateStatus(RewardStates s);
    /// The claimable look with its glow ("claimchuxian" when animated, else "claimIdle").
    void playClaimAnim(bool animated);
    /// The claimed look with its mark ("freeduihaodonghua" when animated, else "freeduihao").
    void playGotAnim(bool animated);
    void playUnlockAnim(bool animated);
    void setLockSignSorting(const std::string& layer, int order);

    /// Builds a cell under `parent`: icon, lock sign, state looks, claim button and anchors.
    static RewardStatusIconItem* AddTo(Engine::GameObject* parent, std::string_view name, Engine::Vector2 position);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void showOnly(int state);
};
