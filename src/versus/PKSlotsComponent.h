// One duel side's slot row: toys fly onto their slots, wait there bobbing or spinning, and match
// passes run the side's rules, fly triples together and report a cleared board or a full row.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "board/SlotRow.h"
#include "board/ToyData.h"
#include "core/tween/Ease.h"
#include "core/tween/Sequence.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "versus/PKGameCtrl.h"

class Toy;
class PKMatchLogic;

class PKSlotsComponent : public Engine::Component, public SlotRow {
public:
    PKGameConstants gameConstants;
    Tweening::Ease matchAnimMoveEase = Tweening::Ease::InBack;
    std::shared_ptr<Tweening::Sequence> moveTween;
    float moveToTargetTime = 0.2f;
    bool isMoving = false;
    bool hasMatching = false;
    PKMatchLogic* matchLogic = nullptr;
    /// The duel screen's match effect: how many toys matched, the centre slot's point, the particle speed.
    std::function<void(int, Engine::Vector3, float)> matchEffectAction;

    /// The opponent's row toys are shown at this part of the player's size.
    static constexpr float OtherRowScale = 0.7f;

    void SetMatchLogic(PKMatchLogic* logic);
    /// Activates the first `count` slot widgets of each layer (all of `slotRoot` for a negative count).
    void initSlots(int count);
    /// The world point of row position `index`: the slot's point on the row floor plus the offsets.
    Engine::Vector3 getLayoutWorldPosByIndex(int index, Engine::Vector3 toyShowOffset) const;
    /// Takes a toy already listed in `toys` and in the side's row onto its slot.
    void addToTargetSlot(Toy* toy, float animSpeed);
    /// Moves every row toy to its slot; at the end (while the duel runs) a match pass follows.
    void RefreshSlots(float animSpeed);
    /// One match pass; passes follow each other until one finds nothing, which then reports.
    Engine::Task<void> matchTargetsToy(float animSpeed);
    void Win();
    void Lose();
    bool IsMoving() const { return isMoving || hasMatching; }
    /// Every row toy disappears at once; running moves and passes of the row stop.
    void clearView();
    /// The uniform scale of a row toy.
    float RowScale(const Toy* toy) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool IsSelf() const;
    void Relay(const std::vector<int>& row, float animSpeed);
    Engine::Task<void> MatchAnim(MatchData match, float animSpeed);
    /// Counts clears; a pass or animation of an earlier generation stops.
    int generation_ = 0;
};
