// One step of the pass progress list: its record and the row view drawing it (step number, fill
// segment, free cell and pass cell) with its taps and animations.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tween/Tweener.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "home/RewardData.h"
#include "pass/GoldenPassLogic.h"
#include "pass/RewardStatusIconItem.h"
#include "ui/SVData.h"
#include "ui/SVItem.h"

class GoldenPassProgressItemData : public Orvane::UI::SVData {
public:
    RewardStates state = RewardStates::NotActive;
    RewardStates passState = RewardStates::Lock;
    /// The step number (0 for the first row).
    int order = 0;
    /// The next step to reach.
    bool isLatest = false;
    int chestId = 0;
    int passChestId = 0;
    std::vector<RewardData> rewardList;
    std::vector<RewardData> passRewardList;
};

class GoldenPassProgressItem : public Engine::Cloneable<GoldenPassProgressItem, Orvane::UI::SVItem> {
public:
    using CellAction = std::function<void(GoldenPassProgressItem*, bool)>;
    using ClaimAction =
        std::function<void(GoldenPassProgressItem*, bool, const std::vector<RewardData>&, RewardStatusIconItem*)>;

    Engine::Ref<RewardStatusIconItem> rewardItem;
    Engine::Ref<RewardStatusIconItem> passRewardItem;
    GoldenPassProgressItemData data;
    Engine::Ref<Engine::Button> fillBtn;
    Engine::Ref<Engine::RectTransform> fillMask;
    float fillMin = 40;
    float fillMax = 310;
    Engine::Ref<Engine::GameObject> activeNode;
    Engine::Ref<Engine::GameObject> notActiveNode;
    Engine::Ref<Engine::GameObject> orderZero;
    std::vector<Engine::Ref<Engine::Text>> orderTexts;
    std::shared_ptr<Engine::Sprite> privilege;
    /// Optional.
    Engine::Ref<Engine::GameObject> lifeText;
    CellAction boxAction, passAction, gotAction, notActiveAction;
    ClaimAction claimAction;
    std::function<void(GoldenPassProgressItem*, Engine::Transform*)> notFillAction;
    Engine::Ref<Engine::Transform> tipPos, tipPos2, tipPassPos, tipPassPos2, tipLevPos, tipLevPos2;

    void UpdateData(Orvane::UI::SVData* record) override;
    void Init(const GoldenPassProgressItemData& record);
    /// Draws the record's states: cells, reached look and fill height.
    void updateStatus();
    void setState(RewardStates state, bool pass);
    void setReward(const std::vector<RewardData>& list, bool pass);
    /// Grows the fill over `seconds` when the step became reached; `onComplete` runs at its end
    /// (never for a row already drawn as reached).
    void updateFillStatusAnim(float seconds, std::function<void()> onComplete);
    void updateToRealLastest();
    /// Draws the record's real states; cells that became claimable or claimed animate.
    void updateToRealStatusAnim();
    /// The pass cell's unlock after a purchase.
    void updateUnlockStatusAnim();

    void onItemClick();
    void onBtnClick();
    void onPassItemClick();
    void onPassBtnClick();
    void onFillClick();

    RewardStatusIconItem* Cell(bool pass) const { return pass ? passRewardItem.get() : rewardItem.get(); }

    /// The row template: its height is the list's row pitch.
    static GoldenPassProgressItem* AddTo(Engine::GameObject* parent, float height);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void drawReached(RewardStates state);
    void setFillHeight(float height);
    std::shared_ptr<Tweening::Tweener> fillTween_;
};
